// The structure of a table, its cells and the store path (see TableData.h).
#include "core/table/TableData.h"

#include "core/DeviceResolution.h"

#include "kit/base/StringTable.h"

// A new table gets one column set with id 1, so that there is a view to load. The owner, when
// given, is asked for its device unit during this call and must be ready to answer.
TableData::TableData(TableOwner* owner)
    : m_owner(owner), m_lines(std::make_unique<LineList>()), m_examples(std::make_unique<LineList>()) {
    ColumnList first;
    first.SetId(1);
    m_columnSets.Put(first);
    LoadCurrentView();
}

TableData::~TableData() = default;

// ---- reading ---------------------------------------------------------------------------

int TableData::GetCell(int line, int columnId, String& text) const { return m_lines->GetCell(line, columnId, text); }

// Positions count displayed columns only, while cells are stored under column ids, so the position
// is translated first. The text is cleared on failure so that the caller doesn't go on with an old
// value.
int TableData::GetCellAt(int line, int position, String& text) const {
    int id = 0;
    if (!m_displayColumns.GetIdAt(position, id)) {
        text.Clear();
        return 0;
    }
    return GetCell(line, id, text);
}

int TableData::GetLine(int index, Line& out) const { return m_lines->GetLine(index, out); }

int TableData::FieldFormatOf(int columnId, FieldFormat& format) const { return m_viewColumns.GetFormat(columnId, format); }

int TableData::GetFieldFormat(int columnId, FieldFormat& format) const { return FieldFormatOf(columnId, format); }

int TableData::GetFieldFormatAt(int position, FieldFormat& format) const {
    return m_displayColumns.GetFormatAt(position, format);
}

int TableData::GetDecimals(int columnId, int& decimals) const { return m_viewColumns.GetDecimals(columnId, decimals); }

int TableData::GetDisplayColumnAt(int position, Column& column) const {
    return m_displayColumns.GetColumnAt(position, column);
}

int TableData::isDisplayColumnSkipped(int position) const { return m_displayColumns.isSkippedAt(position); }

int TableData::hasProtectedLine(int first, int last) const {
    for (int i = first < 0 ? 0 : first; i <= last && i < LineCount(); ++i)
        if (m_lines->At(i)->Protection() != Line::Free) return 1;
    return 0;
}

int TableData::hasProtectedColumn(int first, int last) const {
    // p is a display position, so hidden columns, which LoadCurrentView removes from this list,
    // are not tested.
    for (int p = first < 0 ? 0 : first; p <= last && p < m_displayColumns.Count(); ++p)
        if (m_displayColumns.ColumnAt(p)->isProtected()) return 1;
    return 0;
}

LineList& TableData::Lines() {
    // The mark is set when the reference is handed out, not when a line changes. Call Lines again
    // for later changes, since those made through a reference kept past a rebuild of the index
    // leave no mark.
    MarkLinesMoved();
    return *m_lines;
}

int TableData::DisplayPositionOf(int columnId) const {
    int position = -1;
    return m_displayColumns.FindPosition(columnId, position) ? position : -1;
}

// ---- the store path --------------------------------------------------------------------

void TableData::ReportText(const String& subject, int messageId, CellPos position) const {
    if (m_owner) m_owner->ReportMessage(subject, String(kit::ResourceString(messageId)), position);
}

void TableData::ReportRefusal(const String& value, int code, CellPos position, unsigned cutAt) const {
    String subject(value);
    // A cutAt of 0 leaves the value whole. With 40, a value of 41 characters is shown as 40 plus
    // the three dots, and one of exactly 40 stays as it is.
    if (cutAt && subject.Length() > cutAt) {
        subject.SetLength(cutAt);
        subject += String("...");
    }
    ReportText(subject, FieldFormat::ErrorTextId(code), position);
}

int TableData::StoreHooks(int line, int columnId, String& value) {
    if (!m_owner) return 1;
    // ValidateInput comes first because a value it refuses must not reach CellReplacing, which
    // runs while the cell still holds its old content. The rewritten value goes back to the caller
    // through the reference.
    if (!m_owner->ValidateInput(columnId, value)) return 0;
    return m_owner->CellReplacing(line, columnId);
}

int TableData::SetCell(int line, int columnId, String& value, int operation) {
    FieldFormat format;
    // This is -1 for a column that is not displayed. A missing line or a refused value is then
    // reported at position 0, and a stored value needs no repaint.
    const int position = DisplayPositionOf(columnId);
    if (line < 0 || line >= LineCount()) {
        ReportRefusal(value, ErrorNoLine, CellPos(line, position < 0 ? 0 : position), kMessageValueLength);
        return 0;
    }
    if (!FieldFormatOf(columnId, format)) {
        ReportRefusal(value, ErrorNoField, CellPos(line, columnId), kMessageValueLength);
        return 0;
    }
    if (!StoreHooks(line, columnId, value)) return 0;
    const int code = m_lines->CellOperation(line, columnId, value, format, operation);
    if (code == 0) {
        // A stored value can never be lost without the close question, whatever the hook says.
        m_modified = 1;
        if (columnId == m_keyColumn) m_keyIndexDirty = 1;
    }
    // A 0 from the owner ends the call before the repaint and before any refusal message, but a
    // value already stored stays in the line and the flags stay set.
    if (m_owner && !m_owner->CellStored(line, columnId)) return 0;
    if (code == 0) {
        if (position >= 0 && m_owner) m_owner->RepaintCell(line, position);
        return 1;
    }
    ReportRefusal(value, code, CellPos(line, position < 0 ? 0 : position), kMessageValueLength);
    return 0;
}

