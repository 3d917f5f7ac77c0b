// The frame's menu commands. A grid window handles its own commands first and passes the rest on
// to the frame; the frame offers each to the active worksheet (an application's own items), then
// runs its own table, and leaves unknown ids to the kit.
#include "shell/MainWindow.h"

#include "kit/base/StringTable.h"
#include "kit/gui/App.h"
#include "kit/gui/HelpDisplay.h"
#include "kit/gui/Menu.h"
#include "resources/help/HelpIds.h"
#include "resources/menus/CommandIds.h"
#include "resources/strings/StringIds.h"
#include "sheetview/dialogs/SetupDialog.h"
#include "sheetview/SheetWindow.h"
#include "shell/windows/InfoBanner.h"
#include "shell/dialogs/WorksheetsDialog.h"
#include "worksheet/Worksheet.h"

#include <memory>

namespace {

// Worksheets, New to Save as, Quit, Undo and the recent files.
int isFileCommand(int id) {
    if (id >= kCmdFirstRecentFile && id <= kCmdLastRecentFile) return 1;
    return id == kCmdWorksheets || (id >= kCmdNew && id <= kCmdSaveAs) || id == kCmdQuit || id == kCmdUndo;
}

} // namespace

long MainWindow::MenuCommand(const MenuCommandEvt& event) {
    if (m_activeWorksheet && m_activeWorksheet->MenuCommand(event)) return 1;
    if (RunFileCommand(event.GetItemID()) || RunWindowCommand(event.GetItemID())) return 1;
    return ShellWindow::MenuCommand(event);
}

// The commands on worksheets and files; each ends the copy block first. 0 for other ids.
int MainWindow::RunFileCommand(int id) {
    if (!isFileCommand(id)) return 0;
    ClearCopyBlock();
    switch (id) {
    case kCmdWorksheets:
        RunWorksheetsDialog();
        break;
    case kCmdNew:
        NewWorksheet();
        break;
    case kCmdOpen:
        OpenWorksheet();
        break;
    case kCmdClose:
        CloseWorksheet(m_activeWorksheet);
        break;
    case kCmdSave:
        SaveWorksheet(m_activeWorksheet);
        break;
    case kCmdSaveAs:
        SaveWorksheetAs(m_activeWorksheet);
        break;
    case kCmdQuit:
        Quit();
        break;
    case kCmdUndo:
        Undo();
        break;
    default:
        LoadWorksheet(RecentFile(id - kCmdFirstRecentFile));
        break;
    }
    return 1;
}

// The window, help and set-up commands; 0 for other ids.
int MainWindow::RunWindowCommand(int id) {
    if (id >= kCmdFirstWorksheet && id <= kCmdLastWorksheet) {
        if (Worksheet* worksheet = OpenWorksheetAt(id - kCmdFirstWorksheet)) worksheet->FocusWindow();
        return 1;
    }
    switch (id) {
    case kCmdAbout:
        ShowInformation();
        return 1;
    case kCmdChangePassword:
        if (m_activeWorksheet) m_activeWorksheet->ChangePassword();
        return 1;
    case kCmdBasicSetUp:
        BasicSetup();
        return 1;
    case kCmdSideBySide:
        ArrangeWindows(ArrangeStyleSideBySide);
        return 1;
    case kCmdCascade:
        ArrangeWindows(ArrangeStyleCascade);
        return 1;
    case kCmdArrangeIcons:
        Arrange(ArrangeStyleIcons);
        return 1;
    case kCmdWarnings:
        SetWarningOn(isWarningOn() ? 0 : 1);
        return 1;
    case kCmdMessagesWindow:
        FocusMessagesWindow();
        return 1;
    case kCmdClearMessages:
        ClearMessages();
        return 1;
    case kCmdHelpIndex:
        if (m_helpDisplay) m_helpDisplay->Show(kit::ResourceString(kStrHelpIndex));
        return 1;
    case kCmdHelpKeys:
        if (m_helpDisplay) m_helpDisplay->Show(kHelpKeys);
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
    menu->CheckItem(kCmdWarnings, isWarningOn() ? 1 : 0);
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
