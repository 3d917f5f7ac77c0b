/*
 * Keeps a list definition as numbered entries in a tagged text and turns it into the list text of
 * a line or into a preview. The editing functions find the end of the list by
 * CountListColumnEntries, so none of them stores a length. ParseListColumn splits the entries for
 * both readers. The plan looks up the field formats in its constructor, and Build then runs the
 * prepared steps for a line.
 */
#include "directories/ListColumn.h"

#include "core/table/ColumnList.h"
#include "core/table/Line.h"

int CountListColumnEntries(const TaggedText& list) {
    int count = 0;
    // The limit is tested first, so no tag beyond it is read. With tags 1, 2 and 4 filled the
    // count is 2: the gap at 3 hides tag 4.
    while (count < kListColumnMaxEntries && !list.TagView(count + 1).empty())
        ++count;
    return count;
}

int AppendListColumnEntry(TaggedText& list, int code, const String& text) {
    const int count = CountListColumnEntries(list);
    if (count >= kListColumnMaxEntries || code <= 0) return 0;
    String entry(std::to_string(code).c_str());
    // A bare code has no colon: field 5 is stored as "5", a fixed separator with the text "-" as
    // "1000:-".
    if (!text.isEmpty()) {
        entry += ":";
        entry += text;
    }
    return list.SetTag(count + 1, entry) == 0 ? 1 : 0;
}

void RemoveLastListColumnEntry(TaggedText& list) {
    const int count = CountListColumnEntries(list);
    if (count > 0) list.RemoveTag(count);
}

void ClearListColumn(TaggedText& list) {
    list.Clear();
}

std::vector<ListColumnEntry> ParseListColumn(const TaggedText& list) {
    std::vector<ListColumnEntry> entries;
    const int count = CountListColumnEntries(list);
    for (int tag = 1; tag <= count; ++tag) {
        const std::string_view view = list.TagView(tag);
        ListColumnEntry entry;
        String head;
        head.Assign(view.data(), static_cast<unsigned>(view.size()));
        // The whole entry is converted, text included, which relies on ToInt stopping at the first
        // character that is not a digit.
        entry.code = head.ToInt();
        const std::size_t colon = view.find(':');
        // The split is at the first colon, so "1000:a:b" keeps "a:b" as its text.
        if (colon != std::string_view::npos) entry.text = std::string(view.substr(colon + 1));
        entries.push_back(entry);
    }
    return entries;
}

ListColumnPlan::ListColumnPlan(const TaggedText& list, const ColumnList& view) {
    for (const ListColumnEntry& entry : ParseListColumn(list)) {
        Step step;
        step.code = entry.code;
        if (entry.code == kListFixedSeparator || entry.code == kListConditionalSeparator) {
            step.text = entry.text.c_str();
        } else if (!view.GetFormat(entry.code, step.format)) {
            // A field the view does not have is an empty field: it writes nothing and drops
            // a pending separator.
            step.code = 0;
        }
        m_steps.push_back(step);
    }
}

void ListColumnPlan::Build(const Line& line, String& out) const {
    out.Clear();
    const String* pending = nullptr;
    String value;
    for (const Step& step : m_steps) {
        if (step.code == kListConditionalSeparator) {
            // The pointer stays valid because m_steps does not change during Build. A second
            // conditional separator in a row replaces the first.
            pending = &step.text;
            continue;
        }
        if (step.code == kListFixedSeparator) {
            pending = nullptr;
            out += step.text;
            continue;
        }
        const std::string_view cell = step.code ? line.CellView(step.code) : std::string_view();
        if (!cell.empty()) {
            value.Assign(cell.data(), static_cast<unsigned>(cell.size()));
            step.format.DisplayText(value, String());
            // Nothing written yet means no separator, so an empty first field leaves no leading ";
            // ".
            if (!out.isEmpty() && pending) out += *pending;
            out += value;
        }
        // An empty field drops the separator too, otherwise it would appear before a later field
        // it does not belong to.
        pending = nullptr;
    }
}

String ListColumnPreview(const TaggedText& list, const ColumnList& view) {
    String preview;
    for (const ListColumnEntry& entry : ParseListColumn(list)) {
        if (entry.code == kListFixedSeparator) {
            preview += String(entry.text.c_str());
        } else if (entry.code == kListConditionalSeparator) {
            preview += "<";
            preview += String(entry.text.c_str());
            preview += ">";
        } else if (const Column* column = view.FindColumn(entry.code)) {
            preview += column->Name();
        }
    }
    return preview;
}
