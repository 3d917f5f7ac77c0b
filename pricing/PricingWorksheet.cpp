/*
 * Keeps a price list whose line values are products of stored cells and whose level lines carry
 * subtotals. A store of quantity, price or cost reaches CellStored, which recomputes the two
 * values of that line; subtotals wait for a menu command. RecomputeAll sends every line through
 * the same store path and then calls ComputeTotals. Saving and loading wrap the base data in the
 * worksheet's own record group.
 */
#include "pricing/PricingWorksheet.h"

#include "core/table/ColumnList.h"
#include "core/table/FieldFormat.h"
#include "core/table/TableData.h"
#include "kit/base/StringTable.h"
#include "kit/gui/Event.h"
#include "pricing/LineFormulas.h"
#include "resources/strings/StringIds.h"
#include "sheetview/SheetWindow.h"
#include "shell/MainWindow.h"
#include "shell/windows/ProgressWindow.h"
#include "worksheet/ColumnRows.h"

namespace {

using P = PricingWorksheet;

// The rows are not in id order: Unit (6) stands before Quantity (5), and Price (10) before Value
// (7). Code addresses cells by id, and PriceColumn relies on the five prices keeping the
// consecutive ids 10 to 14. Prices 2 to 5 start hidden.
constexpr ColumnRow kColumns[] = {
    {P::CodeField, kStrPricingCode, FieldFormat::Text, 40, 130, ColumnSystem | ColumnCapitals},
    {P::LevelField, kStrPricingLevel, FieldFormat::Text, 1, 130, ColumnSystem | ColumnCapitals, 0, "0", "9"},
    {P::GroupField, kStrPricingGroup, FieldFormat::Text, 80, 150, ColumnSystem | ColumnCapitals},
    {P::TextField, kStrPricingText, FieldFormat::Text, 1024, 500, ColumnSystem | ColumnLineBreak},
    {P::UnitField, kStrPricingUnit, FieldFormat::Text, 40, 120, ColumnSystem},
    {P::QuantityField, kStrPricingQuantity, FieldFormat::Number, 0, 100, ColumnSystem, 4, nullptr, nullptr, "0.00"},
    {P::PriceField, kStrPricingPrice, FieldFormat::Amount, 0, 150, ColumnOwnDecimals, 4},
    {P::ValueField, kStrPricingValue, FieldFormat::Amount, 0, 230, ColumnSystem | ColumnFixedProtection},
    {P::CostField, kStrPricingCost, FieldFormat::Amount, 0, 150, ColumnSystem | ColumnOwnDecimals, 4, nullptr, nullptr, "0.00"},
    {P::CostValueField, kStrPricingCostValue, FieldFormat::Amount, 0, 230, ColumnSystem | ColumnFixedProtection},
    {P::Price2Field, kStrPricingPrice2, FieldFormat::Amount, 0, 150, ColumnSystem | ColumnHidden | ColumnOwnDecimals, 4, nullptr, nullptr, "0.00"},
    {P::Price3Field, kStrPricingPrice3, FieldFormat::Amount, 0, 150, ColumnSystem | ColumnHidden | ColumnOwnDecimals, 4, nullptr, nullptr, "0.00"},
    {P::Price4Field, kStrPricingPrice4, FieldFormat::Amount, 0, 150, ColumnSystem | ColumnHidden | ColumnOwnDecimals, 4, nullptr, nullptr, "0.00"},
    {P::Price5Field, kStrPricingPrice5, FieldFormat::Amount, 0, 150, ColumnSystem | ColumnHidden | ColumnOwnDecimals, 4, nullptr, nullptr, "0.00"},
};

} // namespace

PricingWorksheet::PricingWorksheet(MainWindow* owner)
    : SingleTableWorksheet(owner, {{PricingGroup, PricingType, PricingVersion}, kIconId, kStrPricingWorksheetTitle,
                                   kMenuId, kMenuTitle}) {}

void PricingWorksheet::DefineColumns(ColumnList& out, int amountDecimals) {
    out = ColumnListOfRows(kStrPricingTableTitle, kColumns, amountDecimals);
}

