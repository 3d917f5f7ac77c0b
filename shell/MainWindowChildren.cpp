// The frame's child windows and the services that other parts of the program build: the screen's
// drawing tools, the font table, the copy block, the messages window and the settings with their
// recent files.
#include "shell/MainWindow.h"

#include "sheetview/CopyBlock.h"
#include "sheetview/FontTable.h"
#include "sheetview/ToolSet.h"

void MainWindow::CreateChildren() {
    m_fonts = new FontTable();
    m_copyBlock = new CopyBlock(nullptr);
    m_tools = new ToolSet(0);
}

void MainWindow::DeleteChildren() {
    delete m_tools;
    m_tools = nullptr;
    delete m_copyBlock;
    m_copyBlock = nullptr;
    delete m_fonts;
    m_fonts = nullptr;
}

void MainWindow::AddRecentFile(const String&) {}

void MainWindow::RemoveRecentFile(const String&) {}

void MainWindow::RebuildMessages() {}

void MainWindow::ForgetMessagesOf(SheetWindow*) {}

int MainWindow::PlaceMessagesWindow() {
    return 0;
}

void MainWindow::ShowMessagesWindow() {}
