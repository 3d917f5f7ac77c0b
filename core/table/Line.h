#pragma once
// One line of a table: its cells, keyed by column id, and the attributes of the line (the text
// rows it needs on screen, its protection, a page break before it, its text style).
//
// Cells are the segments of a tagged text: the tag is the column id, the content the stored value
// (the stored forms of FieldFormat); an empty cell has no segment. Every change of a cell goes
// through CellOperation, which runs the column's format check before anything is stored, so a
// refused value leaves the cell as it was. The worksheet's hooks are the table's business, not
// the line's.
//
// Group 1103: record 1 with the tags 1 text rows, 2 reserved number, 3 protection, 4 page break,
// 5 text style (zeros are not written), then record 2 holding the cells text as it stands. The
// source line and the position are not stored.
#include "core/table/FieldFormat.h"
#include "core/files/PersistentObject.h"
#include "core/text/TaggedText.h"

#include <atomic>
#include <cstdint>

class SearchRequest;

class Line : public PersistentObject {
public:
    static constexpr int kCode = 1103;
    enum Operation { SetOperation = 0, AddOperation = 1, SubtractOperation = 2, ClearOperation = 3 };
    enum ProtectionState { Free = 0, Protected = 1, Locked = 2 };
    static constexpr int kLastFontStyle = 11;

    Line() = default;
    // A copy of every field.
    Line(const Line& other) = default;
    // A copy whose position is the given one (the undo history passes the line number, others 0).
    Line(const Line& other, int position);
    Line& operator=(const Line& other) = default;
    ~Line() override = default;

    int RecordCode() const override { return kCode; }
    [[nodiscard]] int Save(RecordFile& file) override;
    [[nodiscard]] int Load(RecordFile& file) override;

    // ---- cells ----
    // The cell's stored text, empty when the line has none; always 1.
    int GetCell(int columnId, String& text) const;
    // The cell's stored text in place, valid until the line changes; empty when there is none.
    std::string_view CellView(int columnId) const;
    // Runs the operation on one cell and returns 0 or an error code (FieldError): SetOperation
    // stores the value after the format's check, AddOperation and SubtractOperation add the value
    // to the cell's number or take it away, ClearOperation empties the cell. Any other operation
    // changes nothing and gives 1.
    [[nodiscard]] int CellOperation(int columnId, const String& value, const FieldFormat& format,
                                    int operation);
    // Checks a copy of the value (the check also normalises it) and stores it; an empty result
    // removes the cell. ErrorNoField for a column id outside 1 to 254, the check's code, or
    // ErrorLineTooLong when the line cannot grow; nothing changes unless the result is 0.
    [[nodiscard]] int SetCell(int columnId, const String& value, const FieldFormat& format);
    // The cell's number plus (minus) the value's, both read as 80-bit reals (empty is 0). A result
    // of exactly 0 removes the cell; any other is written with the format's decimals and stored
    // by SetCell, so a result outside the limits is refused and the old value stays.
    [[nodiscard]] int AddToCell(int columnId, const String& value, const FieldFormat& format);
    [[nodiscard]] int SubtractFromCell(int columnId, const String& value, const FieldFormat& format);
    // Removes the cell; 0.
    int ClearCell(int columnId);
    // Replaces every cell by a cells text built elsewhere, which must be as SetCell makes it
    // (segments of distinct column ids, none empty, no marker byte inside a content).
    void TakeBuiltCells(const char* bytes, unsigned length);
    // Gives the cell of one column the other id, replacing a cell the other id had; 0 when the
    // line has no cell of the first id or the new id is invalid.
    int RenumberCell(int columnId, int newColumnId);
    // The whole cells text: one segment per non-empty cell, tagged with the column id.
    const TaggedText& Cells() const { return m_cells; }
    // A quick test before a cell-by-cell search: 1 when the request's pattern occurs anywhere in
    // the cells text (ignoring case when the request does), without the whole-word rule.
    int Contains(const SearchRequest& request) const;

    // ---- attributes ----
    // The text rows the line needs on screen; set by the grid window.
    int TextRows() const { return m_textRows; }
    void SetTextRows(int rows) { m_textRows = rows; }
    // 0 free, 1 protected, 2 locked; other states are ignored.
    int Protection() const { return m_protection; }
    void SetProtection(int state);
    int isPageBreak() const { return m_pageBreak; }
    void SetPageBreak(int on) { m_pageBreak = on ? 1 : 0; }
    // The text style 0 to 11 of the font table; other styles are ignored.
    int FontStyle() const { return m_fontStyle; }
    void SetFontStyle(int style);
    // The line of another table this line was made from (not stored).
    int SourceLine() const { return m_sourceLine; }
    void SetSourceLine(int line) { m_sourceLine = line; }
    // The line number a saved copy had (not stored).
    int Position() const { return m_position; }
    void SetPosition(int position) { m_position = position; }

private:
    int AddNumber(int columnId, long double amount, const FieldFormat& format);
    // Takes a cells text read from a file, leaving out what would break the line.
    void LoadCells(const TaggedText& cells);
    // Takes the attributes record: row count, reserved value, protection, page break and style.
    void LoadAttributes(const TaggedText& record);
    // The bit of a column id among the tag bits, and the bits of every cell of the line.
    static std::uint16_t TagBit(int columnId) {
        return static_cast<std::uint16_t>(1u << (static_cast<unsigned>(columnId) % 15));
    }
    std::uint16_t CurrentTagBits() const;

    // A table holds a line object per line: the small attributes take a byte each, so that the
    // object stays within one small block of memory.
    TaggedText m_cells;
    int m_textRows = 0;
    int m_reserved = 0;
    int m_sourceLine = 0;
    int m_position = 0;
    signed char m_protection = Free;
    signed char m_pageBreak = 0;
    signed char m_fontStyle = 0;
    // Where the cell after the last one read starts: exports and sorts read the cells of a line
    // in their order, and find each without a search. Read and written by the print thread too,
    // so it is atomic; a copy starts afresh.
    struct CellHint {
        mutable std::atomic<unsigned short> next{0};
        CellHint() = default;
        CellHint(const CellHint&) {}
        CellHint& operator=(const CellHint&) { return *this; }
    } m_cellHint;
    // Which column ids the cells may hold, while KnownTags is set: the bit TagBit(id) of each
    // cell's id. A clear bit tells that the line has no cell of such an id, so that a new cell is
    // appended without a search of the others; a cell that goes leaves its bit. Cells taken whole
    // (built or loaded) clear KnownTags, and the next store sets the bits from the cells.
    static constexpr std::uint16_t kKnownTags = 0x8000;
    std::uint16_t m_tagBits = kKnownTags;
};
