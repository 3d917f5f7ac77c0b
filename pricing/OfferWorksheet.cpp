#include "pricing/OfferWorksheet.h"

#include "core/table/ColumnList.h"
#include "core/table/FieldFormat.h"
#include "core/table/TableData.h"
#include "kit/base/StringTable.h"
#include "kit/gui/Event.h"
#include "pricing/ColumnSpec.h"
#include "resources/strings/StringIds.h"
#include "sheetview/SheetWindow.h"
#include "shell/MainWindow.h"
#include "shell/dialogs/RoundUpDialog.h"

#include <vector>

namespace {

using O = OfferWorksheet;
using S = ColumnSpec;

constexpr int kAmount = S::AmountDecimals;
constexpr unsigned kComputed = S::System | S::FixedProtection;

constexpr ColumnSpec kColumns[] = {
    {O::LevelField, kStrOfferLevel, FieldFormat::Text, 1, 0, 120, "", S::System | S::Capitals},
    {O::CodeField, kStrOfferCode, FieldFormat::Text, 80, 0, 130, "", S::System},
    {O::TextField, kStrOfferText, FieldFormat::Text, 1024, 0, 500, "", S::System | S::LineBreak},
    {O::UnitField, kStrOfferUnit, FieldFormat::Text, 10, 0, 150, "", S::System},
    {O::QuantityField, kStrOfferQuantity, FieldFormat::Number, 0, 4, 100, "0.00", S::System},
    {O::PriceField, kStrOfferPrice, FieldFormat::Amount, 0, 4, 120, "0.00", S::System},
    {O::GrossField, kStrOfferGrossTotal, FieldFormat::Amount, 0, kAmount, 200, "", kComputed | S::Hidden},
    {O::DiscountField, kStrOfferDiscount, FieldFormat::Number, 0, 4, 150, "0.00", S::System},
    {O::NetField, kStrOfferNetTotal, FieldFormat::Amount, 0, kAmount, 200, "", kComputed},
    {O::ConsumptionQuantityField, kStrOfferConsumptionQuantity, FieldFormat::Number, 0, 4, 100, "0.00", S::System | S::Hidden},
    {O::ConsumptionField, kStrOfferConsumptionTotal, FieldFormat::Amount, 0, kAmount, 200, "", kComputed | S::Hidden},
    {O::ConsumptionDifferenceField, kStrOfferConsumptionDifference, FieldFormat::Amount, 0, kAmount, 200, "", kComputed | S::Hidden},
    {O::CostField, kStrOfferCost, FieldFormat::Amount, 0, 4, 150, "0.00", S::System | S::Hidden},
    {O::CostTotalField, kStrOfferCostTotal, FieldFormat::Amount, 0, kAmount, 200, "", kComputed | S::Hidden},
    {O::CostDifferenceField, kStrOfferCostDifference, FieldFormat::Amount, 0, kAmount, 150, "", kComputed | S::Hidden},
};

// A view: view 1 with some columns hidden and others shown.
struct ViewChange {
    int id;
    int nameId;
    std::vector<int> hide;
    std::vector<int> show;
};

const ViewChange kViews[] = {
    {O::ReportView, kStrOfferReportView, {O::DiscountField},
     {O::ConsumptionQuantityField, O::ConsumptionField, O::ConsumptionDifferenceField}},
    {O::CostView, kStrOfferCostView, {O::DiscountField}, {O::CostField, O::CostTotalField, O::CostDifferenceField}},
    {O::PrintView, kStrOfferPrintView, {O::LevelField}, {}},
};

ColumnList MakeView(const ColumnList& offer, const ViewChange& change) {
    ColumnList view(offer);
    view.SetId(change.id);
    view.SetName(String(kit::ResourceString(change.nameId)), 1);
    for (const int id : change.hide)
        view.SetVisible(id, 0);
    for (const int id : change.show)
        view.SetVisible(id, 1);
    return view;
}

} // namespace

OfferWorksheet::OfferWorksheet(MainWindow* owner)
    : SingleTableWorksheet(owner, {{OfferGroup, OfferType, OfferVersion}, IconId, kStrOfferWorksheetTitle, MenuId,
                                   MenuTitle}) {
    SetHelpId(HelpTopic);
}

OfferWorksheet::~OfferWorksheet() = default;

void OfferWorksheet::DefineColumns(ColumnList& out, int amountDecimals) {
    BuildColumns(out, kStrOfferTableTitle, kColumns, amountDecimals);
}

std::unique_ptr<SheetWindow> OfferWorksheet::CreateMainTable() {
    std::unique_ptr<SheetWindow> window = NewMainWindow(kStrOfferTableTitle);
    TableData* table = window->GetTableData();
    ColumnList offer;
    DefineColumns(offer, AmountDecimals());
    offer.SetName(String(kit::ResourceString(kStrOfferTableTitle)), 1);
    (void)table->PutColumnSet(offer);
    for (const ViewChange& change : kViews)
        (void)table->PutColumnSet(MakeView(offer, change));
    table->AppendLine();
    window->SetShowsInfoPanel(1);
    table->SelectColumnSet(OfferView);
    return window;
}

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
    if (name != m_pricingFile) m_lookupFailed = 0;
    m_pricingFile = name;
}

void OfferWorksheet::SetPriceNumber(int number) {
    m_priceNumber = number < FirstPriceNumber ? FirstPriceNumber : number > LastPriceNumber ? LastPriceNumber : number;
}

int OfferWorksheet::MenuCommand(const MenuCommandEvt& event) {
    switch (event.GetItemID()) {
    case ComputeTotalsCommand:
        ComputeTotals();
        return 1;
    case RecomputeAllCommand:
        RecomputeAll();
        return 1;
    case ShowLevelsCommand:
        if (SheetCells* window = MainSheet()) SelectByLevel(window, LevelField, String());
        return 1;
    case RoundingCommand:
        (void)EditRounding();
        return 1;
    case AutoFormatCommand:
        AutoFormat();
        return 1;
    default:
        return Worksheet::MenuCommand(event);
    }
}

void OfferWorksheet::CellDoubleClicked(SheetCells* window, int line, int columnId) {
    if (!window || window->TableId() != MainTableId || columnId != LevelField) {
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
    SetPricingFile(offer->m_pricingFile);
    m_priceNumber = offer->m_priceNumber;
    return 1;
}
