// The program's main routine: the kit's application with the shell's idle step, the program's
// resources and the applications that are built, then the shell's own start-up, loop and shut-down (AppMain).
#include "accounting/AccountingApplications.h"
#include "directories/DirectoryApplications.h"
#include "pricing/PricingApplications.h"
#include "kit/base/StringTable.h"
#include "kit/gui/App.h"
#include "kit/gui/MessBox.h"
#include "resources/ProgramResources.h"
#include "resources/strings/StringIds.h"
#include "shell/AppMain.h"

#include <new>

namespace {

// An exhausted free store: one message, then the loop is asked to end. The handler removes
// itself, so that a second failure ends the program instead of looping here.
void OutOfMemory() {
    std::set_new_handler(nullptr);
    kit::MessBox(nullptr, kit::ResourceString(kStrProductName), kit::ResourceString(kStrOutOfMemory),
                 MessBoxOk | MessBoxIconError);
    App::Quit();
}

} // namespace

int main(int argc, char** argv) {
    RegisterProgramResources();
    RegisterDirectoryApplications();
    RegisterPricingApplications();
    RegisterAccountingApplications();
    std::set_new_handler(OutOfMemory);
    App app(argc, argv, AppIdleTick);
    AppMain(app, argc, argv);
    return 0;
}
