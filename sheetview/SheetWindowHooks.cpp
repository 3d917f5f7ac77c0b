// The worksheet hooks of the grid window: every store, line and cursor hook of the table reaches
// the worksheet's virtual operation with this window first, and the table's long operations show
// their progress over the frame.
#include "sheetview/SheetWindow.h"

#include "core/table/TableData.h"
#include "shell/windows/CounterWindow.h"
#include "shell/DeviceUnits.h"
#include "shell/MainWindow.h"
#include "shell/windows/ProgressWindow.h"
#include "worksheet/Worksheet.h"

int SheetWindow::ValidateInput(int columnId, String& value) {
    return m_worksheet ? m_worksheet->ValidateInput(this, columnId, value) : 1;
}

int SheetWindow::CellReplacing(int line, int columnId) {
    return m_worksheet ? m_worksheet->CellReplacing(this, line, columnId) : 1;
}

int SheetWindow::CellStored(int line, int columnId) {
    return m_worksheet ? m_worksheet->CellStored(this, line, columnId) : 1;
}

int SheetWindow::LineAdded(int line) {
    return m_worksheet ? m_worksheet->LineAdded(this, line) : 1;
}

int SheetWindow::LineDeleting(int line) {
    return m_worksheet ? m_worksheet->LineDeleting(this, line) : 1;
}

void SheetWindow::CursorMoved(CellPos position) {
    if (m_worksheet) m_worksheet->CursorMoved(this, position);
}

void SheetWindow::CellEdited(int line, int columnId, const String& text) {
    if (m_worksheet) m_worksheet->CellEdited(this, line, columnId, text);
}

int SheetWindow::CellAction(int line, int columnId, String& text) {
    return m_worksheet ? m_worksheet->CellAction(this, line, columnId, text) : 0;
}

void SheetWindow::CellDoubleClicked(int line, int columnId) {
    if (m_worksheet) m_worksheet->CellDoubleClicked(this, line, columnId);
}

// A transient window has no examples of its own.
int SheetWindow::ShowExamples() {
    if (m_transient || !m_worksheet) return 0;
    return m_worksheet->ShowExamples(this, m_table->ExampleLines());
}

std::unique_ptr<BusyIndicator> SheetWindow::StartProgress(int total) {
    MainWindow* main = GetMainWindow();
    if (!main) return nullptr;
    return std::make_unique<ProgressWindow>(main, total);
}

std::unique_ptr<BusyIndicator> SheetWindow::StartCounter(int every) {
    MainWindow* main = GetMainWindow();
    if (!main) return nullptr;
    return std::make_unique<CounterWindow>(main, every);
}

long double SheetWindow::DeviceUnitY() {
    return ::DeviceUnitY(this);
}
