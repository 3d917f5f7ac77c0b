// The open worksheets of the frame: adding, finding, closing and removing them. The list keeps
// opening order; "newest first" walks it from the back.
#include "shell/MainWindow.h"

#include "core/files/DiskFile.h"
#include "resources/strings/StringIds.h"
#include "worksheet/Worksheet.h"

#include <algorithm>

namespace {

constexpr int kMaxOpenWorksheets = 5;

} // namespace

int MainWindow::AddWorksheet(Worksheet* worksheet) {
    if (!worksheet) return 0;
    if (std::find(m_worksheets.begin(), m_worksheets.end(), worksheet) == m_worksheets.end())
        m_worksheets.push_back(worksheet);
    PanelsWorksheetsChanged(0);
    return 1;
}

int MainWindow::CanOpenWorksheet() {
    if (WorksheetCount() < kMaxOpenWorksheets) return 1;
    SetWarningOn(1);
    ReportMessage(nullptr, kStrTooManyWorksheets, CellPos(-1, -1));
    return 0;
}

// The worksheet is taken off the list before it is deleted, so that nothing its windows do while
// they go away can reach it through the frame.
int MainWindow::RemoveWorksheet(Worksheet* worksheet) {
    const auto it = std::find(m_worksheets.begin(), m_worksheets.end(), worksheet);
    if (!worksheet || it == m_worksheets.end()) return 0;
    m_worksheets.erase(it);
    if (m_activeWorksheet == worksheet) m_activeWorksheet = nullptr;
    AddRecentFile(worksheet->FileName());
    m_openFiles.Forget(worksheet);
    m_removedWorksheet = worksheet;
    delete worksheet;
    m_removedWorksheet = nullptr;
    RebuildMessages();
    PanelsWorksheetsChanged(1);
    return 1;
}

int MainWindow::CloseWorksheet(Worksheet* worksheet) {
    if (!worksheet || !worksheet->QueryClose()) return 0;
    RemoveWorksheet(worksheet);
    UpdateCaption();
    return 1;
}

void MainWindow::RemoveAllWorksheets() {
    m_undoHistory.Clear();
    ClearCopyBlock();
    m_activeWorksheet = nullptr;
    while (!m_worksheets.empty()) {
        Worksheet* newest = m_worksheets.back();
        m_worksheets.pop_back();
        AddRecentFile(newest->FileName());
        delete newest;
    }
    m_openFiles.Clear();
}

// A copy of the list is asked, so that a question that changes the list cannot disturb the walk.
int MainWindow::QueryCloseAll() {
    const std::vector<Worksheet*> worksheets = m_worksheets;
    for (auto it = worksheets.rbegin(); it != worksheets.rend(); ++it) {
        if (!(*it)->QueryClose()) return 0;
    }
    return 1;
}

// Both names are completed to canonical full paths and compared byte for byte: a relative name,
// a symbolic link and the full name of one file are one worksheet; names that differ in case
// are different files.
Worksheet* MainWindow::FindWorksheet(const String& fileName) {
    const String wanted = FullPath(fileName);
    if (wanted.isEmpty()) return nullptr;
    for (auto it = m_worksheets.rbegin(); it != m_worksheets.rend(); ++it) {
        if (FullPath((*it)->FileName()).View() == wanted.View()) return *it;
    }
    return nullptr;
}

Worksheet* MainWindow::OpenWorksheetAt(int index) const {
    return index >= 0 && index < WorksheetCount() ? m_worksheets[static_cast<size_t>(index)] : nullptr;
}

int MainWindow::isOpenSheetWindow(SheetWindow* window) const {
    for (Worksheet* worksheet : m_worksheets) {
        if (worksheet->HasSheetWindow(window)) return 1;
    }
    return 0;
}

void MainWindow::NotifyWorksheets() {
    for (Worksheet* worksheet : m_worksheets)
        worksheet->RefreshVisibleWindows();
}
