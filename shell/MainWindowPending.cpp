#include "shell/MainWindow.h"

// clang-format off
void MainWindow::StartUp(const String&) {}
void MainWindow::IdleTick(int) {}
void MainWindow::UpdateWorksheetMenu(Menu*) {}
void MainWindow::Quit() {}
void MainWindow::BasicSetup() {}
void MainWindow::Undo() {}
void MainWindow::UndoDeletedLines() {}
void MainWindow::UndoInsertedLines() {}
void MainWindow::UndoModifiedLines() {}
Worksheet* MainWindow::ImportOldFile(RecordFile&) { return nullptr; }
int MainWindow::CheckAutosave() { return 0; }
long MainWindow::MenuInit(const MenuInitEvt&) { return 1; }
long MainWindow::MenuCommand(const MenuCommandEvt&) { return 1; }
IpcTopicData MainWindow::DataRequest(const IpcDataRequestEvt&) { return IpcTopicData(); }
int MainWindow::RunFrameCommand(int) { return 0; }
void MainWindow::RunWorksheetsDialog() {}
int MainWindow::ReadSettingsFile() { return 0; }
int MainWindow::WriteSettingsFile() { return 0; }
void MainWindow::ReportMessage(SheetWindow*, int, CellPos) {}
int MainWindow::Leave() { return RecursionGuard::Leave(); }
void MainWindow::ReportMessage(SheetWindow*, const String&, const String&, CellPos) {}
void MainWindow::ReportMessage(SheetWindow*, const String&, CellPos) {}
void MainWindow::ReportMessage(SheetWindow*, const String&, int, CellPos) {}
int MainWindow::isBackupEnabled() const { return 1; }
void MainWindow::ClearMessages() {}
// clang-format on
