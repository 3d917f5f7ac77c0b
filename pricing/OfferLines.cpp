// The offer's line formulas: what a store of one cell recomputes in its line.
//
// A level line (a non-empty Level) carries no values of its own: a store of its Level, Qt.,
// Price or Discount % that finds values reports it and empties GrossTotal (and through it the
// Net Total); the values themselves stay. An article line computes, by the column stored:
// GrossTotal from Qt. and Price, Net Total from GrossTotal and Discount %, Tot.Cons. from
// Qt.Cons., Price and Discount %, Tot.Cost from Qt. and Cost. Each computed cell is stored
// through the window, so its own hook runs nested; only GrossTotal triggers a further formula.
#include "pricing/LineFormulas.h"
#include "pricing/OfferWorksheet.h"

#include "core/table/TableData.h"
#include "resources/strings/StringIds.h"
#include "sheetview/SheetWindow.h"
#include "shell/MainWindow.h"

namespace {


bool isPercentage(const String& level) {
    return level.Length() == 1 && level.CharAt(0) == '%';
}

bool isLevelDigit(const String& level) {
    return level.Length() == 1 && level.CharAt(0) >= '1' && level.CharAt(0) <= '9';
}

} // namespace

String OfferWorksheet::Cell(int line, int columnId) const {
    String text;
    if (SheetCells* window = MainSheet()) window->GetCell(line, columnId, text);
    return text;
}

void OfferWorksheet::Store(int line, int columnId, const String& text) {
    if (SheetCells* window = MainSheet()) (void)window->SetCell(line, columnId, text, Line::SetOperation);
}

int OfferWorksheet::ValidateInput(SheetCells* window, int columnId, String& text) {
    if (!window || window->TableId() != kMainTableId || columnId != LevelField) return 1;
    if (text.isEmpty() || isPercentage(text) || isLevelDigit(text)) return 1;
    AddMessage(window, text, kStrInvalidLevel, CellPos(-1, -1));
    return 1;
}

int OfferWorksheet::CellStored(SheetCells* window, int line, int columnId) {
    if (!window || !window->isAutoCalculate()) return 1;
    if (!Enter(window, line, columnId, 0)) return 0;
    if (window->TableId() == kMainTableId) ComputeLine(line, columnId);
    return Leave();
}

int OfferWorksheet::CheckLevelLine(SheetCells* window, int line, int columnId, const String& level) {
    const bool checked = columnId == LevelField || columnId == QuantityField || columnId == PriceField ||
                         columnId == DiscountField;
    if (!checked) return 0;
    const bool hasValues = !Cell(line, QuantityField).isEmpty() || !Cell(line, PriceField).isEmpty() ||
                           (!isPercentage(level) && !Cell(line, DiscountField).isEmpty());
    if (hasValues) {
        AddMessage(window, level, kStrLevelWithValues, CellPos(line, -1));
        Store(line, GrossField, String());
    }
    return 1;
}

void OfferWorksheet::ComputeLine(int line, int columnId) {
    SheetCells* window = MainSheet();
    if (!window) return;
    const String level = Cell(line, LevelField);
    if (!level.isEmpty() && CheckLevelLine(window, line, columnId, level)) return;
    // A cleared level: the line is an article again and computes as after a store of its Qt.
    if (level.isEmpty() && columnId == LevelField) (void)OfferWorksheet::CellStored(window, line, QuantityField);
    ComputeAmounts(line, columnId);
}

void OfferWorksheet::ComputeAmounts(int line, int c) {
    const LineFormulas formulas(m_rounding);
    if (c == QuantityField || c == PriceField)
        Store(line, GrossField, formulas.Product(Cell(line, PriceField), Cell(line, QuantityField), Decimals(GrossField)));
    if (c == GrossField || c == DiscountField)
        Store(line, NetField, formulas.Net(Cell(line, GrossField), Cell(line, DiscountField), Decimals(NetField)));
    if (c == ConsumptionQuantityField || c == PriceField || c == DiscountField)
        Store(line, ConsumptionField,
              formulas.Consumption(Cell(line, ConsumptionQuantityField), Cell(line, PriceField),
                                   Cell(line, DiscountField), Decimals(ConsumptionField)));
    if (c == QuantityField || c == PriceField || c == CostField)
        Store(line, CostTotalField,
              formulas.Product(Cell(line, CostField), Cell(line, QuantityField), Decimals(CostTotalField)));
}
