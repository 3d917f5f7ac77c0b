// The selections window (table 1000): the lines of a table that hold a value, or that lie up to a
// level, copied into a derived window that remembers where each line came from, so that a double
// click on its line header goes back to the source line.
//
// Selecting inside the selections window itself filters its lines in place, so selections nest,
// and so does the title: "Selections(Selections(Accounts))".
#include "core/table/TableData.h"
#include "core/table/TableOwner.h"
#include "kit/base/StringTable.h"
#include "resources/help/HelpIds.h"
#include "resources/strings/StringIds.h"
#include "sheetview/SheetWindow.h"
#include "sheetview/dialogs/ValueDialog.h"
#include "worksheet/Worksheet.h"
#include "worksheet/WorksheetFrame.h"

#include <cmath>
#include <functional>
#include <memory>

namespace {

using LineTest = std::function<bool(const Line&)>;

bool isAllLines(const String& value) {
    return value.View() == "*";
}

// The value to select by; 0 when the prompt was cancelled.
int AskSelectionValue(Window* parent, String& value) {
    ValueDialog dialog(parent, String(kit::ResourceString(kStrMatchingValuePrompt)));
    dialog.SetHelpId(kHelpMatchingValue);
    dialog.Show();
    if (dialog.Result() != 1) return 0;
    value = dialog.Value();
    return 1;
}

// A typed value in the column's stored form, as a cell takes it when typed: a date typed as it is
// shown matches the stored date.
String TypedValueOf(const TableData& table, int columnId, const String& typed) {
    FieldFormat format;
    if (isAllLines(typed) || !table.GetFieldFormat(columnId, format)) return typed;
    return format.ComparisonValue(typed);
}

// Whether the cell is a whole number from 1 to the level.
bool isWithinLevel(const Line& line, int columnId, int level) {
    String text;
    line.GetCell(columnId, text);
    if (text.isEmpty()) return false;
    const long double value = text.ToReal();
    return value == std::floor(value) && value >= 1 && value <= level;
}

// A progress window of the frame over a pass; null without frame.
std::unique_ptr<BusyIndicator> NewProgress(WorksheetFrame* frame, int total) {
    return frame ? frame->NewProgress(total) : nullptr;
}

// Copies of the source lines that pass the test, each knowing its source line, unprotected.
void CopyMatchingLines(WorksheetFrame* frame, const LineList& source, LineList& target, const LineTest& passes) {
    const std::unique_ptr<BusyIndicator> progress = NewProgress(frame, source.Count());
    for (int i = 0; i < source.Count(); ++i) {
        const Line& line = *source.At(i);
        if (progress) progress->Step();
        if (!passes(line)) continue;
        auto copy = std::make_unique<Line>(line, 0);
        copy->SetProtection(Line::Free);
        copy->SetSourceLine(i);
        target.Append(std::move(copy));
    }
}

// Titles, refreshes, unprotects and shows the selections window.
void ShowSelections(SheetWindow* selections, const String& sourceTitle) {
    String title(kit::ResourceString(kStrSelectionsTitle));
    title += String("(");
    title += sourceTitle;
    title += String(")");
    selections->SetTitle(title);
    selections->Refresh();
    selections->GetTableData()->SetProtected(0);
    selections->ShowSheet(ShowNormal);
}

} // namespace

void Worksheet::SelectByValue(SheetCells* cells, int columnId, String value) {
    SheetWindow* window = GridWindowOf(cells);
    if (!window || columnId <= 0) return;
    if (value.isEmpty()) {
        if (!AskSelectionValue(DialogParent(), value)) return;
        value = TypedValueOf(*window->GetTableData(), columnId, value);
    }
    const bool all = isAllLines(value);
    const LineTest matches = [&](const Line& line) {
        String cell;
        line.GetCell(columnId, cell);
        return all || cell == value;
    };
    if (window->TableId() == kSelectionsTableId) {
        const String title = window->Title();
        if (!all) {
            const std::unique_ptr<BusyIndicator> progress = NewProgress(m_frame, window->LineCount());
            window->GetTableData()->Lines().DeleteIf([&](const Line& line) {
                if (progress) progress->Step();
                return !matches(line);
            });
        }
        ShowSelections(window, title);
        return;
    }
    SheetWindow* source = FindGridWindow(window->TableId());
    SheetWindow* selections = source ? OpenDerivedWindow(kSelectionsTableId, source->TableId()) : nullptr;
    if (!selections) return;
    CopyMatchingLines(m_frame, source->GetTableData()->Lines(), selections->GetTableData()->Lines(), matches);
    ShowSelections(selections, window->Title());
}

void Worksheet::SelectByLevel(SheetCells* cells, int columnId, String value) {
    SheetWindow* window = GridWindowOf(cells);
    if (!window || columnId <= 0) return;
    if (value.isEmpty() && !AskSelectionValue(DialogParent(), value)) return;
    const int level = value.ToInt();
    SheetWindow* source = FindGridWindow(window->TableId());
    SheetWindow* selections = source ? OpenDerivedWindow(kSelectionsTableId, source->TableId()) : nullptr;
    if (!selections) return;
    CopyMatchingLines(m_frame, source->GetTableData()->Lines(), selections->GetTableData()->Lines(),
                      [&](const Line& line) { return level <= 0 || isWithinLevel(line, columnId, level); });
    ShowSelections(selections, window->Title());
}

void Worksheet::GoToSourceLine(SheetCells* cells, int line) {
    SheetWindow* window = GridWindowOf(cells);
    if (!window || window->SourceTableId() == 0) return;
    SheetWindow* source = FindGridWindow(window->SourceTableId());
    const Line* derived = window->GetTableData()->Lines().At(line);
    if (!source || !derived) return;
    const int sourceLine = derived->SourceLine();
    if (sourceLine < 0 || sourceLine >= source->LineCount()) return;
    source->GoToCell(sourceLine, 0);
    source->ShowSheet(ShowNormal);
}
