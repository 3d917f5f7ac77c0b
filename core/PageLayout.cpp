/*
 * Holds the print settings of a page and moves them to and from a record group. The accessors
 * check each index before touching an array, so a wrong number reads as 0 or an empty text and is
 * ignored on writing. Save and Load use the same record numbers and the same order of fields, so a
 * change to one needs the same change in the other.
 */
#include "core/PageLayout.h"

#include "core/text/IntConversion.h"
#include "core/files/RecordFields.h"

namespace {

enum Record { ReservedRecord = 1, MarginsRecord = 2, FlagsRecord = 3, FirstTextRecord = 10 };

bool isIndex(int index, int count) { return index >= 0 && index < count; }

} // namespace

PageLayout::PageLayout() = default;

int PageLayout::Margin(int side) const { return isIndex(side, SideCount) ? m_margins[side] : 0; }

void PageLayout::SetMargin(int side, int value) {
    if (isIndex(side, SideCount)) m_margins[side] = value;
}

int PageLayout::isPrinted(int part) const { return isIndex(part, PrintPartCount) ? m_printed[part] : 0; }

void PageLayout::SetPrinted(int part, int on) {
    // Kept as 0 or 1, because operator== compares the flags as numbers.
    if (isIndex(part, PrintPartCount)) m_printed[part] = on ? 1 : 0;
}

const String& PageLayout::Text(int number) const {
    // The function returns a reference, so the empty text must outlive the call.
    static const String empty;
    // Texts are numbered from 1 and stored from 0: number 6 is m_texts[5], and number 0 gives
    // index -1, which is refused.
    return isIndex(number - 1, kTextCount) ? m_texts[number - 1] : empty;
}

void PageLayout::SetText(int number, const String& text) {
    if (isIndex(number - 1, kTextCount)) m_texts[number - 1] = text;
}

void PageLayout::ScaleMargins(long double horizontal, long double vertical) {
    // The result replaces the margin, so a second call scales again. With a factor of 3 a margin
    // of 100 becomes 33, and then 11.
    m_margins[LeftMargin] = DivideTruncated(m_margins[LeftMargin], horizontal);
    m_margins[RightMargin] = DivideTruncated(m_margins[RightMargin], horizontal);
    m_margins[TopMargin] = DivideTruncated(m_margins[TopMargin], vertical);
    m_margins[BottomMargin] = DivideTruncated(m_margins[BottomMargin], vertical);
}

bool PageLayout::operator==(const PageLayout& o) const {
    // The reserved numbers count too, so two layouts that print alike can still be unequal.
    for (int i = 0; i < kReservedCount; ++i)
        if (m_reserved[i] != o.m_reserved[i]) return false;
    for (int i = 0; i < SideCount; ++i)
        if (m_margins[i] != o.m_margins[i]) return false;
    for (int i = 0; i < PrintPartCount; ++i)
        if (m_printed[i] != o.m_printed[i]) return false;
    for (int i = 0; i < kTextCount; ++i)
        if (m_texts[i].Compare(o.m_texts[i]) != 0) return false;
    return true;
}

int PageLayout::Save(RecordFile& file) {
    return SaveGroup(file, kCode, [this](RecordFile& f) {
        const int* r = m_reserved;
        const int* m = m_margins;
        const int* p = m_printed;
        // The first record that cannot be written ends the group with 0, and the later ones are
        // not tried.
        if (!WriteNumberRecord(f, ReservedRecord, {r[0], r[1], r[2], r[3], r[4]})) return 0;
        if (!WriteNumberRecord(f, MarginsRecord, {m[0], m[1], m[2], m[3]})) return 0;
        // The flags are listed one by one, here and in Load, so a new print part must be added to
        // both lists.
        if (!WriteNumberRecord(f, FlagsRecord, {p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8]})) return 0;
        TaggedText& record = f.RecordBuffer();
        // Pair 0 puts m_texts[0] and m_texts[1] into record 10, and pair 2 puts m_texts[4] and
        // m_texts[5] into record 12.
        for (int pair = 0; pair < kTextCount / 2; ++pair) {
            record.Clear();
            // A header text is at most a String long; a pair of them may not fit, and the
            // second is then left out rather than the record.
            (void)record.SetTag(1, m_texts[2 * pair]);
            (void)record.SetTag(2, m_texts[2 * pair + 1]);
            if (!f.WriteRecord(record, FirstTextRecord + pair)) return 0;
        }
        return 1;
    });
}

int PageLayout::Load(RecordFile& file) {
    return LoadGroup(file, kCode, [this](RecordFile& f) {
        const TaggedText& record = f.Payload();
        int* r = m_reserved;
        int* m = m_margins;
        int* p = m_printed;
        const int code = f.Code();
        if (code == ReservedRecord) GetNumbers(record, 1, {&r[0], &r[1], &r[2], &r[3], &r[4]});
        if (code == MarginsRecord) GetNumbers(record, 1, {&m[0], &m[1], &m[2], &m[3]});
        if (code == FlagsRecord) {
            GetNumbers(record, 1, {&p[0], &p[1], &p[2], &p[3], &p[4], &p[5], &p[6], &p[7], &p[8]});
            // Any non-zero number from the file becomes 1, the form SetPrinted keeps.
            for (int& flag : m_printed) flag = flag ? 1 : 0;
        }
        // The range test keeps other records away from the texts: code 3 gives pair -7 and is
        // skipped, code 12 gives pair 2.
        const int pair = code - FirstTextRecord;
        if (pair >= 0 && pair < kTextCount / 2) {
            record.GetTag(1, m_texts[2 * pair]);
            record.GetTag(2, m_texts[2 * pair + 1]);
        }
        return LoadStep::Next;
    }, {ReservedRecord, MarginsRecord, FlagsRecord, FirstTextRecord, FirstTextRecord + 1, FirstTextRecord + 2});
}
