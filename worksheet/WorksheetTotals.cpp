// Group totals over a tree of code lines, and subtotals by level over a list.
//
// Group totals. A line with a code is a total line; a line whose group cell holds a code adds
// its total columns into the first line of that code. The lines get levels first, in passes: a
// line of level p - 1 with a group gives the total line it names level p, until a pass sets no
// level; then the levels are added from level 0 up, so that every total line is complete before
// it is added into the total above it. A pass that still sets a level after 99 passes means a
// loop in the groups: 3021, and the totals stay cleared.
//
// The levels are the temporary column 251 of the table. They belong to one computation only:
// column 251 is removed from every line before the passes (a level left by an earlier run, or
// kept in an older file, would start a line at the wrong level) and again at the end, also after
// a loop, so that no level is ever saved. The levels are kept beside the lines while the passes
// run and never pass the store hooks, so an application never sees column 251.
//
// Level subtotals. A line whose level cell is a whole number 1 to 10 is a subtotal line; it
// receives the sum of the item lines since the previous subtotal line of its level or above plus
// the subtotals of deeper levels in that stretch, through the store path.
#include "core/table/KeyIndex.h"
#include "core/table/TableData.h"
#include "core/table/TableOwner.h"
#include "kit/base/StringTable.h"
#include "resources/strings/StringIds.h"
#include "worksheet/SheetCells.h"
#include "worksheet/Worksheet.h"
#include "worksheet/WorksheetFrame.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kLevelColumn = ColumnList::kFirstTemporaryId;
constexpr int kMaxPasses = 99;
constexpr int kDeepestSubtotal = 10;

bool isUsed(const TotalColumn& total) {
    return total.columnId > 0;
}

// The level of a subtotal line: its cell read as a whole number 1 to 10, else 0 (an item line).
int SubtotalLevel(const Line& line, int levelColumn) {
    String text;
    line.GetCell(levelColumn, text);
    if (text.isEmpty()) return 0;
    const long double value = text.ToReal();
    if (value != std::floor(value) || value < 1 || value > kDeepestSubtotal) return 0;
    return static_cast<int>(value);
}

// The levels of the group tree and where each line's group leads.
struct GroupTree {
    std::vector<int> level;
    std::vector<int> totalLine; // the total line of the line's group, -1 for none
    int loop = 0;
    String lastGroup;
};

} // namespace

void Worksheet::ClearGroupTotals(SheetCells* window, int codeColumn, const TotalColumns& totals) {
    if (!window) return;
    LineList& lines = window->GetTableData()->Lines();
    for (int i = 0; i < lines.Count(); ++i) {
        Line& line = *lines.At(i);
        if (line.CellView(codeColumn).empty()) continue;
        for (const TotalColumn& total : totals)
            if (isUsed(total)) line.ClearCell(total.columnId);
    }
}

void Worksheet::AddToGroupTotal(SheetCells* window, const Line& line, Line& total,
                                const TotalColumns& totals) {
    if (!window) return;
    TableData& table = *window->GetTableData();
    String value;
    for (const TotalColumn& column : totals) {
        if (!isUsed(column)) continue;
        line.GetCell(column.columnId, value);
        if (!value.isEmpty()) table.SetCell(total, column.columnId, value, Line::AddOperation);
    }
}

namespace {

// The passes that give every line its level. 3122 once per line whose group names no code.
GroupTree AssignLevels(Worksheet& worksheet, SheetCells* window, const KeyIndex& codes, int groupColumn) {
    const LineList& lines = window->GetTableData()->Lines();
    const int count = lines.Count();
    GroupTree tree;
    tree.level.assign(count, 0);
    tree.totalLine.assign(count, -1);
    std::vector<char> looked(count, 0);
    String group;
    for (int pass = 1;; ++pass) {
        int set = 0;
        for (int i = 0; i < count; ++i) {
            if (tree.level[i] != pass - 1) continue;
            lines.At(i)->GetCell(groupColumn, group);
            if (group.isEmpty()) continue;
            const int found = looked[i] ? tree.totalLine[i] : codes.Find(group);
            if (found < 0 && !looked[i]) worksheet.AddMessage(window, group, kStrNoTotalLine, CellPos(i, -1));
            looked[i] = 1;
            tree.totalLine[i] = found;
            if (found < 0) continue;
            tree.level[found] = pass;
            tree.lastGroup = group;
            set = 1;
        }
        if (!set) return tree;
        if (pass == kMaxPasses) {
            tree.loop = 1;
            return tree;
        }
    }
}

} // namespace

