/*
 * Builds the offer's table with its views, and turns menu commands and level double-clicks into
 * calls on its calculation and selection methods. The column rows feed everything shown:
 * DefineColumns makes the full column set from them, and CreateMainTable derives the further views
 * from that set. The worksheet also holds the rounding and the price list choice, which
 * CopyBasicData takes over from another offer.
 */
#include "pricing/OfferWorksheet.h"

#include "core/table/ColumnList.h"
#include "core/table/FieldFormat.h"
#include "core/table/TableData.h"
#include "kit/base/StringTable.h"
#include "kit/gui/Event.h"
#include "resources/strings/StringIds.h"
#include "sheetview/SheetWindow.h"
#include "shell/MainWindow.h"
#include "shell/dialogs/RoundUpDialog.h"
#include "worksheet/ColumnRows.h"

namespace {

using O = OfferWorksheet;

constexpr unsigned kComputed = ColumnSystem | ColumnFixedProtection;

// The rows stand in id order, 1 to 15. Rows built on kComputed hold calculated amounts. Columns
// with ColumnHidden stay out of the offer view, and the views below bring some of them in.
constexpr ColumnRow kColumns[] = {
    {O::LevelField, kStrOfferLevel, FieldFormat::Text, 1, 120, ColumnSystem | ColumnCapitals},
    {O::CodeField, kStrOfferCode, FieldFormat::Text, 80, 130, ColumnSystem},
    {O::TextField, kStrOfferText, FieldFormat::Text, 1024, 500, ColumnSystem | ColumnLineBreak},
    {O::UnitField, kStrOfferUnit, FieldFormat::Text, 10, 150, ColumnSystem},
    {O::QuantityField, kStrOfferQuantity, FieldFormat::Number, 0, 100, ColumnSystem, 4, nullptr, nullptr, "0.00"},
    {O::PriceField, kStrOfferPrice, FieldFormat::Amount, 0, 120, ColumnSystem | ColumnOwnDecimals, 4, nullptr, nullptr, "0.00"},
    {O::GrossField, kStrOfferGrossTotal, FieldFormat::Amount, 0, 200, kComputed | ColumnHidden},
    {O::DiscountField, kStrOfferDiscount, FieldFormat::Number, 0, 150, ColumnSystem, 4, nullptr, nullptr, "0.00"},
    {O::NetField, kStrOfferNetTotal, FieldFormat::Amount, 0, 200, kComputed},
    {O::ConsumptionQuantityField, kStrOfferConsumptionQuantity, FieldFormat::Number, 0, 100, ColumnSystem | ColumnHidden, 4, nullptr, nullptr, "0.00"},
    {O::ConsumptionField, kStrOfferConsumptionTotal, FieldFormat::Amount, 0, 200, kComputed | ColumnHidden},
    {O::ConsumptionDifferenceField, kStrOfferConsumptionDifference, FieldFormat::Amount, 0, 200, kComputed | ColumnHidden},
    {O::CostField, kStrOfferCost, FieldFormat::Amount, 0, 150, ColumnSystem | ColumnHidden | ColumnOwnDecimals, 4, nullptr, nullptr, "0.00"},
    {O::CostTotalField, kStrOfferCostTotal, FieldFormat::Amount, 0, 200, kComputed | ColumnHidden},
    {O::CostDifferenceField, kStrOfferCostDifference, FieldFormat::Amount, 0, 150, kComputed | ColumnHidden},
};

// Each view is a difference against the full column set: the first list names columns visible
// there, the second columns flagged ColumnHidden there. The cost view, for example, trades
// Discount for the three cost columns, and the print view only drops Level.
const ViewRow kViews[] = {
    {O::kReportView, kStrOfferReportView, {O::DiscountField},
     {O::ConsumptionQuantityField, O::ConsumptionField, O::ConsumptionDifferenceField}},
    {O::kCostView, kStrOfferCostView, {O::DiscountField}, {O::CostField, O::CostTotalField, O::CostDifferenceField}},
    {O::kPrintView, kStrOfferPrintView, {O::LevelField}, {}},
};

} // namespace

OfferWorksheet::OfferWorksheet(MainWindow* owner)
    : SingleTableWorksheet(owner, {{OfferGroup, OfferType, OfferVersion}, kIconId, kStrOfferWorksheetTitle, kMenuId,
                                   kMenuTitle}) {
    SetHelpId(kHelpTopic);
}

OfferWorksheet::~OfferWorksheet() = default;

