/*
 * Lists the frame's worksheets and the windows of the selected one. Most work is left to the
 * caller: a button stores the selection in m_chosenWorksheet and m_chosenWindow and ends the
 * dialog with a code for the action. ListBoxClk is different, as it shows or hides windows at once
 * and keeps the dialog open. List lines serve as indexes into the frame's and the worksheet's
 * containers, so a list must be refilled whenever its container changes.
 */
#include "shell/dialogs/WorksheetsDialog.h"

#include "resources/dialogs/DialogIds.h"
#include "resources/help/HelpIds.h"
#include "sheetview/SheetWindow.h"
#include "shell/MainWindow.h"
#include "worksheet/Worksheet.h"

#include <string>

namespace {

constexpr int kWorksheetsList = 10;
constexpr int kWindowsList = 30;

} // namespace

WorksheetsDialog::WorksheetsDialog(MainWindow* parent)
    : AppDialog(parent, kDlgWorksheets, 1), m_frame(parent), m_worksheets(this, kWorksheetsList),
      m_header(this, 12), m_new(this, 15), m_save(this, 16), m_saveAs(this, 17), m_show(this, 18),
      m_hide(this, 19), m_close(this, 20), m_open(this, 21), m_windows(this, kWindowsList),
      m_showWindow(this, 32), m_hideWindow(this, 33), m_ok(this, 1) {
    SetHelpId(kHelpWorksheets);
    FillWorksheets(0);
}

void WorksheetsDialog::FillWorksheets(int index) {
    m_worksheets.Clear();
    // Added in the frame's order without skipping any, because SelectedWorksheet uses the line as
    // an index.
    for (Worksheet* worksheet : m_frame->Worksheets())
        m_worksheets.AddString(worksheet->Caption().Text());
    if (m_worksheets.GetCount() > 0) m_worksheets.SetCurrentIndex(index);
    // Needed after the worksheet line is set, since FillWindows works on the selected worksheet.
    FillWindows(0);
}

void WorksheetsDialog::FillWindows(int index) {
    m_windows.Clear();
    Worksheet* worksheet = SelectedWorksheet();
    if (!worksheet) return;
    m_header.SetText(worksheet->Header1().Text());
    for (const auto& window : worksheet->Windows()) {
        // A visible window is marked with "*"; the blank for a hidden one keeps the titles in
        // line, as in "*Sales" and " Stock".
        std::string line(window->isVisible() ? "*" : " ");
        line += window->Title().Text();
        m_windows.AddString(line.c_str());
    }
    if (m_windows.GetCount() > 0) m_windows.SetCurrentIndex(index);
}

Worksheet* WorksheetsDialog::SelectedWorksheet() const {
    const int line = m_worksheets.GetCurrentIndex();
    const auto& worksheets = m_frame->Worksheets();
    // Covers both a list without a current line, which gives a negative index, and a line beyond
    // the worksheets there are now.
    return line >= 0 && line < static_cast<int>(worksheets.size()) ? worksheets[static_cast<size_t>(line)]
                                                                   : nullptr;
}

SheetWindow* WorksheetsDialog::SelectedWindow() const {
    Worksheet* worksheet = SelectedWorksheet();
    const int line = m_windows.GetCurrentIndex();
    if (!worksheet || line < 0 || line >= static_cast<int>(worksheet->Windows().size())) return nullptr;
    // The worksheet keeps ownership; the pointer is valid only as long as that window exists.
    return worksheet->Windows()[static_cast<size_t>(line)].get();
}

// Gives -1 for a button that must not end the dialog: an unknown id, or an action whose worksheet
// or window is not selected. OK, New and Open need no selection.
int WorksheetsDialog::ButtonResult(int id) const {
    switch (id) {
    case 1:
        return ResultOk;
    case 15:
        return ResultNew;
    case 21:
        return ResultOpen;
    case 16:
        return m_chosenWorksheet ? ResultSave : -1;
    case 17:
        return m_chosenWorksheet ? ResultSaveAs : -1;
    case 18:
        return m_chosenWorksheet ? ResultShowAll : -1;
    case 19:
        return m_chosenWorksheet ? ResultHideAll : -1;
    case 20:
        return m_chosenWorksheet ? ResultClose : -1;
    case 32:
        return m_chosenWindow ? ResultShowWindow : -1;
    case 33:
        return m_chosenWindow ? ResultHideWindow : -1;
    default:
        return -1;
    }
}

long WorksheetsDialog::ButtonClick(const ControlEvt& event) {
    AppDialog::ButtonClick(event);
    // Both choices are stored before ButtonResult is called, because it tests them. They also
    // remain for the caller once the dialog has ended.
    m_chosenWorksheet = SelectedWorksheet();
    m_chosenWindow = SelectedWindow();
    const int result = ButtonResult(event.GetControlID());
    if (result >= 0) EndDlg(result);
    return 1;
}

long WorksheetsDialog::ListBoxClk(const ControlEvt& event) {
    if (event.GetControlID() == kWorksheetsList) {
        if (Worksheet* worksheet = SelectedWorksheet()) {
            worksheet->ShowWindows(1);
            // Refilled so that the "*" marks show the new state; the worksheet line is kept, and
            // the windows list goes back to its first line.
            FillWorksheets(m_worksheets.GetCurrentIndex());
        }
        return 1;
    }
    if (event.GetControlID() == kWindowsList) {
        if (SheetWindow* window = SelectedWindow()) {
            if (window->isVisible())
                window->HideSheet();
            else
                window->ShowSheet(ShowNormal);
            // The index is read before the list is cleared, so the user stays on the same window.
            FillWindows(m_windows.GetCurrentIndex());
        }
    }
    return 1;
}

long WorksheetsDialog::ListBoxSel(const ControlEvt& event) {
    if (event.GetControlID() == kWorksheetsList) FillWindows(0);
    return 1;
}