std::unique_ptr<SheetWindow> PricingWorksheet::CreateMainTable() {
    std::unique_ptr<SheetWindow> window = NewMainWindow(kStrPricingTableTitle);
    TableData* table = window->GetTableData();
    table->SetKeyColumn(CodeField);
    ColumnList columns;
    DefineColumns(columns, AmountDecimals());
    (void)table->PutColumnSet(columns);
    table->AppendLine();
    table->SelectColumnSet(columns.GetId());
    return window;
}

void PricingWorksheet::ComputeLineValues(SheetCells* window, int line) {
    const LineFormulas formulas;
    String quantity;
    String price;
    String cost;
    window->GetCell(line, QuantityField, quantity);
    window->GetCell(line, PriceField, price);
    window->GetCell(line, CostField, cost);
    (void)window->SetCell(line, ValueField, formulas.Product(quantity, price, Decimals(ValueField)),
                          Line::SetOperation);
    (void)window->SetCell(line, CostValueField,
                          formulas.Product(quantity, cost, Decimals(CostValueField)),
                          Line::SetOperation);
}

int PricingWorksheet::CellStored(SheetCells* window, int line, int columnId) {
    // With automatic calculation off the store still succeeds with 1, but the values stay as they
    // were. This exit lies before Enter, so it owes no Leave.
    if (!window || !window->isAutoCalculate()) return 1;
    // A refused Enter returns at once without Leave. After a successful one the only way out is
    // the Leave at the end; an added return in between would leave the guard entered.
    if (!Enter(window, line, columnId, 0)) return 0;
    const bool trigger = columnId == QuantityField || columnId == CostField || columnId == PriceField;
    if (window->TableId() == kMainTableId && trigger) ComputeLineValues(window, line);
    return Leave();
}

void PricingWorksheet::ComputeTotals() {
    SheetCells* window = MainSheet();
    if (!window) return;
    // The braces give the entries not filled below their default values.
    TotalColumns totals{};
    totals[0].columnId = ValueField;
    totals[1].columnId = CostValueField;
    const RepaintHold hold(window);
    (void)ComputeLevelSubtotals(window, LevelField, totals);
    window->RepaintCells();
}

void PricingWorksheet::RecomputeAll() {
    SheetCells* window = MainSheet();
    if (!window) return;
    // This hold spans the line loop and the totals, so it outlives the shorter one that
    // ComputeTotals sets for itself.
    const RepaintHold hold(window);
    {
        ProgressWindow progress(GetMainWindow(), window->LineCount());
        // Quantity is one of the trigger columns, so one call per line renews both values. The
        // loop does not look at Level and also overwrites the values of level lines with their own
        // products, which is why ComputeTotals must follow it.
        for (int line = 0; line < window->LineCount(); ++line) {
            (void)PricingWorksheet::CellStored(window, line, QuantityField);
            progress.Step();
        }
    }
    ComputeTotals();
}

int PricingWorksheet::MenuCommand(const MenuCommandEvt& event) {
    switch (event.GetItemID()) {
    case kComputeTotalsCommand:
        ComputeTotals();
        return 1;
    case kRecomputeAllCommand:
        RecomputeAll();
        return 1;
    default:
        return Worksheet::MenuCommand(event);
    }
}

int PricingWorksheet::Save(RecordFile& file) {
    return SaveGroup(file, RecordCode(), [this](RecordFile& f) -> int {
        // The base data goes first, and a failure there ends the group before the settings record
        // is written.
        if (!SaveData(f)) return 0;
        return f.WriteRecord(TaggedText(), kSettingsRecord);
    });
}

int PricingWorksheet::Load(RecordFile& file) {
    // A record with another code is not this worksheet's: the answer is 1 with nothing read.
    if (file.Code() != RecordCode()) return 1;
    const int read = LoadGroup(file, RecordCode(), [this](RecordFile& f) {
        // Records other than the base data, the empty settings record among them, are passed over
        // with Next. Stay follows LoadData, which has read its group itself.
        if (f.Code() != kBaseDataCode) return LoadStep::Next;
        return LoadData(f) ? LoadStep::Stay : LoadStep::Fail;
    });
    if (!read) return 0;
    return FinishLoad();
}
