#include "shell/MainWindow.h"

MainWindow::MainWindow() : IpcServer("LUMWIN"), m_dataTopic("DATA") {}

MainWindow::~MainWindow() = default;

void MainWindow::StartUp(const String&) {}
void MainWindow::IdleTick(int) {}
int MainWindow::AddWorksheet(Worksheet* worksheet) {
    m_worksheets.push_back(worksheet);
    return 1;
}
int MainWindow::CanOpenWorksheet() {
    return WorksheetCount() < 5 ? 1 : 0;
}
int MainWindow::RemoveWorksheet(Worksheet*) {
    return 0;
}
int MainWindow::CloseWorksheet(Worksheet*) {
    return 0;
}
void MainWindow::RemoveAllWorksheets() {}
int MainWindow::QueryCloseAll() {
    return 1;
}
Worksheet* MainWindow::FindWorksheet(const String&) {
    return nullptr;
}
Worksheet* MainWindow::OpenWorksheetAt(int index) const {
    return index >= 0 && index < WorksheetCount() ? m_worksheets[index] : nullptr;
}
int MainWindow::isOpenSheetWindow(SheetWindow*) const {
    return 0;
}
void MainWindow::NotifyWorksheets() {}
String MainWindow::DefaultFileName() {
    return String();
}
void MainWindow::SetActiveSheetWindow(SheetWindow*) {}
void MainWindow::SheetWindowHidden(SheetWindow*) {}
void MainWindow::DetachSheetWindow(SheetWindow*) {}
void MainWindow::UpdateCaption() {}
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
void MainWindow::SetSearchRequest(const SearchRequest& request) {
    m_lastSearch = request;
}
void MainWindow::SetPrintingDevice(PrintingDevice*) {}
long MainWindow::ReSize(const Event&) {
    return 1;
}
long MainWindow::Move(const Event&) {
    return 1;
}
long MainWindow::QueryClose(const Event&) {
    return QueryCloseAll();
}
long MainWindow::Close(const Event&) {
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
int isSystemCloseEvent(const Event&) {
    return 0;
}
