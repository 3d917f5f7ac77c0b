#pragma once
// The overview of the open worksheets (dialog 4016 "Worksheets"): the open worksheets with their
// captions, the grid windows of the selected one with a '*' before each visible window, and the
// file and window commands for the selection.
//
// Protocol: the dialog only shows, toggles windows on a double click, and ends with the code of
// the command pressed (Result); the frame carries the command out on ChosenWorksheet or
// ChosenWindow and opens a new dialog, until the user presses OK (ResultOk). A command that
// needs a selection does nothing while there is none, and the dialog stays open.
#include "kit/gui/ListBox.h"
#include "kit/gui/PushButton.h"
#include "kit/gui/StaticText.h"
#include "sheetview/dialogs/AppDialog.h"

class MainWindow;
class SheetWindow;
class Worksheet;

class WorksheetsDialog : public AppDialog {
public:
    enum ResultCode {
        ResultOk = 0,
        ResultHideAll = 1,
        ResultShowAll = 2,
        ResultClose = 3,
        ResultOpen = 4,
        ResultNew = 5,
        ResultSave = 6,
        ResultSaveAs = 7,
        ResultShowWindow = 8,
        ResultHideWindow = 9
    };

    explicit WorksheetsDialog(MainWindow* parent);

    Worksheet* ChosenWorksheet() const { return m_chosenWorksheet; }
    SheetWindow* ChosenWindow() const { return m_chosenWindow; }

protected:
    long ButtonClick(const ControlEvt& event) override;
    long ListBoxClk(const ControlEvt& event) override;
    long ListBoxSel(const ControlEvt& event) override;

private:
    void FillWorksheets(int index);
    void FillWindows(int index);
    Worksheet* SelectedWorksheet() const;
    SheetWindow* SelectedWindow() const;
    // The code a button ends the dialog with; -1 when it does not end it.
    int ButtonResult(int id) const;

    MainWindow* m_frame;
    ListBox m_worksheets;
    StaticText m_header;
    PushButton m_new;
    PushButton m_save;
    PushButton m_saveAs;
    PushButton m_show;
    PushButton m_hide;
    PushButton m_close;
    PushButton m_open;
    ListBox m_windows;
    PushButton m_showWindow;
    PushButton m_hideWindow;
    PushButton m_ok;
    Worksheet* m_chosenWorksheet = nullptr;
    SheetWindow* m_chosenWindow = nullptr;
};
