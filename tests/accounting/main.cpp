// The accounting tests run on Qt's offscreen platform with one application object and the
// program's resources.
#include "kit/gui/App.h"
#include "resources/ProgramResources.h"

#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    App app(argc, argv, [](int) {});
    RegisterProgramResources();
    return RUN_ALL_TESTS();
}
