/*
 * Keeps the columns of a table in order and finds them by position, id or name. Methods that take
 * an id turn it into a position with IndexOf, and the -1 for an unknown id fails the range check
 * of the methods that take a position, so both kinds report failure alike. Ids are checked when a
 * column is added, loaded or put in place of another, because a cell is tied to its column by the
 * id. The list is stored as one group: its own record, the page layout and then each column's
 * group.
 */
#include "core/table/ColumnList.h"

#include "core/text/IntConversion.h"
#include "core/files/RecordFields.h"

#include <algorithm>

namespace {

enum Tag { NameTag = 1, IdTag = 2 };

constexpr int kTemporaryWidth = 400;

} // namespace

ColumnList::ColumnList() : m_name(0, kMaxNameLength) {}

ColumnList::ColumnList(const String& name) : ColumnList() {
    SetName(name, 1);
}

ColumnList::ColumnList(const ColumnList& other) : ColumnList() {
    *this = other;
}

ColumnList& ColumnList::operator=(const ColumnList& other) {
    // Without this check, assigning a list to itself would clear the columns before they could be
    // copied.
    if (this == &other) return *this;
    m_columns.clear();
    // Each column is copied into an object of its own, so later changes in one list do not reach
    // the other.
    m_columns.reserve(other.m_columns.size());
    for (const auto& column : other.m_columns)
        m_columns.push_back(std::make_unique<Column>(*column));
    m_name = other.m_name;
    m_id = other.m_id;
    m_pageLayout = other.m_pageLayout;
    return *this;
}

ColumnList::~ColumnList() = default;

void ColumnList::SetName(const String& name, int alsoTitle) {
    m_name = name;
    if (alsoTitle) m_pageLayout.SetText(1, m_name);
}

int ColumnList::IndexOf(int id) const {
    for (int i = 0; i < Count(); ++i)
        if (m_columns[i]->GetId() == id) return i;
    return -1;
}

// ---- by position ---------------------------------------------------------------------------

Column* ColumnList::ColumnAt(int position) {
    return isPosition(position) ? m_columns[position].get() : nullptr;
}

const Column* ColumnList::ColumnAt(int position) const {
    return isPosition(position) ? m_columns[position].get() : nullptr;
}

int ColumnList::GetColumnAt(int position, Column& out) const {
    const Column* column = ColumnAt(position);
    if (!column) return 0;
    out = *column;
    return 1;
}

int ColumnList::SetColumnAt(int position, const Column& column) {
    if (!isPosition(position) || !Column::isValidId(column.GetId())) return 0;
    // The id may be new or the one already at this position, but not one held elsewhere. With the
    // ids 3 and 5 in the list, position 0 accepts 3 or 7 and refuses 5.
    const int holder = IndexOf(column.GetId());
    if (holder >= 0 && holder != position) return 0;
    *m_columns[position] = column;
    return 1;
}

int ColumnList::GetFormatAt(int position, FieldFormat& out) const {
    const Column* column = ColumnAt(position);
    if (!column) return 0;
    out = column->GetFieldFormat();
    return 1;
}

int ColumnList::GetIdAt(int position, int& id) const {
    const Column* column = ColumnAt(position);
    if (!column) return 0;
    id = column->GetId();
    return 1;
}

int ColumnList::isSkippedAt(int position) const {
    const Column* column = ColumnAt(position);
    return column ? column->isProtected() : 0;
}

int ColumnList::DeleteAt(int position) {
    if (!isPosition(position)) return 0;
    m_columns.erase(m_columns.begin() + position);
    return 1;
}

int ColumnList::SwapColumns(int first, int second) {
    if (!isPosition(first) || !isPosition(second)) return 0;
    // The owning pointers change places, not the columns, so a pointer to either column stays
    // valid.
    std::swap(m_columns[first], m_columns[second]);
    return 1;
}

// ---- by id ---------------------------------------------------------------------------------

Column* ColumnList::FindColumn(int id) {
    return ColumnAt(IndexOf(id));
}

const Column* ColumnList::FindColumn(int id) const {
    return ColumnAt(IndexOf(id));
}

// The likely position is a shortcut past the search: a wrong or out-of-range one costs time but
// does not change the result.
const Column* ColumnList::FindColumn(int id, int likelyPosition) const {
    const Column* column = ColumnAt(likelyPosition);
    return column && column->GetId() == id ? column : FindColumn(id);
}

int ColumnList::FindPosition(int id, int& position) const {
    const int index = IndexOf(id);
    if (index < 0) return 0;
    position = index;
    return 1;
}

int ColumnList::GetColumn(int id, Column& out) const {
    return GetColumnAt(IndexOf(id), out);
}

int ColumnList::GetFormat(int id, FieldFormat& out) const {
    return GetFormatAt(IndexOf(id), out);
}

// An unknown id sets decimals to 0, while GetFormat leaves its output untouched in that case.
int ColumnList::GetDecimals(int id, int& decimals) const {
    const Column* column = FindColumn(id);
    decimals = column ? column->GetFieldFormat().Decimals() : 0;
    return column ? 1 : 0;
}

int ColumnList::DeleteColumn(int id) {
    return DeleteAt(IndexOf(id));
}

int ColumnList::SetVisible(int id, int visible) {
    Column* column = FindColumn(id);
    if (!column) return 0;
    column->SetVisible(visible);
    return 1;
}

int ColumnList::ReplaceColumn(const Column& column) {
    Column* present = FindColumn(column.GetId());
    if (!present) return 0;
    *present = column;
    return 1;
}

