/*
 * Holds a real table and acts as its window for a worksheet, but draws nothing. Reads and writes
 * go straight to the table, while messages and cell or line events are passed on to the worksheet
 * with this object as their source. Repaints, refreshes and cursor moves are only counted or
 * stored. The object is registered with the worksheet for its whole life, so the worksheet must
 * outlive it.
 */
#include "tests/workbench/support/SheetCellsDouble.h"

#include "core/table/ColumnList.h"
#include "core/DeviceResolution.h"
#include "core/table/TableData.h"
#include "resources/strings/StringIds.h"
#include "worksheet/Worksheet.h"

namespace {

constexpr unsigned kTitleLimit = 50;

} // namespace

SheetCellsDouble::SheetCellsDouble(Worksheet& worksheet, int tableId, const ColumnList& columns, int keyColumn)
    : m_worksheet(worksheet), m_table(std::make_unique<TableData>(this)), m_tableId(tableId) {
    (void)m_table->PutColumnSet(columns);
    // The set must be in the table before it can be selected by its id. A key column of 0 leaves
    // the table's key column as it is, and registering comes last, when the table is ready.
    m_table->SelectColumnSet(columns.GetId());
    if (keyColumn != 0) m_table->SetKeyColumn(keyColumn);
    m_worksheet.RegisterCells(this);
}

SheetCellsDouble::~SheetCellsDouble() {
    // Runs before the members are destroyed, so the worksheet drops this object while its table
    // still exists.
    m_worksheet.UnregisterCells(this);
}

int SheetCellsDouble::GetCell(int line, int columnId, String& text) const {
    if (m_table->GetCell(line, columnId, text)) return 1;
    // On failure the caller gets an empty text and not what the variable held before.
    text.Clear();
    return 0;
}

int SheetCellsDouble::SetCell(int line, int columnId, const String& text, int operation) {
    String value(text);
    return m_table->SetCell(line, columnId, value, operation);
}

int SheetCellsDouble::GetCellAt(int line, int position, String& text) const {
    return m_table->GetCellAt(line, position, text);
}

int SheetCellsDouble::SetCellAt(int line, int position, const String& text) {
    String value(text);
    return m_table->SetCellAt(line, position, value);
}

int SheetCellsDouble::AppendLine() {
    if (m_table->isProtected()) {
        // The position -1, -1 names no cell, since the message concerns the whole table.
        ReportMessage(kStrProtectedTable, CellPos(-1, -1));
        return 0;
    }
    return m_table->AppendLine() ? 1 : 0;
}

int SheetCellsDouble::isCellProtected(int line, int position) const {
    return m_table->hasProtectedLine(line, line) || m_table->hasProtectedColumn(position, position) ? 1 : 0;
}

void SheetCellsDouble::DeleteAllLines() {
    // The cursor goes back to the start because its line is gone. The table stays empty until
    // Refresh adds a line.
    m_cursor = CellPos(0, 0);
    m_table->Lines().Clear();
}

void SheetCellsDouble::CalcLineHeights(int first, int last) {
    m_lineHeights = CellPos(first, last);
}

int SheetCellsDouble::LineCount() const {
    return m_table->LineCount();
}

LineList& SheetCellsDouble::Lines() {
    return m_table->Lines();
}

const ColumnList& SheetCellsDouble::DisplayColumns() const {
    return m_table->DisplayColumns();
}

int SheetCellsDouble::ColumnCount() const {
    return m_table->DisplayColumns().Count();
}

int SheetCellsDouble::FindLineByKey(const String& key) {
    return m_table->FindLineByKey(key);
}

int SheetCellsDouble::isModified() const {
    return m_table->isModified();
}

void SheetCellsDouble::SetModified(int modified) {
    m_table->SetModified(modified);
}

// As the grid window: modified, and a table keeps at least one line.
void SheetCellsDouble::Refresh() {
    ++m_refreshes;
    SetModified(1);
    // Appends through the table itself, past the protection check in AppendLine above.
    if (LineCount() == 0) m_table->AppendLine();
}

void SheetCellsDouble::RefreshAfterDialog() {
    Refresh();
}

void SheetCellsDouble::RepaintCell(int, int) {
    ++m_cellRepaints;
}

void SheetCellsDouble::RepaintCells() {
    ++m_fullRepaints;
}

int SheetCellsDouble::GoToCell(int line, int position) {
    ++m_goToCalls;
    m_cursor = CellPos(line, position);
    return 1;
}

void SheetCellsDouble::SetTitle(String title) {
    // A title of 50 characters stays whole; one of 51 is cut to 50 and becomes 53 with the dots.
    if (title.Length() > kTitleLimit) {
        title.SetLength(kTitleLimit);
        title += String("...");
    }
    m_title = title;
}

// As the grid window, which refreshes after a new column set.
int SheetCellsDouble::SelectColumnSet(int id) {
    if (!m_table->SelectColumnSet(id)) return 0;
    Refresh();
    return 1;
}

void SheetCellsDouble::HoldRepaint() {
    // The depth falls again on release, the total does not: two holds and one release give 1 and
    // 2.
    ++m_holdDepth;
    ++m_holdsTaken;
}

void SheetCellsDouble::ReleaseRepaint() {
    // A release without a hold is ignored, so the depth never goes below 0.
    if (m_holdDepth > 0) --m_holdDepth;
}

void SheetCellsDouble::ReportMessage(int textId, CellPos position) {
    m_worksheet.AddMessage(this, textId, position);
}

void SheetCellsDouble::ReportMessage(const String& subject, int textId, CellPos position) {
    m_worksheet.AddMessage(this, subject, textId, position);
}

void SheetCellsDouble::ReportMessage(const String& text, CellPos position) {
    m_worksheet.AddMessage(this, text, position);
}

void SheetCellsDouble::ReportMessage(const String& subject, const String& text, CellPos position) {
    m_worksheet.AddMessage(this, subject, text, position);
}

int SheetCellsDouble::ValidateInput(int columnId, String& value) {
    return m_worksheet.ValidateInput(this, columnId, value);
}

int SheetCellsDouble::CellReplacing(int line, int columnId) {
    return m_worksheet.CellReplacing(this, line, columnId);
}

int SheetCellsDouble::CellStored(int line, int columnId) {
    return m_worksheet.CellStored(this, line, columnId);
}

int SheetCellsDouble::LineAdded(int line) {
    return m_worksheet.LineAdded(this, line);
}

int SheetCellsDouble::LineDeleting(int line) {
    return m_worksheet.LineDeleting(this, line);
}

long double SheetCellsDouble::DeviceUnitY() {
    // The leading colons select the global function; without them this method would call itself
    // without end.
    return ::DeviceUnitY();
}
