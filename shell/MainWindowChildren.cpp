// The frame's child windows and the services that other parts of the shell build: the messages
// window, the settings with their recent files, and the screen's drawing tools.
#include "shell/MainWindow.h"

void MainWindow::CreateChildren() {}

void MainWindow::DeleteChildren() {}

void MainWindow::AddRecentFile(const String&) {}

void MainWindow::RemoveRecentFile(const String&) {}

void MainWindow::HideInfoPanel() {}

void MainWindow::RebuildMessages() {}
