/*
 * Keeps lines in an array of owning pointers, so edits shift pointers while each line stays at its
 * address. Line numbers passed in are tested before the array is touched; a bad one gives 0, null
 * or ErrorNoLine and leaves the list unchanged. Copying and assigning both go through
 * AppendCopies, and cell work is handed to the line that At finds. Save writes the number of lines
 * ahead of them, and Load compares it with the lines it appended.
 */
#include "core/table/LineList.h"

#include "core/files/RecordFields.h"
#include "core/table/TableOwner.h"

LineList::LineList(const LineList& other) { AppendCopies(other); }

LineList& LineList::operator=(const LineList& other) {
    // Without this test a self-assignment would clear the lines before copying them and end up
    // empty.
    if (this == &other) return *this;
    m_lines.clear();
    AppendCopies(other);
    return *this;
}

LineList::~LineList() = default;

// ---- adding and removing -------------------------------------------------------------------

Line* LineList::AppendNew() {
    m_lines.push_back(std::make_unique<Line>());
    return m_lines.back().get();
}

void LineList::Append(std::unique_ptr<Line> line) {
    // A null is dropped, because the loops over the list dereference every entry.
    if (line) m_lines.push_back(std::move(line));
}

Line* LineList::InsertNew(int index, int count) {
    if (index < 0 || index > Count() || count < 1) return nullptr;
    std::vector<std::unique_ptr<Line>> fresh;
    fresh.reserve(count);
    for (int i = 0; i < count; ++i) fresh.push_back(std::make_unique<Line>());
    m_lines.insert(m_lines.begin() + index, std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));
    return m_lines[index].get();
}

int LineList::Insert(int index, std::unique_ptr<Line> line) {
    if (!line || index < 0 || index > Count()) return 0;
    m_lines.insert(m_lines.begin() + index, std::move(line));
    return 1;
}

std::unique_ptr<Line> LineList::Take(int index) {
    if (!isIndex(index)) return nullptr;
    // The move leaves a null in the array, so the erase must follow before anything reads the
    // list.
    std::unique_ptr<Line> line = std::move(m_lines[index]);
    m_lines.erase(m_lines.begin() + index);
    return line;
}

int LineList::Delete(int index, int count) {
    // Comparing count with the lines left avoids the sum index + count, which could overflow. With
    // 5 lines and index 3, a count of 2 passes and 3 is refused.
    if (count < 1 || !isIndex(index) || count > Count() - index) return 0;
    m_lines.erase(m_lines.begin() + index, m_lines.begin() + index + count);
    return 1;
}

int LineList::Reorder(const std::vector<int>& order, BusyIndicator* progress) {
    if (order.size() != m_lines.size()) return 0;
    // The whole order is checked before the first move, so a refusal changes nothing and no line
    // is moved twice. For 3 lines {2, 0, 1} passes, while {2, 2, 0} stops at the second 2.
    std::vector<bool> taken(m_lines.size(), false);
    for (int from : order) {
        if (!isIndex(from) || taken[from]) return 0;
        taken[from] = true;
    }
    std::vector<std::unique_ptr<Line>> sorted;
    sorted.reserve(m_lines.size());
    for (int from : order) {
        sorted.push_back(std::move(m_lines[from]));
        if (progress) progress->Step();
    }
    m_lines = std::move(sorted);
    return 1;
}

void LineList::AppendCopies(const LineList& other) {
    // Copies of the own lines would otherwise be appended while they are being read.
    const int count = other.Count();
    m_lines.reserve(m_lines.size() + count);
    for (int i = 0; i < count; ++i) m_lines.push_back(std::make_unique<Line>(*other.m_lines[i], 0));
}

// ---- cells and whole lines -----------------------------------------------------------------

int LineList::GetCell(int index, int columnId, String& text) const {
    const Line* line = At(index);
    if (!line) {
        text.Clear();
        return 0;
    }
    return line->GetCell(columnId, text);
}

int LineList::CellOperation(int index, int columnId, const String& value, const FieldFormat& format, int operation) {
    Line* line = At(index);
    return line ? line->CellOperation(columnId, value, format, operation) : ErrorNoLine;
}

int LineList::ClearColumn(int columnId) {
    for (auto& line : m_lines) line->ClearCell(columnId);
    return 1;
}

void LineList::RenumberCells(int columnId, int newColumnId) {
    for (auto& line : m_lines) line->RenumberCell(columnId, newColumnId);
}

int LineList::GetLine(int index, Line& out) const {
    const Line* line = At(index);
    if (!line) return 0;
    out = *line;
    return 1;
}

int LineList::PutLine(int index, const Line& line) {
    Line* target = At(index);
    if (!target) return 0;
    *target = line;
    return 1;
}

// ---- record group --------------------------------------------------------------------------

namespace {
// The list's first record: the number of lines that follow.
constexpr int kCountRecord = 1;
} // namespace

int LineList::Save(RecordFile& file) {
    return SaveGroup(file, kCode, [this](RecordFile& f) {
        if (!WriteNumberRecord(f, kCountRecord, {Count()})) return 0;
        for (auto& line : m_lines)
            if (!line->Save(f)) return 0;
        return 1;
    });
}

// A group whose lines disagree with its count lost lines to damage (a header read as another
// record, a level that ends the group early): it is refused rather than loaded short, so that a
// damaged file is never taken and saved again without them.
int LineList::Load(RecordFile& file) {
    const std::size_t before = m_lines.size();
    // counted tells a stored count of 0 from an absent count record, as stored is 0 in both cases.
    int stored = 0, counted = 0;
    const int loaded = LoadGroup(file, kCode, [this, &stored, &counted](RecordFile& f) {
        if (f.Code() == kCountRecord) {
            GetNumbers(f.Payload(), 1, {&stored});
            counted = 1;
        }
        if (f.Code() != Line::kCode) return LoadStep::Next;
        // The line joins the list only after its own Load succeeded, so a half-read line is never
        // appended.
        auto line = std::make_unique<Line>();
        if (!line->Load(f)) return LoadStep::Fail;
        m_lines.push_back(std::move(line));
        return LoadStep::Stay;
    }, {kCountRecord});
    if (!loaded) return 0;
    if (!counted) return 1; // a list written without its count record
    // Lines present before the load are left out: 3 before and 8 after match a stored 5.
    return stored >= 0 && m_lines.size() - before == static_cast<std::size_t>(stored);
}
