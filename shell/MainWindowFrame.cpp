// The services the main window gives the worksheets it owns.
#include "shell/MainWindowFrame.h"

#include "sheetview/dialogs/BasicDataDialog.h"
#include "sheetview/dialogs/PasswordDialog.h"
#include "sheetview/SheetWindow.h"
#include "shell/MainWindow.h"
#include "shell/windows/ProgressWindow.h"
#include "worksheet/Worksheet.h"

// Worksheets reach the main window through this adapter, which holds a reference to it and
// forwards nearly every call unchanged. Message calls first turn the cells they are given into
// their grid window, because the main window reports by grid window. The two prompts run a dialog
// here and hand back its values only when its result is 1. A null owner yields a null frame, so
// code that asks for the frame must allow for that.
WorksheetFrame* WorksheetFrame::Of(MainWindow* owner) {
    return owner ? &owner->GetWorksheetFrame() : nullptr;
}

Window* MainWindowFrame::DialogParent() {
    return &m_window;
}

int MainWindowFrame::SettingsDecimals() const {
    return m_window.GetSettings().Decimals();
}

void MainWindowFrame::UpdateCaption() {
    m_window.UpdateCaption();
}

::Font* MainWindowFrame::GetFont(int style) {
    return m_window.GetFont(style);
}

Accel* MainWindowFrame::GetAccelerators() const {
    return m_window.GetAccelerators();
}

SheetWindow* MainWindowFrame::ActiveSheet() const {
    return m_window.ActiveSheet();
}

void MainWindowFrame::ReportMessage(SheetCells* window, int textId, CellPos position) {
    m_window.ReportMessage(Worksheet::GridWindowOf(window), textId, position);
}

void MainWindowFrame::ReportMessage(SheetCells* window, const String& subject, int textId, CellPos position) {
    m_window.ReportMessage(Worksheet::GridWindowOf(window), subject, textId, position);
}

void MainWindowFrame::ReportMessage(SheetCells* window, const String& text, CellPos position) {
    m_window.ReportMessage(Worksheet::GridWindowOf(window), text, position);
}

void MainWindowFrame::ReportMessage(SheetCells* window, const String& subject, const String& text,
                                    CellPos position) {
    m_window.ReportMessage(Worksheet::GridWindowOf(window), subject, text, position);
}

void MainWindowFrame::ClearMessages() {
    m_window.ClearMessages();
}

// With 0, messages are still posted to the messages window but no dialog follows; a user's
// do-not-warn answer in that dialog sets the same switch to 0.
void MainWindowFrame::SetWarningOn(int on) {
    m_window.SetWarningOn(on);
}

// The main window is itself the guard, so hooks of different worksheets share one nesting depth.
RecursionGuard& MainWindowFrame::HookGuard() {
    return m_window;
}

int MainWindowFrame::SaveWorksheet(Worksheet* worksheet) {
    return m_window.SaveWorksheet(worksheet);
}

Worksheet* MainWindowFrame::OpenWorksheet() {
    return m_window.OpenWorksheet();
}

int MainWindowFrame::CloseWorksheet(Worksheet* worksheet) {
    return m_window.CloseWorksheet(worksheet);
}

// The history belongs to the main window, not to one worksheet, so undo steps of other worksheets
// go as well.
void MainWindowFrame::ClearUndoHistory() {
    m_window.GetUndoHistory().Clear();
}

String MainWindowFrame::AskPasswordText(const String& prompt, int& answered) {
    PasswordDialog dialog(&m_window, prompt);
    dialog.Show();
    // Callers must test answered, not the text: an empty password that was confirmed gives 1 and
    // "", a cancelled prompt gives 0 and "".
    answered = dialog.Result() == 1 ? 1 : 0;
    if (!answered) return String();
    return dialog.Text();
}

int MainWindowFrame::EditBasicData(String& header1, String& header2) {
    BasicDataDialog dialog(&m_window);
    dialog.SetHeader1(header1);
    dialog.SetHeader2(header2);
    dialog.Show();
    const int result = dialog.Result();
    // Both headers keep the caller's values unless the result is 1, and the caller gets the
    // dialog's own result code either way.
    if (result != 1) return result;
    header1 = dialog.Header1();
    header2 = dialog.Header2();
    return result;
}

std::unique_ptr<BusyIndicator> MainWindowFrame::NewProgress(int total) {
    return std::make_unique<ProgressWindow>(&m_window, total);
}
