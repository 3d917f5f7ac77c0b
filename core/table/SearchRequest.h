#pragma once
// One search or replace request, carried from the search dialog to the search commands and kept
// by the frame as the last search for "Search next". It also decides whether a cell text matches
// and what its replaced text is.
#include "core/table/CellPos.h"
#include "core/text/String.h"

class SearchRequest {
public:
    enum Mode { NoRequest = 0, FindMode = 1, ReplaceMode = 2, ChangeStepMode = 3 };

    SearchRequest() = default;
    SearchRequest(int tableId, const String& pattern, int replace);

    int isFind() const { return m_mode == FindMode; }
    int isReplace() const { return m_mode == ReplaceMode; }
    int isChange() const { return m_mode == ChangeStepMode; }
    void SetChangeStep() { m_mode = ChangeStepMode; }

    // Sets the pattern, in capitals when the ignore-case flag is already set: set the flags first.
    void SetPattern(const String& pattern);
    const String& Pattern() const { return m_pattern; }

    // 1 when the pattern occurs in text; in replace and change modes NewText then holds the text
    // with its first occurrence replaced.
    int Match(const String& text);

    void SetWholeWord(int on) { m_wholeWord = on ? 1 : 0; }
    int isWholeWord() const { return m_wholeWord; }
    void SetIgnoreCase(int on) { m_ignoreCase = on ? 1 : 0; }
    int isIgnoreCase() const { return m_ignoreCase; }
    void SetSelectedFieldOnly(int on) { m_selectedFieldOnly = on ? 1 : 0; }
    int isSelectedFieldOnly() const { return m_selectedFieldOnly; }
    void SetReplacement(const String& replacement) { m_replacement = replacement; }
    const String& Replacement() const { return m_replacement; }
    const String& FieldText() const { return m_fieldText; }
    const String& NewText() const { return m_newText; }
    void SetNewText(const String& text) { m_newText = text; }
    int TableId() const { return m_tableId; }

    // The searched range and the search positions, kept for the search commands.
    CellPos& RangeStart() { return m_positions[0]; }
    CellPos& RangeEnd() { return m_positions[1]; }
    CellPos& StartPosition() { return m_positions[2]; }
    CellPos& CurrentPosition() { return m_positions[3]; }

private:
    String m_pattern;
    String m_replacement;
    String m_fieldText;
    String m_newText;
    int m_wholeWord = 0;
    int m_ignoreCase = 0;
    int m_selectedFieldOnly = 0;
    int m_mode = NoRequest;
    int m_tableId = 0;
    CellPos m_positions[4] = {CellPos(0, 0), CellPos(0, 0), CellPos(0, 0), CellPos(0, 0)};
};
