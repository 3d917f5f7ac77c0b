#include "core/table/Line.h"

#include "core/files/RecordFields.h"
#include "core/table/SearchRequest.h"

#include <bitset>
#include <cmath>

// A table holds a line object per line: the object stays within one small block of memory.
static_assert(sizeof(Line) <= 56);

namespace {

enum Record { AttributesRecord = 1, CellsRecord = 2 };

// Whether a cells text is as the line itself writes it: nothing before the first segment, every
// tag a column id, no tag twice and no empty segment.
bool isWellFormed(const TaggedText& cells) {
    if (cells.isEmpty()) return true;
    if (cells.Text()[0] != 0x01) return false;
    std::bitset<256> seen;
    bool good = true;
    cells.ForEachSegment([&](int tag, const char*, unsigned length) {
        if (!TaggedText::isValidTag(tag) || seen.test(tag) || length == 0) good = false;
        if (TaggedText::isValidTag(tag)) seen.set(tag);
    });
    return good;
}

} // namespace

Line::Line(const Line& other, int position) : Line(other) {
    m_position = position;
}

void Line::SetProtection(int state) {
    if (state >= Free && state <= Locked) m_protection = static_cast<signed char>(state);
}

void Line::SetFontStyle(int style) {
    if (style >= 0 && style <= kLastFontStyle) m_fontStyle = static_cast<signed char>(style);
}

// ---- cells ---------------------------------------------------------------------------------

std::string_view Line::CellView(int columnId) const {
    // A line never holds a column's cell twice, which the hint needs.
    unsigned hint = m_cellHint.next.load(std::memory_order_relaxed);
    const std::string_view cell = m_cells.TagViewAfter(columnId, hint);
    m_cellHint.next.store(static_cast<unsigned short>(hint), std::memory_order_relaxed);
    return cell;
}

int Line::GetCell(int columnId, String& text) const {
    const std::string_view cell = CellView(columnId);
    text.Assign(cell.data(), static_cast<unsigned>(cell.size()));
    return 1;
}

int Line::CellOperation(int columnId, const String& value, const FieldFormat& format, int operation) {
    switch (operation) {
    case SetOperation:
        return SetCell(columnId, value, format);
    case AddOperation:
        return AddToCell(columnId, value, format);
    case SubtractOperation:
        return SubtractFromCell(columnId, value, format);
    case ClearOperation:
        return ClearCell(columnId);
    default:
        return 1;
    }
}

std::uint16_t Line::CurrentTagBits() const {
    if (m_tagBits & kKnownTags) return m_tagBits;
    std::uint16_t bits = kKnownTags;
    m_cells.ForEachSegment([&bits](int tag, const char*, unsigned) { bits |= TagBit(tag); });
    return bits;
}

int Line::SetCell(int columnId, const String& value, const FieldFormat& format) {
    if (!TaggedText::isValidTag(columnId)) return ErrorNoField;
    String checked(value);
    const int error = format.CheckLimits(checked);
    if (error) return error;
    m_tagBits = CurrentTagBits();
    const std::uint16_t bit = TagBit(columnId);
    const int code = m_tagBits & bit ? m_cells.SetTag(columnId, checked) : m_cells.SetAbsentTag(columnId, checked);
    if (code == 0) m_tagBits |= bit;
    return code;
}

int Line::AddToCell(int columnId, const String& value, const FieldFormat& format) {
    return AddNumber(columnId, value.ToReal(), format);
}

int Line::SubtractFromCell(int columnId, const String& value, const FieldFormat& format) {
    return AddNumber(columnId, -value.ToReal(), format);
}

int Line::AddNumber(int columnId, long double amount, const FieldFormat& format) {
    if (!TaggedText::isValidTag(columnId)) return ErrorNoField;
    String cell;
    m_cells.GetTag(columnId, cell);
    const long double sum = cell.ToReal() + amount;
    // A sum that overflowed would be written as 0 and wipe the cell; it is refused instead.
    if (!std::isfinite(sum)) return ErrorNotNumeric;
    if (sum == 0.0L) return ClearCell(columnId);
    String text;
    text.SetNumber(sum, format.Decimals());
    return SetCell(columnId, text, format);
}

int Line::ClearCell(int columnId) {
    m_cells.RemoveTag(columnId);
    return 0;
}

void Line::TakeBuiltCells(const char* bytes, unsigned length) {
    m_cells.AsString().AssignCompact(bytes, length);
    m_tagBits = 0;
}

int Line::RenumberCell(int columnId, int newColumnId) {
    if (!TaggedText::isValidTag(newColumnId)) return 0;
    String cell;
    m_cells.GetTag(columnId, cell);
    if (cell.isEmpty()) return 0;
    if (columnId == newColumnId) return 1;
    // Two cells with one tag would corrupt the line: the moved cell takes the place of the old.
    m_cells.DeleteTag(newColumnId);
    m_tagBits |= TagBit(newColumnId);
    return m_cells.RenumberTag(columnId, newColumnId);
}

int Line::Contains(const SearchRequest& request) const {
    unsigned position = 0;
    return m_cells.Find(request.Pattern(), position, request.isIgnoreCase(), 0);
}

// ---- record group --------------------------------------------------------------------------

int Line::Save(RecordFile& file) {
    return SaveGroup(file, kCode, [this](RecordFile& f) {
        if (!WriteNumberRecord(
                f, AttributesRecord,
                {m_textRows, m_reserved, int(m_protection), int(m_pageBreak), int(m_fontStyle)}))
            return 0;
        return f.WriteRecord(m_cells, CellsRecord);
    });
}

int Line::Load(RecordFile& file) {
    return LoadGroup(file, kCode, [this](RecordFile& f) {
        if (f.Code() == CellsRecord) LoadCells(f.Payload());
        if (f.Code() == AttributesRecord) LoadAttributes(f.Payload());
        return LoadStep::Next;
    }, {AttributesRecord, CellsRecord});
}

void Line::LoadAttributes(const TaggedText& record) {
    int protection = 0, pageBreak = 0, style = 0;
    GetNumbers(record, 1, {&m_textRows, &m_reserved, &protection, &pageBreak, &style});
    // A value out of range comes from a damaged file: a protection is kept on rather than
    // dropped, a style becomes the plain one, which the font table has, and a negative row count
    // becomes 0.
    if (m_textRows < 0) m_textRows = 0;
    m_protection = static_cast<signed char>(protection >= Free && protection <= Locked ? protection : Protected);
    m_pageBreak = pageBreak ? 1 : 0;
    m_fontStyle = static_cast<signed char>(style >= 0 && style <= kLastFontStyle ? style : 0);
}

void Line::LoadCells(const TaggedText& cells) {
    m_tagBits = 0;
    // A table holds its lines' cells by the million: each in one block sized to it.
    if (isWellFormed(cells)) {
        m_cells.AsString().AssignCompact(cells.Text(), cells.Length());
        return;
    }
    // Rebuilt segment by segment: bytes before the first segment, tags that are no column id,
    // empty segments and the repetitions of a tag are left out.
    TaggedText rebuilt;
    std::bitset<256> seen;
    cells.ForEachSegment([&](int tag, const char* content, unsigned length) {
        if (!TaggedText::isValidTag(tag) || seen.test(tag) || length == 0) return;
        seen.set(tag);
        String part;
        part.Assign(content, length);
        (void)rebuilt.SetTag(tag, part);
    });
    m_cells.AsString().AssignCompact(rebuilt.Text(), rebuilt.Length());
}