int TableData::SetCellAt(int line, int position, String& value) {
    int id = 0;
    if (!m_displayColumns.GetIdAt(position, id)) return 0;
    return SetCell(line, id, value, Line::SetOperation);
}

int TableData::SetCell(Line& line, int columnId, String& value, int operation) {
    if (m_owner && !m_owner->ValidateInput(columnId, value)) return 0;
    // Imports come this way once per field: the format is read in place, not copied.
    const Column* column = m_viewColumns.FindColumn(columnId);
    const int code = column ? line.CellOperation(columnId, value, column->GetFieldFormat(), operation)
                            : static_cast<int>(ErrorNoField);
    if (code == 0) return 1;
    // The line has no number here, hence the position (-1, -1), and the value is reported uncut.
    ReportRefusal(value, code, CellPos(-1, -1), 0);
    return 0;
}

// ---- whole lines and flags -------------------------------------------------------------

int TableData::PutLine(int index, const Line& line) {
    // The index is marked before the result is known; a refused index costs no more than a
    // needless rebuild. The modified flag is left to the caller.
    MarkLinesMoved();
    return m_lines->PutLine(index, line);
}

Line* TableData::AppendLine() {
    MarkLinesMoved();
    return m_lines->AppendNew();
}

int TableData::InsertLines(int position, int count) {
    MarkLinesMoved();
    return m_lines->InsertNew(position, count) != nullptr;
}

int TableData::InsertLine(int position, const Line& line) {
    MarkLinesMoved();
    return m_lines->Insert(position, std::make_unique<Line>(line, 0));
}

int TableData::InsertLine(int position, std::unique_ptr<Line> line) {
    // The position is reset so that the line ends up like the copy made by the other overload. A
    // null passes on to Insert, which answers 0.
    if (line) line->SetPosition(0);
    MarkLinesMoved();
    return m_lines->Insert(position, std::move(line));
}

void TableData::SetExamples(const LineList& lines) {
    *m_examples = lines;
    // The key index is a cache of m_lines, so new example lines don't make it stale.
    m_modified = 1;
}

int TableData::SetDisplayColumnAt(int position, const Column& column) {
    // This changes the displayed copy alone, so the next LoadCurrentView discards it.
    return m_displayColumns.SetColumnAt(position, column);
}

void TableData::SetModified(int modified) {
    m_modified = modified ? 1 : 0;
    if (modified) m_keyIndexDirty = 1;
}

void TableData::SetKeyColumn(int columnId) {
    // Choosing the same column again returns here and spares a rebuild of the index.
    if (columnId == m_keyColumn) return;
    m_keyColumn = columnId;
    m_keyIndexDirty = 1;
}

// ---- views -----------------------------------------------------------------------------

void TableData::LoadCurrentView() {
    // m_viewColumns keeps the hidden columns and the unscaled widths and serves lookups by id,
    // such as formats and decimals. m_displayColumns is the reduced, scaled copy that display
    // positions refer to. Because it is copied afresh on each call, widths are never scaled twice.
    m_viewColumns = m_columnSets.Get(0);
    m_displayColumns = m_viewColumns;
    m_displayColumns.DeleteHiddenColumns();
    m_displayColumns.ScaleWidths(m_owner ? m_owner->DeviceUnitY() : DeviceUnitY());
}

int TableData::SelectColumnSet(int id) {
    // When the set can't be selected, both column lists stay as they were.
    if (!m_columnSets.Select(id)) return 0;
    LoadCurrentView();
    return 1;
}

void TableData::SetColumnSets(const ColumnSetList& sets) {
    m_columnSets = sets;
    LoadCurrentView();
}

void TableData::ApplyColumnChanges(const ColumnList& changed) {
    for (int p = 0; p < changed.Count(); ++p) {
        const Column* column = changed.ColumnAt(p);
        // Cells are kept by column id, so those of a deleted column would otherwise stay in the
        // lines and could turn up again under a column with the same id.
        if (!column->isDeleted()) continue;
        m_lines->ClearColumn(column->GetId());
        m_examples->ClearColumn(column->GetId());
    }
    m_columnSets.ApplyColumnChanges(changed);
    LoadCurrentView();
}

void TableData::SetTableHeaders(const String& left, const String& right) {
    const auto retitle = [&](ColumnList& set) {
        PageLayout layout = set.GetPageLayout();
        layout.SetText(5, left);
        layout.SetText(6, right);
        set.SetPageLayout(layout);
    };
    for (int i = 0; i < m_columnSets.Count(); ++i) {
        // The set is changed as a copy, so the new texts reach the list only through Put.
        ColumnList set = m_columnSets.Get(m_columnSets.GetIdAt(i));
        retitle(set);
        m_columnSets.Put(set);
    }
    // The displayed list is retitled in place rather than reloaded, which keeps changes made
    // through SetDisplayColumnAt.
    retitle(m_displayColumns);
}
