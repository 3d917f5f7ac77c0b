#pragma once
// The data behind one worksheet table: its views (column sets), the columns of the current view
// and the ones displayed, the lines, the example lines, the key column with its key index, and
// the modified and protected flags. The grid window that shows the table owns it and receives
// its hooks and messages (TableOwner).
//
// The store path. Every value that reaches a table goes through SetCell, in this order:
//   1. a store into a line or a column the table does not have is refused with its message
//      (2 "Couldn't find the line", 3 "Couldn't find data field") before any hook runs, so an
//      application never takes an old value out of its totals without putting the new one in;
//   2. owner ValidateInput (may rewrite the value; 0 refuses silently);
//   3. owner CellReplacing (0 refuses silently);
//   4. the column's format check and the store into the line;
//   5. owner CellStored, whatever the check gave (its 0 makes the result 0);
//   6. a stored value repaints its cell when the column is shown and marks the table modified
//      (a store into the key column also marks the key index for rebuilding);
//   7. a refused value is reported with its first 40 characters ("..." after a longer one) at
//      (line, display position).
// The detached variant, for lines still being built (imports, pasted and generated lines), runs
// only ValidateInput and the check.
//
// The key index is kept up to date lazily: every operation that moves, inserts, deletes, sorts or
// extracts lines, and every store into the key column, marks it for rebuilding, and a lookup
// rebuilds it first. A loaded table that has a key column builds its index as it loads.
#include "core/table/ColumnSetList.h"
#include "core/table/Criterion.h"
#include "core/table/KeyIndex.h"
#include "core/table/LineList.h"
#include "core/files/PersistentObject.h"
#include "core/table/SearchRequest.h"
#include "core/sort/SortSpec.h"
#include "core/table/TableOwner.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

class CellsBuilder;
class LineKeySort;

class TableData : public PersistentObject {
public:
    static constexpr int kCode = 1107;
    static constexpr unsigned kMessageValueLength = 40;

    explicit TableData(TableOwner* owner);
    TableData(const TableData&) = delete;
    TableData& operator=(const TableData&) = delete;
    ~TableData() override;

    int RecordCode() const override { return kCode; }
    [[nodiscard]] int Save(RecordFile& file) override;
    [[nodiscard]] int Load(RecordFile& file) override;

    TableOwner* Owner() const { return m_owner; }

    // ---- reading ----
    int GetCell(int line, int columnId, String& text) const;
    // The cell at a display position; 0 when the position is not displayed.
    int GetCellAt(int line, int position, String& text) const;
    int GetLine(int index, Line& out) const;
    int GetFieldFormat(int columnId, FieldFormat& format) const;
    int GetFieldFormatAt(int position, FieldFormat& format) const;
    int GetDecimals(int columnId, int& decimals) const;
    int GetDisplayColumnAt(int position, Column& column) const;
    int isDisplayColumnSkipped(int position) const;
    int hasProtectedLine(int first, int last) const;
    int hasProtectedColumn(int first, int last) const;

    // The lines for changes made outside the store path: the key index is marked for rebuilding.
    LineList& Lines();
    const LineList& Lines() const { return *m_lines; }
    LineList& ExampleLines() { return *m_examples; }
    const LineList& ExampleLines() const { return *m_examples; }
    const ColumnList& ViewColumns() const { return m_viewColumns; }
    const ColumnList& DisplayColumns() const { return m_displayColumns; }
    const ColumnSetList& ColumnSets() const { return m_columnSets; }
    int LineCount() const { return m_lines->Count(); }
    int KeyColumn() const { return m_keyColumn; }
    int isModified() const { return m_modified; }
    int isProtected() const { return m_protected; }
    int isKeyIndexDirty() const { return m_keyIndexDirty; }

    // ---- writing ----
    // The store path; operations as Line::Operation. 1 when stored.
    int SetCell(int line, int columnId, String& value, int operation);
    int SetCellAt(int line, int position, String& value);
    // The detached variant for a line not (yet) in the table.
    int SetCell(Line& line, int columnId, String& value, int operation);
    // The detached store of several fields in one call, as SetCell with SetOperation for each
    // field in turn would store them (an import stores a whole line this way). An empty line is
    // built in one pass, without a search of its cells or a new buffer per cell. The number of
    // fields stored.
    int SetCells(Line& line, std::span<const int> columnIds, std::span<String> values);
    // SetCells for values in place, such as the fields of an exchange file's line
    // (DelimitedFile::FieldView): a value is copied into a text only where the hook or the
    // check needs one.
    int SetCells(Line& line, std::span<const int> columnIds, std::span<const std::string_view> values);
    // Whole lines, without hooks or flags (the line commands call the hooks themselves).
    int PutLine(int index, const Line& line);
    Line* AppendLine();
    int InsertLines(int position, int count);
    int InsertLine(int position, const Line& line);
    // Takes the line itself, as a copy with position 0 would be.
    int InsertLine(int position, std::unique_ptr<Line> line);
    void SetExamples(const LineList& lines);
    int SetDisplayColumnAt(int position, const Column& column);
    // Setting the flag also marks the key index for rebuilding.
    void SetModified(int modified);
    void SetKeyColumn(int columnId);
    void SetProtected(int on) { m_protected = on ? 1 : 0; }

