#include "shell/MainWindow.h"

// clang-format off
void MainWindow::BasicSetup() {}
Worksheet* MainWindow::ImportOldFile(RecordFile&) { return nullptr; }
IpcTopicData MainWindow::DataRequest(const IpcDataRequestEvt&) { return IpcTopicData(); }
int MainWindow::ReadSettingsFile() { return 0; }
int MainWindow::WriteSettingsFile() { return 0; }
void MainWindow::ShowInformation() {}
void MainWindow::UpdateRecentFiles(Menu*) {}
// clang-format on