void OfferWorksheet::DefineColumns(ColumnList& out, int amountDecimals) {
    out = ColumnListOfRows(kStrOfferTableTitle, kColumns, amountDecimals);
}

// The offer set must be complete, with its name and id 1, before the loop, because ViewOfRow
// derives views 2 to 4 from it. That id is also what SelectColumnSet finds as kOfferView at the
// end.
std::unique_ptr<SheetWindow> OfferWorksheet::CreateMainTable() {
    std::unique_ptr<SheetWindow> window = NewMainWindow(kStrOfferTableTitle);
    TableData* table = window->GetTableData();
    ColumnList offer;
    DefineColumns(offer, AmountDecimals());
    offer.SetName(String(kit::ResourceString(kStrOfferTableTitle)), 1);
    (void)table->PutColumnSet(offer);
    for (const ViewRow& view : kViews)
        (void)table->PutColumnSet(ViewOfRow(offer, view));
    table->AppendLine();
    window->SetShowsInfoPanel(1);
    table->SelectColumnSet(kOfferView);
    return window;
}

// Answers 1 for every line without asking the base class, so base handling of a deletion does not
// run for an offer.
int OfferWorksheet::LineDeleting(SheetCells*, int) {
    return 1;
}

int OfferWorksheet::CellReplacing(SheetCells*, int, int) {
    return 1;
}

int OfferWorksheet::ExtraHeadingLines(int) {
    return 0;
}

int OfferWorksheet::PageStarting(SheetPrinter*, int) {
    return 1;
}

void OfferWorksheet::SetPricingFile(const String& name) {
    // The comparison has to precede the assignment. Setting the same name again keeps a failed
    // lookup remembered, so it is not reported a second time; a different name allows a fresh
    // attempt.
    if (name != m_pricingFile) m_lookupFailed = 0;
    m_pricingFile = name;
}

void OfferWorksheet::SetPriceNumber(int number) {
    // Out of range numbers move to the nearer end: 0 becomes 1 and 7 becomes 5.
    // PricingWorksheet::PriceColumn then maps the result to a column from 10 to 14.
    m_priceNumber = number < kFirstPriceNumber ? kFirstPriceNumber : number > kLastPriceNumber ? kLastPriceNumber : number;
}

int OfferWorksheet::MenuCommand(const MenuCommandEvt& event) {
    switch (event.GetItemID()) {
    case kComputeTotalsCommand:
        ComputeTotals();
        return 1;
    case kRecomputeAllCommand:
        RecomputeAll();
        return 1;
    case kShowLevelsCommand:
        // The command passes an empty level, where a double-click passes the level of its line.
        // Without table 100 it still counts as handled.
        if (SheetCells* window = MainSheet()) SelectByLevel(window, LevelField, String());
        return 1;
    case kRoundingCommand:
        (void)EditRounding();
        return 1;
    case kAutoFormatCommand:
        AutoFormat();
        return 1;
    default:
        return Worksheet::MenuCommand(event);
    }
}

void OfferWorksheet::CellDoubleClicked(SheetCells* window, int line, int columnId) {
    // The null test comes first so that TableId is not called on a missing window. Everything but
    // the Level column of table 100 goes to the base class.
    if (!window || window->TableId() != kMainTableId || columnId != LevelField) {
        Worksheet::CellDoubleClicked(window, line, columnId);
        return;
    }
    String level;
    window->GetCell(line, LevelField, level);
    SelectByLevel(window, LevelField, level);
}

int OfferWorksheet::EditRounding() {
    RoundUpDialog dialog(GetMainWindow(), m_rounding);
    dialog.Show();
    // Any result other than 1 leaves both the rounding and the modified flag untouched. After an
    // accepted change the amounts in the table are not recomputed here; the message advises the
    // user to do so.
    if (dialog.Result() != 1) return 0;
    SetModified(1);
    m_rounding = dialog.Rounding();
    AddMessage(nullptr, kStrGlobalRebuildAdvice, CellPos(-1, -1));
    return 1;
}

int OfferWorksheet::CopyBasicData(Worksheet& other) {
    if (!Worksheet::CopyBasicData(other)) return 0;
    const auto* offer = dynamic_cast<const OfferWorksheet*>(&other);
    if (!offer) return 0;
    m_rounding = offer->m_rounding;
    // Goes through the setter so that a changed file name also clears a remembered lookup failure.
    SetPricingFile(offer->m_pricingFile);
    m_priceNumber = offer->m_priceNumber;
    return 1;
}
