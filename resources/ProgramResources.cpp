/*
 * Makes the program's strings, dialogs, menus, images, accelerators, pointers and help pages known
 * by calling one registration function for each group. The groups run from the core and the sheet
 * through the shell and frame to the application areas such as pricing and accounting. No call
 * passes anything to the next or returns a result that is checked here, so a group left out would
 * not be noticed at this point.
 */
#include "resources/ProgramResources.h"

#include "resources/accelerators/GridAccelerators.h"
#include "resources/dialogs/SheetDialogs.h"
#include "resources/help/HelpPages.h"
#include "resources/images/Pointers.h"
#include "resources/menus/FrameMenus.h"
#include "resources/strings/CoreStrings.h"
#include "resources/strings/SheetStrings.h"
#include "resources/strings/ShellStrings.h"
#include "resources/dialogs/ShellDialogs.h"
#include "resources/images/ShellImages.h"
#include "resources/strings/WorksheetStrings.h"
#include "resources/strings/WorksheetServiceStrings.h"
#include "resources/strings/DialogStrings.h"
#include "resources/strings/FrameStrings.h"
#include "resources/dialogs/FrameDialogs.h"
#include "resources/images/FrameIcon.h"
#include "resources/strings/EditStrings.h"
#include "resources/strings/CommandStrings.h"
#include "resources/strings/PrintStrings.h"
#include "resources/dialogs/PrintDialogs.h"
#include "resources/strings/PanelStrings.h"
#include "resources/dialogs/PanelDialogs.h"
#include "resources/images/PanelImages.h"
#include "resources/strings/DirectoryStrings.h"
#include "resources/dialogs/DirectoryDialogs.h"
#include "resources/menus/DirectoryMenus.h"
#include "resources/images/DirectoryIcon.h"
#include "resources/strings/PricingStrings.h"
#include "resources/dialogs/PricingDialogs.h"
#include "resources/menus/PricingMenus.h"
#include "resources/images/PricingIcons.h"
#include "resources/strings/AccountingStrings.h"
#include "resources/dialogs/AccountingDialogs.h"
#include "resources/images/AccountingIcons.h"
#include "resources/menus/AccountingMenus.h"
#include "resources/strings/VatReportStrings.h"
#include "resources/strings/SingleEntryStrings.h"

// Has to run before code that looks resources up by id. A new group needs its header above as well
// as its call here.
void RegisterProgramResources() {
    RegisterCoreStrings();
    RegisterSheetStrings();
    RegisterShellStrings();
    RegisterShellDialogs();
    RegisterShellImages();
    RegisterWorksheetStrings();
    RegisterWorksheetServiceStrings();
    RegisterDialogStrings();
    RegisterSheetDialogs();
    RegisterFrameMenus();
    RegisterGridAccelerators();
    RegisterHelpPages();
    RegisterPointers();
    RegisterFrameStrings();
    RegisterFrameDialogs();
    RegisterFrameIcon();
    RegisterEditStrings();
    RegisterCommandStrings();
    RegisterPrintStrings();
    RegisterPrintDialogs();
    RegisterPanelStrings();
    RegisterPanelDialogs();
    RegisterPanelImages();
    RegisterDirectoryStrings();
    RegisterDirectoryDialogs();
    RegisterDirectoryMenus();
    RegisterDirectoryIcon();
    // The offer and the pricing look up their icon by id in the constructor, their title and
    // column texts when the table is created, and their menu in CreateMenus. Their resources must
    // therefore be registered before the first of these worksheets is built.
    RegisterPricingStrings();
    RegisterPricingDialogs();
    RegisterPricingMenus();
    RegisterPricingIcons();
    RegisterAccountingStrings();
    RegisterAccountingDialogs();
    RegisterAccountingIcons();
    RegisterAccountingMenus();
    RegisterVatReportStrings();
    RegisterSingleEntryStrings();
}
