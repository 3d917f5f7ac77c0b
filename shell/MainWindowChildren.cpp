// The frame's child windows and the services that other parts of the program build: the screen's
// drawing tools, the font table, the copy block, the messages window and the settings with their
// recent files.
#include "shell/MainWindow.h"

#include "sheetview/CopyBlock.h"
#include "sheetview/paint/FontTable.h"
#include "sheetview/paint/ToolSet.h"
#include "shell/windows/MessagesWindow.h"
#include "shell/WindowPlacementWindows.h"

#include <algorithm>

void MainWindow::CreateChildren() {
    m_fonts = new FontTable();
    m_copyBlock = new CopyBlock(nullptr);
    m_tools = new ToolSet(0);
    m_messagesWindow = new MessagesWindow(this);
}

void MainWindow::DeleteChildren() {
    delete m_messagesWindow;
    m_messagesWindow = nullptr;
    delete m_tools;
    m_tools = nullptr;
    delete m_copyBlock;
    m_copyBlock = nullptr;
    delete m_fonts;
    m_fonts = nullptr;
}

void MainWindow::AddRecentFile(const String& fileName) {
    m_settings.AddRecentFile(fileName);
}

void MainWindow::RemoveRecentFile(const String& fileName) {
    m_settings.RemoveRecentFile(fileName);
}

void MainWindow::RebuildMessages() {
    if (m_messagesWindow) m_messagesWindow->Rebuild();
}

void MainWindow::ForgetMessagesOf(SheetWindow* window) {
    if (m_messagesWindow) m_messagesWindow->ForgetWindow(window);
}

// Geometry is top-down: the strip of three text lines lies along the bottom of the canvas.
int MainWindow::PlaceMessagesWindow() {
    if (!m_messagesWindow) return 0;
    const int shown = m_messagesWindow->isVisible();
    // A child that was never shown has no settled frame yet: showing it once, with no paint in
    // between, lets its frame and canvas be measured.
    if (!shown && isVisible()) m_messagesWindow->Show(ShowNormal);
    m_messagesWindow->Hide();
    const Rectangle canvas = CanvasRect();
    const int frameHeight = m_messagesWindow->WindowRect().Height() - m_messagesWindow->CanvasRect().Height();
    const int height = frameHeight + 3 * TextSize("|").Height();
    m_messagesWindow->ChangePosition(Point(0, std::max(0, canvas.Height() - height)));
    m_messagesWindow->ChangeSize(Dimension(canvas.Width(), height));
    return shown;
}

void MainWindow::ShowMessagesWindow() {
    if (m_messagesWindow) m_messagesWindow->Show(ShowNormal);
}

// The frame may have become smaller since the window was placed, also in an earlier session: the
// window is brought inside the canvas first, so that the user sees what was asked for.
void MainWindow::FocusMessagesWindow() {
    if (!m_messagesWindow) return;
    FitMessagesWindow();
    if (m_messagesWindow->isVisible())
        m_messagesWindow->SetFocus();
    else
        m_messagesWindow->Show(ShowNormal);
}

void MainWindow::FitMessagesWindow() {
    if (!m_messagesWindow) return;
    WindowPlacement placement;
    ReadFrom(placement, *m_messagesWindow);
    if (placement.State() != WindowPlacement::NormalState) return;
    placement.FitInto(CanvasRect().Size());
    ApplyTo(placement, *m_messagesWindow);
}

int MainWindow::isBackupEnabled() const {
    return m_settings.isBackupEnabled();
}

int MainWindow::isAutosaveEnabled() const {
    return m_settings.isAutosaveEnabled();
}

int MainWindow::AutosaveMinutes() const {
    return m_settings.AutosaveMinutes();
}

String MainWindow::RecentFile(int index) const {
    return m_settings.RecentFile(index);
}