void Worksheet::ComputeGroupTotals(SheetCells* window, int codeColumn, int groupColumn,
                                   const TotalColumns& totals) {
    if (!window || codeColumn <= 0 || groupColumn <= 0) return;
    TableData& table = *window->GetTableData();
    ClearGroupTotals(window, codeColumn, totals);
    table.Lines().ClearColumn(kLevelColumn);
    KeyIndex codes;
    table.BuildKeyIndex(&codes, codeColumn, String());
    const GroupTree tree = AssignLevels(*this, window, codes, groupColumn);
    if (tree.loop) {
        AddMessage(window, tree.lastGroup, kStrInfiniteRecursion, CellPos(-1, -1));
    } else {
        // The lines by level, each level in line order, deepest contributions first.
        int deepest = 0;
        for (int level : tree.level)
            deepest = std::max(deepest, level);
        std::vector<std::vector<int>> byLevel(static_cast<std::size_t>(deepest) + 1);
        for (int i = 0; i < static_cast<int>(tree.level.size()); ++i)
            if (tree.totalLine[i] >= 0) byLevel[static_cast<std::size_t>(tree.level[i])].push_back(i);
        LineList& lines = table.Lines();
        for (const std::vector<int>& level : byLevel)
            for (int i : level)
                AddToGroupTotal(window, *lines.At(i), *lines.At(tree.totalLine[i]), totals);
    }
    table.Lines().ClearColumn(kLevelColumn);
    window->Refresh();
}

int Worksheet::ComputeLevelSubtotals(SheetCells* window, int levelColumn, TotalColumns totals) {
    if (!window) return 0;
    TableData& table = *window->GetTableData();
    for (TotalColumn& total : totals)
        if (isUsed(total)) table.GetDecimals(total.columnId, total.decimals);
    // sums[c][0] the item lines, sums[c][k] the subtotals of level k not yet counted above.
    std::array<std::array<long double, kDeepestSubtotal + 1>, 15> sums{};
    const std::unique_ptr<BusyIndicator> progress = m_frame ? m_frame->NewProgress(table.LineCount()) : nullptr;
    int topLevelSeen = 0;
    String text;
    for (int r = 0; r < table.LineCount(); ++r) {
        if (!PrepareSubtotalLine(window, r)) return 0;
        const Line* line = table.Lines().At(r);
        const int level = line ? SubtotalLevel(*line, levelColumn) : 0;
        if (level == 1 && topLevelSeen++) AddMessage(window, kStrSecondTopSubtotal, CellPos(r, -1));
        for (std::size_t c = 0; c < totals.size(); ++c) {
            if (!isUsed(totals[c])) continue;
            std::array<long double, kDeepestSubtotal + 1>& sum = sums[c];
            if (level == 0) {
                table.GetCell(r, totals[c].columnId, text);
                sum[0] += text.ToReal();
                continue;
            }
            long double subtotal = sum[0];
            sum[0] = 0;
            for (int k = level + 1; k <= kDeepestSubtotal; ++k) {
                subtotal += sum[k];
                sum[k] = 0;
            }
            sum[level] += subtotal;
            text.SetNumber(subtotal, totals[c].decimals);
            window->SetCell(r, totals[c].columnId, text, Line::SetOperation);
        }
        if (progress) progress->Step();
    }
    return 1;
}
