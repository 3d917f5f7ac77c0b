/*
 * Gives four frame methods bodies that ignore their arguments and do nothing or return null or a
 * default-built value.
 */
#include "shell/MainWindow.h"

// clang-format off
void MainWindow::BasicSetup() {}
Worksheet* MainWindow::ImportOldFile(RecordFile&) { return nullptr; }
IpcTopicData MainWindow::DataRequest(const IpcDataRequestEvt&) { return IpcTopicData(); }
void MainWindow::ShowInformation() {}
// clang-format on
