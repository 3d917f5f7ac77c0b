/*
 * Holds an application's parameters in two arrays that run parallel to its rows, so one index
 * serves the row, its text and its flag. Access by field goes through IndexOf, while Record and
 * TakeRecord walk the rows by tag. The rows are only referred to, not copied, and must outlive the
 * set.
 */
#include "accounting/base/ParameterSet.h"

namespace {

// Text returns a reference, so the answer for an unknown field needs an object that outlives the
// call.
const String kNoText;

} // namespace

ParameterSet::ParameterSet(std::span<const ParameterRow> rows)
    : m_rows(rows), m_texts(rows.size()), m_flags(rows.size(), 0) {}

int ParameterSet::IndexOf(int field) const {
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].field == field) return static_cast<int>(i);
    return -1;
}

const String& ParameterSet::Text(int field) const {
    const int index = IndexOf(field);
    return index < 0 ? kNoText : m_texts[index];
}

int ParameterSet::Flag(int field) const {
    const int index = IndexOf(field);
    return index < 0 ? 0 : m_flags[index];
}

void ParameterSet::SetText(int field, const String& text) {
    const int index = IndexOf(field);
    if (index >= 0) m_texts[index] = text;
}

// Kept as 0 or 1, so that PostingsDiffer does not see a change between 1 and 2.
void ParameterSet::SetFlag(int field, int on) {
    const int index = IndexOf(field);
    if (index >= 0) m_flags[index] = on ? 1 : 0;
}

TaggedText ParameterSet::Record() const {
    TaggedText record;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].form == ParameterText && !m_texts[i].isEmpty()) (void)record.SetTag(m_rows[i].tag, m_texts[i]);
        if (m_rows[i].form == ParameterFlag && m_flags[i]) (void)record.SetTagNumber(m_rows[i].tag, 1);
    }
    return record;
}

void ParameterSet::TakeRecord(const TaggedText& record) {
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        // A new text for each row, so that an absent tag cannot take over the value of the row
        // before.
        String text;
        record.GetTag(m_rows[i].tag, text);
        if (m_rows[i].form == ParameterText) m_texts[i] = text;
        if (m_rows[i].form == ParameterFlag) m_flags[i] = text.ToReal() != 0 ? 1 : 0;
    }
}

// The other set's values are found by field, not by index, so its rows may stand in another order.
int ParameterSet::PostingsDiffer(const ParameterSet& other) const {
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (!m_rows[i].postingsRead) continue;
        if (m_texts[i] != other.Text(m_rows[i].field) || m_flags[i] != other.Flag(m_rows[i].field)) return 1;
    }
    return 0;
}
