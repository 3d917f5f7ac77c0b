/*
 * Tests one text at a time against a stored pattern; Match keeps the original text and, outside
 * FindMode, builds the replaced text in a copy of it.
 */
#include "core/table/SearchRequest.h"

SearchRequest::SearchRequest(int tableId, const String& pattern, int replace)
    : m_pattern(pattern), m_mode(replace ? ReplaceMode : FindMode), m_tableId(tableId) {}

void SearchRequest::SetPattern(const String& pattern) {
    m_pattern = pattern;
    if (m_ignoreCase) m_pattern.ToUpper();
}

int SearchRequest::Match(const String& text) {
    m_fieldText = text;
    unsigned position = 0;
    if (!m_fieldText.Find(m_pattern, position, m_ignoreCase, m_wholeWord)) return 0;
    if (m_mode == FindMode) return 1;
    m_newText = m_fieldText;
    // A pattern of 3 characters found at 5 gives the span 5 to 8.
    const auto start = static_cast<int>(position);
    m_newText.ReplaceSpan(Selection(start, start + static_cast<int>(m_pattern.Length())), m_replacement);
    return 1;
}
