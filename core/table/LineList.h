#pragma once
// The ordered lines of one table (and, separately, of its example lines, of an undo record, of a
// print job). A line's number is its position in the list, from 0.
//
// The list owns its lines and holds them by pointer in one array: the line at a number is reached
// in constant time, and inserting, deleting or reordering lines moves pointers, never lines. A
// pointer from At stays valid while its line is in the list, wherever the line moves.
//
// Group 1102: record 1 with tag 1 the number of lines (written, not used when reading), then one
// group 1103 per line in line order.
#include "core/table/Line.h"

#include <memory>
#include <vector>

class BusyIndicator;

class LineList : public PersistentObject {
public:
    static constexpr int kCode = 1102;

    LineList() = default;
    LineList(const LineList& other);
    // Deletes every line, then appends a copy of each line of other (position 0).
    LineList& operator=(const LineList& other);
    ~LineList() override;

    int RecordCode() const override { return kCode; }
    [[nodiscard]] int Save(RecordFile& file) override;
    // Appends the lines of the group behind the lines already in the list.
    [[nodiscard]] int Load(RecordFile& file) override;

    int Count() const { return static_cast<int>(m_lines.size()); }
    // The line at the number, or null.
    Line* At(int index) { return isIndex(index) ? m_lines[index].get() : nullptr; }
    const Line* At(int index) const { return isIndex(index) ? m_lines[index].get() : nullptr; }

    // ---- adding and removing ----
    // A new empty line at the end; the list owns it.
    Line* AppendNew();
    void Append(std::unique_ptr<Line> line);
    // Inserts count new empty lines before line index (index Count() appends); the first of them,
    // or null when the index is out of range or the count is below 1.
    Line* InsertNew(int index, int count = 1);
    // Inserts the line before line index (Count() appends); 0, and the line is destroyed, when
    // the index is out of range or the line is null.
    int Insert(int index, std::unique_ptr<Line> line);
    // Takes the line out of the list and hands it to the caller; null when there is none.
    std::unique_ptr<Line> Take(int index);
    // Deletes count lines from index on; 0 unless all of them exist.
    int Delete(int index, int count = 1);
    // Deletes every line for which remove(const Line&) is true, keeping the order of the others,
    // in one pass; the number of lines deleted.
    template <class Remove> int DeleteIf(Remove remove);
    void Clear() { m_lines.clear(); }
    // Puts the lines into a new order: new line i is old line order[i]. 0, and nothing changes,
    // unless order holds every line number exactly once. A progress indicator, when given, takes
    // one step per line moved.
    [[nodiscard]] int Reorder(const std::vector<int>& order, BusyIndicator* progress = nullptr);
    // Appends a copy of each line of other (position 0) behind the present lines.
    void AppendCopies(const LineList& other);

    // ---- cells and whole lines ----
    // The cell of line index; 0 and an empty text when there is no such line.
    int GetCell(int index, int columnId, String& text) const;
    // Line::CellOperation on line index; ErrorNoLine when there is no such line.
    [[nodiscard]] int CellOperation(int index, int columnId, const String& value, const FieldFormat& format,
                                    int operation);
    // Removes the cell of the column from every line; 1.
    int ClearColumn(int columnId);
    // Line::RenumberCell on every line.
    void RenumberCells(int columnId, int newColumnId);
    // Copies line index into out, or out over line index, with every field; 0 when there is no
    // such line.
    int GetLine(int index, Line& out) const;
    int PutLine(int index, const Line& line);

private:
    bool isIndex(int index) const { return index >= 0 && index < Count(); }

    std::vector<std::unique_ptr<Line>> m_lines;
};

template <class Remove> int LineList::DeleteIf(Remove remove) {
    return static_cast<int>(std::erase_if(m_lines, [&](const std::unique_ptr<Line>& line) { return remove(*line); }));
}