int ColumnList::MoveColumn(int id, int position) {
    const int index = IndexOf(id);
    if (index < 0) return 0;
    std::unique_ptr<Column> moving = std::move(m_columns[index]);
    m_columns.erase(m_columns.begin() + index);
    // The position counts in the list without the moved column: in A B C D, moving A to 2 gives B
    // C A D. A negative position or one past the end moves the column to the end.
    const int to = position >= 0 && position < Count() ? position : Count();
    m_columns.insert(m_columns.begin() + to, std::move(moving));
    return 1;
}

// Names may occur more than once, so the first column in list order wins. The name has to be given
// in the normalised form of Column::SetName; on failure id is 0.
int ColumnList::FindId(const String& name, int& id) const {
    id = 0;
    for (const auto& column : m_columns) {
        if (column->Name().Compare(name) != 0) continue;
        id = column->GetId();
        return 1;
    }
    return 0;
}

// ---- adding --------------------------------------------------------------------------------

int ColumnList::InsertColumn(const Column& column, int position) {
    return CreateColumn(column, position) ? 1 : 0;
}

Column* ColumnList::CreateColumn(const Column& column, int position) {
    if (!isFreeValidId(column.GetId())) return nullptr;
    // Position 0 inserts at the front; -1, or a position at or past the end, appends.
    const int at = position >= 0 && position < Count() ? position : Count();
    return m_columns.insert(m_columns.begin() + at, std::make_unique<Column>(column))->get();
}

// A column already present takes over the settings but keeps its own name and format; an unknown
// one is appended as a full copy.
int ColumnList::SetColumn(const Column& column) {
    Column* present = FindColumn(column.GetId());
    if (!present) return InsertColumn(column, -1);
    present->CopySettings(column);
    return 1;
}

// The counterpart of SetColumn: a column already present takes the name and format and keeps its
// heading, widths and flags. A new one is added hidden.
int ColumnList::SetColumnAndFormat(const Column& column) {
    Column* present = FindColumn(column.GetId());
    if (present) {
        present->SetName(column.Name());
        present->SetFieldFormat(column.GetFieldFormat());
        return 1;
    }
    Column* added = CreateColumn(column, -1);
    if (!added) return 0;
    added->SetVisible(0);
    return 1;
}

// Gives the lowest unused user id, or -1, which is no valid id, when all are taken.
int ColumnList::FreeId() const {
    for (int id = kFirstUserId; id <= kLastUserId; ++id)
        if (IndexOf(id) < 0) return id;
    return -1;
}

int ColumnList::AddTemporaryColumn(int id, const FieldFormat& format) {
    if (id < kFirstTemporaryId || id > kLastTemporaryId) return 0;
    // Every temporary column gets the same name, so tell them apart by id; FindId would give the
    // first of them.
    return InsertColumn(Column("temp1", id, format, kTemporaryWidth), -1);
}

// ---- whole list ----------------------------------------------------------------------------

void ColumnList::ScaleWidths(long double factor) {
    // An unusable factor leaves the pixel widths as they are. Otherwise they are derived from the
    // stored width, not from the previous pixel width, so repeated scaling does not add up
    // rounding: a width of 400 with factor 8 gives 50 each time.
    if (!isUsableFactor(factor)) return;
    for (auto& column : m_columns)
        column->SetPixelWidth(DivideTruncated(column->Width(), factor));
}

void ColumnList::DeleteHiddenColumns() {
    std::erase_if(m_columns, [](const std::unique_ptr<Column>& column) { return !column->isVisible(); });
}

bool ColumnList::operator==(const ColumnList& o) const {
    if (m_name.Compare(o.m_name) != 0 || m_id != o.m_id || !(m_pageLayout == o.m_pageLayout)) return false;
    // The order of the columns counts, and lists of different length are unequal.
    return std::equal(m_columns.begin(), m_columns.end(), o.m_columns.begin(), o.m_columns.end(),
                      [](const auto& a, const auto& b) { return *a == *b; });
}

// ---- record group --------------------------------------------------------------------------

int ColumnList::Save(RecordFile& file) {
    return SaveGroup(file, kCode, [this](RecordFile& f) {
        TaggedText& record = f.RecordBuffer();
        record.Clear();
        (void)record.SetTag(NameTag, m_name);
        (void)record.SetTagNumber(IdTag, m_id);
        if (!f.WriteRecord(record, 1) || !m_pageLayout.Save(f)) return 0;
        for (auto& column : m_columns)
            if (!column->Save(f)) return 0;
        return 1;
    });
}

// A column whose id is invalid or already taken could not hold its cells apart from another's;
// it is read past and left out, and the rest of the list loads.
LoadStep ColumnList::LoadColumn(RecordFile& file) {
    auto column = std::make_unique<Column>();
    if (!column->Load(file)) return LoadStep::Fail;
    // Of two columns with the same id the first one loaded stays. A refused column is freed on
    // return, and the result is Stay in both cases, so it does not end the loading.
    if (isFreeValidId(column->GetId())) m_columns.push_back(std::move(column));
    return LoadStep::Stay;
}

int ColumnList::Load(RecordFile& file) {
    return LoadGroup(file, kCode, [this](RecordFile& f) {
        // Column groups are picked out first because they can occur many times; what is then left
        // besides record 1 goes to the page layout.
        if (f.Code() == Column::kCode) return LoadColumn(f);
        if (f.Code() != 1) return LoadNested(f, m_pageLayout);
        f.Payload().GetTag(NameTag, m_name);
        m_id = f.Payload().GetTagInt(IdTag);
        return LoadStep::Next;
    }, {1, PageLayout::kCode});
}
