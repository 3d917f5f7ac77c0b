// Operations on a table as a whole: the key index, search with wrap-around, extraction and sort.
// None of them calls a store hook.
#include "core/table/TableData.h"

#include "core/sort/LineKeySort.h"
#include "core/sort/LineSort.h"
#include "core/text/ByteHash.h"
#include "resources/strings/StringIds.h"

#include <algorithm>
#include <vector>

// ---- key index -------------------------------------------------------------------------

int TableData::BuildKeyIndex(KeyIndex* index, int keyColumn, const String& duplicateMessage) const {
    if (!index) return 0;
    if (keyColumn == 0) {
        index->Clear();
        return 0;
    }
    index->MarkAllStale();
    index->Reserve(LineCount());
    // The keys go in batches: the keys of a batch are read and hashed, and their slots asked
    // for, before the first is refreshed, so that the lines' and the slots' memory is read for
    // many keys at once instead of one key after the other.
    constexpr int kBatch = 32;
    std::string_view keys[kBatch];
    std::uint32_t hashes[kBatch];
    for (int first = 0; first < LineCount(); first += kBatch) {
        const int count = std::min(kBatch, LineCount() - first);
        for (int i = 0; i < count; ++i) {
            if (first + kBatch + i < LineCount()) __builtin_prefetch(m_lines->At(first + kBatch + i));
            // The key is read in place; only a duplicate to report is copied into a text.
            keys[i] = m_lines->At(first + i)->CellView(keyColumn);
            hashes[i] = HashBytes(keys[i]);
            index->PrefetchSlot(hashes[i]);
        }
        for (int i = 0; i < count; ++i)
            if (!keys[i].empty() && !index->Refresh(keys[i], hashes[i], first + i))
                ReportDuplicateKey(keys[i], first + i, duplicateMessage);
    }
    index->RemoveStale();
    return 1;
}

void TableData::ReportDuplicateKey(std::string_view key, int line, const String& message) const {
    if (!message.Length() || !m_owner) return;
    String subject;
    subject.Assign(key.data(), static_cast<unsigned>(key.size()));
    m_owner->ReportMessage(subject, message, CellPos(line, -1));
}

int TableData::RefreshKeyIndex(int force) {
    return UpdateKeyIndex(force);
}

int TableData::UpdateKeyIndex(int force) const {
    if (!force && m_keyIndex && !m_keyIndexDirty) return 1;
    m_keyIndexDirty = 0;
    if (m_keyColumn == 0) return 1;
    if (!m_keyIndex) m_keyIndex = std::make_unique<KeyIndex>();
    return BuildKeyIndex(m_keyIndex.get(), m_keyColumn, String());
}

const KeyIndex* TableData::GetKeyIndex() const {
    if (m_keyColumn != 0) (void)UpdateKeyIndex(0);
    return m_keyIndex.get();
}

int TableData::FindLineByKey(const String& key) {
    if (m_keyColumn == 0) return -1;
    if (!m_keyIndex || m_keyIndexDirty) RefreshKeyIndex(0);
    return m_keyIndex ? m_keyIndex->Find(key) : -1;
}

// ---- search ----------------------------------------------------------------------------

int TableData::FindInRange(CellPos from, CellPos to, SearchRequest& request) const {
    String text;
    for (int line = from.GetLine() < 0 ? 0 : from.GetLine(); line <= to.GetLine() && line < LineCount();
         ++line) {
        if (!m_lines->At(line)->Contains(request)) continue;
        for (int position = from.GetColumn(); position <= to.GetColumn(); ++position) {
            if (!GetCellAt(line, position, text)) continue;
            if (!request.Match(text)) continue;
            request.CurrentPosition().Set(line, position);
            return 1;
        }
    }
    return 0;
}

int TableData::FindNext(SearchRequest& request, int noWrap) const {
    const CellPos a = request.RangeStart(), b = request.RangeEnd(), c = request.StartPosition();
    if (FindInRange(c, CellPos(c.GetLine(), b.GetColumn()), request)) return 1;
    if (FindInRange(CellPos(c.GetLine() + 1, a.GetColumn()), b, request)) return 1;
    if (noWrap) return 0;
    if (FindInRange(a, CellPos(c.GetLine() - 1, b.GetColumn()), request)) return 1;
    return FindInRange(CellPos(c.GetLine(), a.GetColumn()), c, request);
}

// ---- extraction and sort ---------------------------------------------------------------

int TableData::ExtractLines(const Criterion& criterion) {
    FieldFormat format;
    const int type = FieldFormatOf(criterion.ColumnId(), format) ? format.Type() : FieldFormat::Text;
    std::vector<bool> removed(static_cast<std::size_t>(LineCount()), false);
    String cell;
    // From the last line to the first, so that the owner hears of each line at its number.
    for (int r = LineCount() - 1; r >= 0; --r) {
        m_lines->GetCell(r, criterion.ColumnId(), cell);
        if (criterion.isSatisfiedBy(cell, type)) continue;
        if (m_owner) m_owner->LineDeleting(r);
        removed[static_cast<std::size_t>(r)] = true;
    }
    MarkLinesMoved();
    int index = 0;
    return m_lines->DeleteIf([&](const Line&) { return removed[static_cast<std::size_t>(index++)]; });
}

// The keys are taken once per line from the cells in place (LineKeySort); the order is the one
// of SortEntry::isOutOfOrder, which SortEntryList::ShellSort gives for the same keys.
int TableData::SortLines(const SortSpec& order) {
    int numeric[SortEntry::kKeyCount] = {};
    for (int k = 0; k < SortEntry::kKeyCount; ++k) {
        FieldFormat format;
        if (order.isKeyUsed(k) && FieldFormatOf(order.KeyColumn(k), format)) numeric[k] = format.isNonText();
    }
    const int n = LineCount();
    std::unique_ptr<BusyIndicator> progress = m_owner ? m_owner->StartProgress(n) : nullptr;
    LineKeySort sort(*m_lines, order, numeric);
    sort.MakeKeys(progress.get());
    std::vector<int> newOrder = SortedOrder(sort);
    if (progress) progress->ShowBusy(n);
    MarkLinesMoved();
    if (static_cast<int>(newOrder.size()) != n || !m_lines->Reorder(newOrder, progress.get())) {
        ReportText(String(), kStrSortFailed, CellPos(-1, -1));
        return 0;
    }
    if (progress) progress->Hide();
    return 1;
}

// The sort with the owner's counter, as SortEntryList::ShellSort shows it.
std::vector<int> TableData::SortedOrder(LineKeySort& sort) const {
    std::unique_ptr<BusyIndicator> counter = m_owner ? m_owner->StartCounter(3) : nullptr;
    if (counter) counter->ShowBusy(10);
    std::vector<int> sorted = sort.Order();
    if (counter) counter->Step();
    return sorted;
}
