#include "shell/MainWindow.h"

void MainWindow::StartUp(const String&) {}
void MainWindow::IdleTick(int) {}
void MainWindow::SetActiveSheetWindow(SheetWindow*) {}
void MainWindow::SheetWindowHidden(SheetWindow*) {}
void MainWindow::DetachSheetWindow(SheetWindow*) {}
void MainWindow::Show(ShowState state) {
    ShellWindow::Show(state);
}
void MainWindow::ArrangeWindows(int) {}
void MainWindow::RepaintSheetBar() {}
Font* MainWindow::GetFont(int) {
    return nullptr;
}
CopyBlock* MainWindow::GetCopyBlock() {
    return m_copyBlock;
}
void MainWindow::SetCopyBlock(const CellSelection&) {}
void MainWindow::ClearCopyBlock() {}
int MainWindow::hasCopyData() const {
    return 0;
}
void MainWindow::UpdateWorksheetMenu(Menu*) {}
void MainWindow::Quit() {}
void MainWindow::BasicSetup() {}
void MainWindow::Undo() {}
void MainWindow::UndoDeletedLines() {}
void MainWindow::UndoInsertedLines() {}
void MainWindow::UndoModifiedLines() {}
Worksheet* MainWindow::OpenWorksheet() {
    return nullptr;
}
Worksheet* MainWindow::LoadWorksheet(const String&) {
    return nullptr;
}
Worksheet* MainWindow::ReadWorksheetFile(RecordFile&) {
    return nullptr;
}
Worksheet* MainWindow::ImportOldFile(RecordFile&) {
    return nullptr;
}
void MainWindow::NewWorksheet() {}
Worksheet* MainWindow::NewWorksheetOfKind(int, int, int) {
    return nullptr;
}
int MainWindow::SaveWorksheet(Worksheet*) {
    return 0;
}
int MainWindow::SaveWorksheetAs(Worksheet*) {
    return 0;
}
int MainWindow::WriteWorksheet(const String&, Worksheet*) {
    return 0;
}
int MainWindow::WriteWorksheetFile(RecordFile&, Worksheet*) {
    return 0;
}
void MainWindow::SetWorksheetModified(Worksheet*, int) {}
int MainWindow::CheckAutosave() {
    return 0;
}
long MainWindow::ReSize(const Event&) {
    return 1;
}
long MainWindow::Move(const Event&) {
    return 1;
}
long MainWindow::MenuInit(const MenuInitEvt&) {
    return 1;
}
long MainWindow::MenuCommand(const MenuCommandEvt&) {
    return 1;
}
long MainWindow::HelpRequest(const HelpRequestEvt&) {
    return 1;
}
IpcTopicData MainWindow::DataRequest(const IpcDataRequestEvt&) {
    return IpcTopicData();
}
int MainWindow::RunFrameCommand(int) {
    return 0;
}
void MainWindow::RunWorksheetsDialog() {}
int MainWindow::ReadSettingsFile() {
    return 0;
}
int MainWindow::WriteSettingsFile() {
    return 0;
}
void MainWindow::ReportMessage(SheetWindow*, int, CellPos) {}
