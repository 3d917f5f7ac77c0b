// The pricing's and the offer's rules without a frame: table 100 is a double of the applications'
// door, the hooks run through its real store path and the messages stay in the worksheet.
#include "../core/ServicesFixture.h"

#include "core/table/ColumnList.h"
#include "kit/base/StringTable.h"
#include "pricing/OfferWorksheet.h"
#include "pricing/PricingWorksheet.h"
#include "resources/strings/StringIds.h"
#include "tests/workbench/support/SheetCellsDouble.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using O = OfferWorksheet;
using P = PricingWorksheet;
using Cells = std::vector<std::pair<int, const char*>>;

// A test makes a worksheet without a frame, binds a table to it with TableOf, enters cells with
// Type, and then reads results with Cell and reports with Kept. ComputeTotals is called on the
// worksheet itself, since there is no frame to send a command through.
class RulesOnDoubleTest : public ServicesTest {
protected:
    // Takes the columns from the worksheet's own DefineColumns, so the rules meet the real column
    // ids. The tests declare the worksheet before the table, which makes the table, bound to it by
    // reference, go first.
    template <class T> std::unique_ptr<SheetCellsDouble> TableOf(T& worksheet) {
        ColumnList columns;
        T::DefineColumns(columns, 2);
        return std::make_unique<SheetCellsDouble>(worksheet, T::kMainTableId, columns);
    }
    static void Type(SheetCells& table, int line, const Cells& cells) {
        while (table.LineCount() <= line)
            ASSERT_NE(table.AppendLine(), 0);
        // Stores in the given order and drops the result, as the tests judge by the cells and the
        // kept messages.
        for (const auto& [id, text] : cells)
            (void)table.SetCell(line, id, String(text), SheetCells::kOperationSet);
    }
    static std::string Cell(const SheetCells& table, int line, int columnId) {
        String text;
        table.GetCell(line, columnId, text);
        return TextBytes(text);
    }
    // Counts messages that contain the text, so words around it do no harm. A message counts once
    // however often the text occurs in it.
    static int Kept(const Worksheet& worksheet, int textId) {
        int count = 0;
        for (const String& message : worksheet.KeptMessages())
            count += std::string(message.View()).find(kit::ResourceString(textId)) != std::string::npos;
        return count;
    }
};

TEST_F(RulesOnDoubleTest, PricingValuesAndLevelSubtotals) {
    PricingWorksheet pricing(nullptr);
    const auto table = TableOf(pricing);
    Type(*table, 0, {{P::QuantityField, "3"}, {P::PriceField, "2.5"}, {P::CostField, "2"}});
    Type(*table, 1, {{P::QuantityField, "1"}, {P::PriceField, "5"}});
    Type(*table, 2, {{P::LevelField, "2"}});
    Type(*table, 3, {{P::QuantityField, "1"}, {P::PriceField, "1"}, {P::Price2Field, "7"}});
    Type(*table, 4, {{P::LevelField, "1"}});
    // A second level 1 line with no item since the first: its value stays empty, but it is still
    // reported.
    Type(*table, 5, {{P::LevelField, "1"}});
    EXPECT_EQ(Cell(*table, 0, P::ValueField), "7.50");
    EXPECT_EQ(Cell(*table, 0, P::CostValueField), "6.00");
    EXPECT_EQ(Cell(*table, 3, P::ValueField), "1.00");
    pricing.ComputeTotals();
    EXPECT_EQ(Cell(*table, 2, P::ValueField), "12.50");
    EXPECT_EQ(Cell(*table, 4, P::ValueField), "13.50");
    EXPECT_EQ(Cell(*table, 4, P::CostValueField), "6.00");
    EXPECT_EQ(Cell(*table, 5, P::ValueField), "");
    EXPECT_EQ(Kept(pricing, kStrSecondTopSubtotal), 1);
    // The stores of the subtotals are repainted at once when the command ends.
    EXPECT_EQ(table->HoldDepth(), 0);
    EXPECT_GE(table->HoldsTaken(), 1);
    EXPECT_EQ(table->FullRepaints(), 1);
}

TEST_F(RulesOnDoubleTest, OfferLineFormulasAndLevelLines) {
    OfferWorksheet offer(nullptr);
    const auto table = TableOf(offer);
    Type(*table, 0, {{O::QuantityField, "2"}, {O::PriceField, "10.50"}});
    EXPECT_EQ(Cell(*table, 0, O::NetField), "21.00");
    Type(*table, 0, {{O::DiscountField, "10"}, {O::ConsumptionQuantityField, "1"}, {O::CostField, "4"}});
    EXPECT_EQ(Cell(*table, 0, O::NetField), "18.90");
    EXPECT_EQ(Cell(*table, 0, O::ConsumptionField), "9.45");
    EXPECT_EQ(Cell(*table, 0, O::CostTotalField), "8.00");
    // The line already holds quantity and price when it is made a level line; this is reported
    // once and its amounts are emptied.
    Type(*table, 0, {{O::LevelField, "3"}});
    EXPECT_EQ(Kept(offer, kStrLevelWithValues), 1);
    EXPECT_EQ(Cell(*table, 0, O::GrossField), "");
    EXPECT_EQ(Cell(*table, 0, O::NetField), "");
    // An invalid level is reported but still stored, in capitals.
    Type(*table, 1, {{O::LevelField, "a"}});
    EXPECT_EQ(Kept(offer, kStrInvalidLevel), 1);
    EXPECT_EQ(Cell(*table, 1, O::LevelField), "A");
}

// The percentage line takes 10 percent of the level 2 line above it: 20.00 of the net 200 and
// 15.00 of the cost 150. Level 1 then holds 200 + 20 = 220 net. The cost difference is cost less
// net: 150 - 200 = -50 on the item, 165 - 220 = -55 on the last line.
TEST_F(RulesOnDoubleTest, OfferTotalsPercentagesAndDifferences) {
    OfferWorksheet offer(nullptr);
    const auto table = TableOf(offer);
    Type(*table, 0, {{O::QuantityField, "1"}, {O::PriceField, "200"}, {O::ConsumptionQuantityField, "1"},
                     {O::CostField, "150"}});
    Type(*table, 1, {{O::LevelField, "2"}});
    Type(*table, 2, {{O::LevelField, "%"}, {O::DiscountField, "10"}});
    Type(*table, 3, {{O::LevelField, "1"}});
    offer.ComputeTotals();
    EXPECT_EQ(Cell(*table, 1, O::NetField), "200.00");
    EXPECT_EQ(Cell(*table, 2, O::NetField), "20.00");
    EXPECT_EQ(Cell(*table, 2, O::CostTotalField), "15.00");
    EXPECT_EQ(Cell(*table, 3, O::NetField), "220.00");
    EXPECT_EQ(Cell(*table, 0, O::ConsumptionDifferenceField), "") << "a zero difference is stored empty";
    EXPECT_EQ(Cell(*table, 0, O::CostDifferenceField), "-50.00");
    EXPECT_EQ(Cell(*table, 3, O::CostDifferenceField), "-55.00");
    // The pair stands for the first and last of the four lines, not for a cell.
    EXPECT_EQ(table->LineHeightsRange(), CellPos(0, 3));
    EXPECT_EQ(table->HoldDepth(), 0);
    EXPECT_EQ(offer.FindPricingTable(), nullptr) << "no open worksheets without a frame";
}

} // namespace
