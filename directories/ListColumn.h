#pragma once
// The list-column definition of a directory worksheet and the building of one list text from it.
//
// A definition is a tagged text whose tags 1, 2, 3 ... hold the entries in order; the first
// missing tag ends it, and a tagged text holds at most 254 tags, so a definition has at most 254
// entries (appending a 255th is refused). An entry is its code in decimal digits, followed, when
// it has a text, by ':' and the text (which may itself hold ':'):
//   1 to 999  a field: the column of that id;
//   1000      a separator always written at its place;
//   1010      a separator written only between something already written and a following
//             non-empty field.
//
// ListColumnPlan parses a definition once, so that building the texts of many lines walks
// prepared entries instead of parsing the texts again for each line.
#include "core/table/FieldFormat.h"
#include "core/text/String.h"
#include "core/text/TaggedText.h"

#include <string>
#include <vector>

class ColumnList;
class Line;

constexpr int kListColumnId = 51;
constexpr int kListColumnMaxEntries = TaggedText::kLastTag;
constexpr int kListFixedSeparator = 1000;
constexpr int kListConditionalSeparator = 1010;

// Consecutive entries from tag 1 on; 0 for an empty list.
int CountListColumnEntries(const TaggedText& list);
// Stores code[:text] under the tag after the last one; 0 when the list is full or the entry
// cannot be stored.
int AppendListColumnEntry(TaggedText& list, int code, const String& text);
// Removes the last entry; nothing for an empty list.
void RemoveLastListColumnEntry(TaggedText& list);
void ClearListColumn(TaggedText& list);

// One entry of a definition: its code (the leading number, 0 for none) and its text.
struct ListColumnEntry {
    int code = 0;
    std::string text;
};
std::vector<ListColumnEntry> ParseListColumn(const TaggedText& list);

// A definition prepared for a table view: each field entry carries the field format of its
// column; an entry naming no column of the view is an empty field.
class ListColumnPlan {
public:
    ListColumnPlan(const TaggedText& list, const ColumnList& view);
    // The list text of the line (empty when nothing was written).
    void Build(const Line& line, String& out) const;

private:
    struct Step {
        int code = 0;
        String text;        // separator text
        FieldFormat format; // a field's display conversion
    };
    std::vector<Step> m_steps;
};

// The preview of a definition: column names of the view, 1010 texts between '<' and '>', 1000
// texts bare; entries naming no column add nothing.
String ListColumnPreview(const TaggedText& list, const ColumnList& view);
