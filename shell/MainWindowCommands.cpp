// The frame's menu commands. A grid window handles its own commands first and passes the rest on
// to the frame; the frame offers each to the active worksheet (an application's own items), then
// runs its own table, and leaves unknown ids to the kit.
#include "shell/MainWindow.h"

#include "kit/base/StringTable.h"
#include "kit/gui/App.h"
#include "kit/gui/HelpDisplay.h"
#include "kit/gui/Menu.h"
#include "sheetview/dialogs/SetupDialog.h"
#include "sheetview/SheetWindow.h"
#include "shell/windows/InfoBanner.h"
#include "shell/dialogs/WorksheetsDialog.h"
#include "worksheet/Worksheet.h"

#include <memory>

namespace {

constexpr int FirstRecentFileCommand = 3162;
constexpr int LastRecentFileCommand = 3166;
constexpr int FirstWorksheetCommand = 3611;
constexpr int LastWorksheetCommand = 3615;
constexpr int KeysHelpPanel = 2407;

} // namespace

long MainWindow::MenuCommand(const MenuCommandEvt& event) {
    if (m_activeWorksheet && m_activeWorksheet->MenuCommand(event)) return 1;
    if (RunFileCommand(event.GetItemID()) || RunWindowCommand(event.GetItemID())) return 1;
    return ShellWindow::MenuCommand(event);
}

// The commands on worksheets and files; each ends the copy block first. 0 for other ids.
int MainWindow::RunFileCommand(int id) {
    const int isRecentFile = id >= FirstRecentFileCommand && id <= LastRecentFileCommand;
    if (id != 3150 && (id < 3151 || id > 3155) && id != 3161 && id != 3170 && !isRecentFile) return 0;
    ClearCopyBlock();
    switch (id) {
    case 3150:
        RunWorksheetsDialog();
        break;
    case 3151:
        NewWorksheet();
        break;
    case 3152:
        OpenWorksheet();
        break;
    case 3153:
        CloseWorksheet(m_activeWorksheet);
        break;
    case 3154:
        SaveWorksheet(m_activeWorksheet);
        break;
    case 3155:
        SaveWorksheetAs(m_activeWorksheet);
        break;
    case 3161:
        Quit();
        break;
    case 3170:
        Undo();
        break;
    default:
        LoadWorksheet(RecentFile(id - FirstRecentFileCommand));
        break;
    }
    return 1;
}

// The window, help and set-up commands; 0 for other ids.
int MainWindow::RunWindowCommand(int id) {
    if (id >= FirstWorksheetCommand && id <= LastWorksheetCommand) {
        if (Worksheet* worksheet = OpenWorksheetAt(id - FirstWorksheetCommand)) worksheet->FocusWindow();
        return 1;
    }
    switch (id) {
    case 3000:
        ShowInformation();
        return 1;
    case 3232:
        if (m_activeWorksheet) m_activeWorksheet->ChangePassword();
        return 1;
    case 3233:
        BasicSetup();
        return 1;
    case 3240:
        ArrangeWindows(ArrangeStyleSideBySide);
        return 1;
    case 3241:
        ArrangeWindows(ArrangeStyleCascade);
        return 1;
    case 3242:
        Arrange(ArrangeStyleIcons);
        return 1;
    case 3243:
        SetWarningOn(isWarningOn() ? 0 : 1);
        return 1;
    case 3244:
        FocusMessagesWindow();
        return 1;
    case 3245:
        ClearMessages();
        return 1;
    case 3250:
        if (m_helpDisplay) m_helpDisplay->Show(kit::ResourceString(3321));
        return 1;
    case 3252:
        if (m_helpDisplay) m_helpDisplay->Show(KeysHelpPanel);
        return 1;
    default:
        return 0;
    }
}

long MainWindow::MenuInit(const MenuInitEvt& event) {
    if (m_activeWorksheet) m_activeWorksheet->MenuInit(event);
    if (event.GetMenu() && event.GetMenu() == m_menu) UpdateWorksheetMenu(m_menu);
    return 1;
}

void MainWindow::UpdateWorksheetMenu(Menu* menu) {
    if (!menu) return;
    menu->CheckItem(3243, isWarningOn() ? 1 : 0);
    UpdateRecentFiles(menu);
}

void MainWindow::Quit() {
    if (QueryCloseAll()) App::Quit();
}

// The dialog is opened again after every command it reported, with the state that command left,
// until the user leaves it with OK.
void MainWindow::RunWorksheetsDialog() {
    for (;;) {
        auto dialog = std::make_unique<WorksheetsDialog>(this);
        dialog->Show();
        const int code = dialog->Result();
        Worksheet* worksheet = dialog->ChosenWorksheet();
        SheetWindow* window = dialog->ChosenWindow();
        dialog.reset();
        if (code == WorksheetsDialog::ResultOk) return;
        RunWorksheetsDialogCode(code, worksheet, window);
    }
}

void MainWindow::RunWorksheetsDialogCode(int code, Worksheet* worksheet, SheetWindow* window) {
    switch (code) {
    case WorksheetsDialog::ResultOpen:
        OpenWorksheet();
        return;
    case WorksheetsDialog::ResultNew:
        NewWorksheet();
        return;
    default:
        break;
    }
    if (worksheet && isOpenWorksheet(worksheet)) {
        switch (code) {
        case WorksheetsDialog::ResultSave:
            SaveWorksheet(worksheet);
            return;
        case WorksheetsDialog::ResultSaveAs:
            SaveWorksheetAs(worksheet);
            return;
        case WorksheetsDialog::ResultClose:
            CloseWorksheet(worksheet);
            return;
        case WorksheetsDialog::ResultShowAll:
            worksheet->ShowWindows(1);
            return;
        case WorksheetsDialog::ResultHideAll:
            worksheet->ShowWindows(0);
            return;
        default:
            break;
        }
    }
    if (!window || !isOpenSheetWindow(window)) return;
    if (code == WorksheetsDialog::ResultShowWindow)
        window->ShowSheet(ShowNormal);
    else if (code == WorksheetsDialog::ResultHideWindow)
        window->HideSheet();
}

// The set-up dialog edits a copy; the frame's settings change only when it is accepted.
void MainWindow::BasicSetup() {
    SetupDialog dialog(this, m_settings);
    dialog.Show();
    if (dialog.Result() != 0) ApplySettings(dialog.Settings());
}

void MainWindow::ShowInformation() {
    InfoBanner banner(this, 1);
    banner.RePaint();
    banner.Show();
}
