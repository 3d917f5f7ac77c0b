// The kit's display tests run on Qt's offscreen platform with one application object.
#include "kit/gui/App.h"
#include "resources/ProgramResources.h"
#include "tests/gui/GuiTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    App app(argc, argv, [](int flag) { guitest::IdleCalled(flag); });
    RegisterProgramResources();
    guitest::RegisterTestResources();
    return RUN_ALL_TESTS();
}
