// The workbench tests run on Qt's offscreen platform with one application object and the
// program's resources.
#include "kit/gui/App.h"
#include "resources/ProgramResources.h"

#include <cstdlib>
#include <gtest/gtest.h>

// The desktop libraries below Qt keep caches for the life of the process; they are not leaks of
// the program.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libQt6Gui\nleak:libQt6Core\nleak:libglib\n";
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    App app(argc, argv, [](int) {});
    RegisterProgramResources();
    return RUN_ALL_TESTS();
}