    // ---- key index ----
    // Rebuilds the index from the lines; duplicates are reported with duplicateMessage unless it
    // is empty. 0 when index is null or the key column is 0 (which empties the index).
    int BuildKeyIndex(KeyIndex* index, int keyColumn, const String& duplicateMessage) const;
    // Brings the table's own index up to date; 1 when nothing had to be done.
    int RefreshKeyIndex(int force);
    // The line of the key (refreshing the index first when it is stale); -1 when none.
    int FindLineByKey(const String& key);
    // The key index, brought up to date first; null only when the table has no key column.
    const KeyIndex* GetKeyIndex() const;

    // ---- search, extraction, sort ----
    int FindInRange(CellPos from, CellPos to, SearchRequest& request) const;
    // Searches from the current position to the range end, then (unless noWrap) from the range
    // start back to the current position. The found position is (line, display position).
    int FindNext(SearchRequest& request, int noWrap) const;
    // Removes every line whose cell in the criterion's column does not satisfy it; the owner
    // hears of each removed line first. The number of lines removed.
    int ExtractLines(const Criterion& criterion);
    // Sorts the lines by keys 1 to 3 of the sort order. 0 (lines unchanged, message 3020)
    // when the sort could not be completed.
    int SortLines(const SortSpec& order);

    // ---- views ----
    ColumnList GetColumnSet(int id) const { return m_columnSets.Get(id); }
    int SelectColumnSet(int id);
    int PutColumnSet(const ColumnList& set) { return m_columnSets.Put(set); }
    void LoadCurrentView();
    void SetColumnSets(const ColumnSetList& sets);
    void ApplyColumnChanges(const ColumnList& changed);
    void SetTableHeaders(const String& left, const String& right);
    // Merges another table into this one (TableDataMerge.cpp): its columns are reconciled with
    // the current view (a column of the source never shares a column with another one) and copies
    // of its lines and example lines are appended, without hooks. The source stays as it is. 0, and
    // nothing changes, when this table has no current view.
    int MergeTable(const TableData& source);

private:
    int FieldFormatOf(int columnId, FieldFormat& format) const;
    int DisplayPositionOf(int columnId) const;
    void ReportRefusal(const String& value, int code, CellPos position, unsigned cutAt) const;
    void ReportText(const String& subject, int messageId, CellPos position) const;
    void MarkLinesMoved() { m_keyIndexDirty = 1; }
    int UpdateKeyIndex(int force) const;
    // The message of a key that an earlier line holds, when there is a message.
    void ReportDuplicateKey(std::string_view key, int line, const String& message) const;
    // One field of the one-pass build, the position of the field among the view columns
    // guessed; 1 when stored.
    int AppendBuiltCell(CellsBuilder& cells, int columnId, int likelyPosition, String& value);
    int AppendBuiltCell(CellsBuilder& cells, int columnId, int likelyPosition, std::string_view value);
    // The column's check and the segment of a value after the hook.
    int AppendCheckedCell(CellsBuilder& cells, const Column* column, std::string_view value,
                          const String* source);
    int AppendChangedCell(CellsBuilder& cells, const Column* column, std::string_view value,
                          const String* source);
    std::vector<int> SortedOrder(LineKeySort& sort) const;
    // ValidateInput and CellReplacing; 0 when either refuses.
    int StoreHooks(int line, int columnId, String& value);

    TableOwner* m_owner;
    ColumnSetList m_columnSets;
    ColumnList m_viewColumns;
    ColumnList m_displayColumns;
    std::unique_ptr<LineList> m_lines;
    std::unique_ptr<LineList> m_examples;
    int m_keyColumn = 0;
    int m_modified = 0;
    // The key index is a cache of the lines, brought up to date also through const access.
    mutable int m_keyIndexDirty = 0;
    mutable std::unique_ptr<KeyIndex> m_keyIndex;
    int m_protected = 0;
};
