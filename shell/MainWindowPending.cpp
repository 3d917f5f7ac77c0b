#include "shell/MainWindow.h"

// clang-format off
void MainWindow::BasicSetup() {}
Worksheet* MainWindow::ImportOldFile(RecordFile&) { return nullptr; }
IpcTopicData MainWindow::DataRequest(const IpcDataRequestEvt&) { return IpcTopicData(); }
int MainWindow::ReadSettingsFile() { return 0; }
int MainWindow::WriteSettingsFile() { return 0; }
void MainWindow::ReportMessage(SheetWindow*, int, CellPos) {}
int MainWindow::Leave() { return RecursionGuard::Leave(); }
void MainWindow::ReportMessage(SheetWindow*, const String&, const String&, CellPos) {}
void MainWindow::ReportMessage(SheetWindow*, const String&, CellPos) {}
void MainWindow::ReportMessage(SheetWindow*, const String&, int, CellPos) {}
int MainWindow::isBackupEnabled() const { return 1; }
void MainWindow::ClearMessages() {}
int MainWindow::isAutosaveEnabled() const { return 0; }
int MainWindow::AutosaveMinutes() const { return 0; }
void MainWindow::ShowInformation() {}
void MainWindow::FocusMessagesWindow() {}
void MainWindow::UpdateRecentFiles(Menu*) {}
String MainWindow::RecentFile(int) const { return String(); }
// clang-format on
