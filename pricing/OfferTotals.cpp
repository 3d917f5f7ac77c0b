// The offer's totals: the level subtotals with the percentage lines filled on the way, the
// differences between consumption or cost and the net price, the recomputation of every line and
// the text styles of the level lines.
//
// A "%" line takes its percentage of the nearest line above it with a Net Total. Within one pass
// of the subtotals the lines above the current one no longer change, so the search remembers the
// last line with a Net Total and looks only at the lines after the previous search: a long run of
// lines without Net Total is read once per pass, not once per "%" line.
#include "pricing/LineFormulas.h"
#include "pricing/OfferWorksheet.h"

#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "sheetview/SheetWindow.h"
#include "sheetview/undo/UndoHistory.h"
#include "shell/MainWindow.h"
#include "shell/windows/ProgressWindow.h"

namespace {

// The text style of a level line: 14 points bold for level 1 down to 10 points bold for 5 to 10.
int LevelStyle(int level) {
    switch (level) {
    case 1:
        return 7;
    case 2:
        return 6;
    case 3:
        return 4;
    case 4:
        return 3;
    default:
        return level >= 5 && level <= 10 ? 1 : 0;
    }
}

} // namespace

int OfferWorksheet::NetLineAbove(int line) {
    // A line at or before the last search starts a new pass.
    if (line <= m_netSearchedTo) {
        m_netLine = -1;
        m_netSearchedTo = -1;
    }
    for (int above = line - 1; above > m_netSearchedTo; --above) {
        if (!Cell(above, NetField).isEmpty()) {
            m_netLine = above;
            break;
        }
    }
    m_netSearchedTo = line - 1;
    return m_netLine;
}

int OfferWorksheet::PrepareSubtotalLine(SheetCells* window, int line) {
    if (!window || window->TableId() != kMainTableId) return 1;
    const String level = Cell(line, LevelField);
    if (level.Length() != 1 || level.CharAt(0) != '%') return 1;
    const String percent = Cell(line, DiscountField);
    const int above = NetLineAbove(line);
    const LineFormulas formulas(m_rounding);
    for (const int column : {NetField, ConsumptionField, CostTotalField}) {
        const String amount = above >= 0 ? Cell(above, column) : String();
        Store(line, column, formulas.Percentage(percent, amount, Decimals(column)));
    }
    return 1;
}

void OfferWorksheet::ComputeTotals() {
    SheetCells* window = MainSheet();
    if (!window) return;
    const RepaintHold hold(window);
    m_netLine = -1;
    m_netSearchedTo = -1;
    TotalColumns totals{};
    totals[0].columnId = GrossField;
    totals[1].columnId = NetField;
    totals[2].columnId = ConsumptionField;
    totals[3].columnId = CostTotalField;
    (void)ComputeLevelSubtotals(window, LevelField, totals);
    ComputeDifferences();
    if (window->LineCount() > 0) window->CalcLineHeights(0, window->LineCount() - 1);
    window->RepaintCells();
}

void OfferWorksheet::ComputeDifferences() {
    SheetCells* window = MainSheet();
    if (!window) return;
    ProgressWindow progress(GetMainWindow(), window->LineCount());
    for (int line = 0; line < window->LineCount(); ++line) {
        const String net = Cell(line, NetField);
        Store(line, ConsumptionDifferenceField,
              LineFormulas::Difference(Cell(line, ConsumptionField), net, Decimals(ConsumptionDifferenceField)));
        Store(line, CostDifferenceField,
              LineFormulas::Difference(Cell(line, CostTotalField), net, Decimals(CostDifferenceField)));
        progress.Step();
    }
}

void OfferWorksheet::RecomputeAll() {
    SheetCells* window = MainSheet();
    if (!window) return;
    const RepaintHold hold(window);
    {
        ProgressWindow progress(GetMainWindow(), window->LineCount());
        for (int line = 0; line < window->LineCount(); ++line) {
            (void)OfferWorksheet::CellStored(window, line, PriceField);
            progress.Step();
        }
    }
    ComputeTotals();
}

void OfferWorksheet::AutoFormat() {
    SheetCells* window = MainSheet();
    if (!window) return;
    SheetWindow* grid = GridWindowOf(window);
    UndoHistory* undo = grid ? grid->GetUndoHistory() : nullptr;
    if (undo) undo->Push(UndoModifiedKind, grid, window->CursorPos(), 0, 0);
    {
        ProgressWindow progress(GetMainWindow(), window->LineCount());
        LineList& lines = window->Lines();
        for (int i = 0; i < lines.Count(); ++i) {
            Line& line = *lines.At(i);
            const int level = Cell(i, LevelField).ToInt();
            const int style = LevelStyle(level);
            progress.Step();
            if (level <= 0 || line.FontStyle() == style) continue;
            if (undo) undo->SaveLine(line, i);
            line.SetFontStyle(style);
        }
        progress.Hide();
    }
    if (undo) undo->CloseRecord();
    if (window->LineCount() > 0) window->CalcLineHeights(0, window->LineCount() - 1);
    window->Refresh();
}
