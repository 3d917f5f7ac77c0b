// Message reporting of the frame: every form posts to the messages window and then shows the
// message dialog while the warning-messages switch is on; and the recursion guard's leave, which
// reports a refused hook once, when the outermost hook leaves.
#include "shell/MainWindow.h"

#include "resources/strings/StringIds.h"
#include "sheetview/SheetWindow.h"
#include "shell/dialogs/MessageDialog.h"
#include "shell/windows/MessagesWindow.h"
#include "worksheet/Worksheet.h"

void MainWindow::ReportMessage(SheetWindow* window, const String& text, CellPos position) {
    if (m_messagesWindow) m_messagesWindow->Post(window, text, position);
    ShowMessageBox(window);
}

void MainWindow::ReportMessage(SheetWindow* window, const String& subject, const String& text,
                               CellPos position) {
    if (m_messagesWindow) m_messagesWindow->Post(window, subject, text, position);
    ShowMessageBox(window);
}

void MainWindow::ReportMessage(SheetWindow* window, int textId, CellPos position) {
    if (m_messagesWindow) m_messagesWindow->Post(window, textId, position);
    ShowMessageBox(window);
}

void MainWindow::ReportMessage(SheetWindow* window, const String& subject, int textId, CellPos position) {
    if (m_messagesWindow) m_messagesWindow->Post(window, subject, textId, position);
    ShowMessageBox(window);
}

void MainWindow::ShowMessageBox(Window* parent) {
    if (!m_warningOn || !m_messagesWindow) return;
    MessageDialog dialog(parent ? parent : this, m_messagesWindow->LastMessage());
    dialog.Show();
    if (dialog.Result() == MessageDialog::kDoNotWarnResult) m_warningOn = 0;
}

void MainWindow::ClearMessages() {
    if (m_messagesWindow) m_messagesWindow->Clear();
}

int MainWindow::Leave() {
    if (RecursionGuard::Leave()) return 1;
    if (Depth() > 0) return 0;
    m_warningOn = 1;
    const RecursionEntry& entry = RememberedEntry();
    ReportMessage(Worksheet::GridWindowOf(entry.Window()), kStrInfiniteRecursion, entry.MessageCell());
    return 0;
}
