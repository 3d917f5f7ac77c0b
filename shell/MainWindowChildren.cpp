// The frame's child windows and the services that other parts of the program build: the screen's
// drawing tools, the font table, the copy block, the messages window and the settings with their
// recent files.
#include "shell/MainWindow.h"

#include "sheetview/CopyBlock.h"
#include "sheetview/FontTable.h"
#include "sheetview/ToolSet.h"
#include "shell/MessagesWindow.h"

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

int MainWindow::PlaceMessagesWindow() {
    return 0;
}

void MainWindow::ShowMessagesWindow() {}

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
