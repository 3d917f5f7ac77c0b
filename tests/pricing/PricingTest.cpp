// The pricing: a new worksheet's table, the line values as the user types, the level subtotals
// and the stored form.
#include "PricingFixture.h"

#include "core/table/ColumnList.h"
#include "resources/strings/StringIds.h"

#include <fstream>
#include <iterator>

namespace {

using P = PricingWorksheet;

// Its tests type text into cells of a new worksheet's table and compare the text the cells give
// back. The data path runs from NewTable through Type to Cell; the commands for recalculation and
// group totals go through the worksheet, not the window.
class PricingWorksheetTest : public PricingTest {
protected:
    // Keeps the worksheet in m_pricing before looking up its table, and gives null when either is
    // missing. A non-null window therefore also proves m_pricing usable, which is why the tests
    // assert only the window.
    SheetWindow* NewTable() {
        m_pricing = NewPricing();
        return m_pricing ? m_pricing->FindGridWindow(P::kMainTableId) : nullptr;
    }
    // Null until NewTable has run. The save test hands it to RemoveWorksheet and does not touch it
    // afterwards.
    PricingWorksheet* m_pricing = nullptr;
};

TEST_F(PricingWorksheetTest, NewPricingHasOneLineAndTheFourteenColumns) {
    SheetWindow* window = NewTable();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(m_pricing->Kind(), (WorksheetKind{120, 130, 100}));
    EXPECT_EQ(m_pricing->HelpId(), 0);
    EXPECT_NE(m_pricing->GetIcon(), nullptr);
    EXPECT_EQ(TextBytes(m_pricing->Title()), "Pricing");
    EXPECT_EQ(window->LineCount(), 1);
    EXPECT_EQ(window->GetTableData()->KeyColumn(), P::CodeField);
    EXPECT_EQ(m_pricing->TableIdOfView(1), 100);
    EXPECT_EQ(m_pricing->isModified(), 0);
    // The rows stand in display order, not in id order: 6 comes before 5, and 10 between 5 and 7.
    // The last four, 11 to 14, are the hidden ones. Column 10 is the one that is not a system
    // column, and 7 and 9 are the two whose protection is fixed.
    const struct {
        int id;
        int type;
        int decimals;
        int width;
        const char* pattern;
        int system;
        int fixed;
        int visible;
    } columns[] = {
        {1, FieldFormat::Text, 0, 130, "", 1, 0, 1},        {2, FieldFormat::Text, 0, 130, "", 1, 0, 1},
        {3, FieldFormat::Text, 0, 150, "", 1, 0, 1},        {4, FieldFormat::Text, 0, 500, "", 1, 0, 1},
        {6, FieldFormat::Text, 0, 120, "", 1, 0, 1},        {5, FieldFormat::Number, 4, 100, "0.00", 1, 0, 1},
        {10, FieldFormat::Amount, 4, 150, "", 0, 0, 1},     {7, FieldFormat::Amount, 2, 230, "", 1, 1, 1},
        {8, FieldFormat::Amount, 4, 150, "0.00", 1, 0, 1},  {9, FieldFormat::Amount, 2, 230, "", 1, 1, 1},
        {11, FieldFormat::Amount, 4, 150, "0.00", 1, 0, 0}, {12, FieldFormat::Amount, 4, 150, "0.00", 1, 0, 0},
        {13, FieldFormat::Amount, 4, 150, "0.00", 1, 0, 0}, {14, FieldFormat::Amount, 4, 150, "0.00", 1, 0, 0},
    };
    const ColumnList& view = window->GetTableData()->ViewColumns();
    // Must stop the test on failure: the loop runs to the view's own count, and a fifteenth column
    // would read past the end of the expected rows.
    ASSERT_EQ(view.Count(), 14);
    for (int position = 0; position < view.Count(); ++position) {
        const Column& column = *view.ColumnAt(position);
        const auto& expected = columns[position];
        EXPECT_EQ(column.GetId(), expected.id) << position;
        EXPECT_EQ(column.GetFieldFormat().Type(), expected.type) << position;
        EXPECT_EQ(column.GetFieldFormat().Decimals(), expected.decimals) << position;
        EXPECT_EQ(column.Width(), expected.width) << position;
        EXPECT_EQ(TextBytes(column.Format()), expected.pattern) << position;
        EXPECT_EQ(column.isSystem(), expected.system) << position;
        EXPECT_EQ(column.isProtectionFixed(), expected.fixed) << position;
        EXPECT_EQ(column.isVisible(), expected.visible) << position;
    }
    // These look up by position, not by id: positions 0, 1 and 3 hold the columns with ids 1, 2
    // and 4.
    EXPECT_EQ(view.ColumnAt(0)->GetFieldFormat().MaxLength(), 40);
    EXPECT_EQ(view.ColumnAt(1)->GetFieldFormat().MaxLength(), 1);
    EXPECT_EQ(view.ColumnAt(3)->isLineBreak(), 1);
}

// A value needs both of its factors. Without a price or a cost the cell stays empty instead of
// showing zero, and removing a factor later empties it again.
TEST_F(PricingWorksheetTest, ValueAndCostValueFollowQuantityPriceAndCost) {
    SheetWindow* window = NewTable();
    ASSERT_NE(window, nullptr);
    const struct {
        // Typed from left to right, so a field can come twice. The second case types price 2.5 and
        // then clears it; the fifth first has 3 x 2 and 3 x 1, then loses both results to the
        // quantity 0.
        Cells typed;
        const char* value;
        const char* costValue;
    } cases[] = {
        {{{P::QuantityField, "3"}, {P::PriceField, "2.5"}}, "7.50", ""},
        {{{P::QuantityField, "3"}, {P::PriceField, "2.5"}, {P::PriceField, ""}}, "", ""},
        {{{P::QuantityField, "3"}}, "", ""},
        {{{P::QuantityField, "2"}, {P::CostField, "1.125"}}, "", "2.25"},
        {{{P::QuantityField, "3"}, {P::PriceField, "2"}, {P::CostField, "1"}, {P::QuantityField, "0"}}, "", ""},
        {{{P::QuantityField, "3"}, {P::PriceField, "2"}, {P::Price2Field, "9"}, {P::Price5Field, "8"}}, "6.00", ""},
    };
    int line = 0;
    // Gives each case a line of its own, so that no cell of one case can feed the next. In the
    // last case the value is 3 x 2 = 6.00: the prices 9 and 8 in the other price fields do not
    // enter it.
    for (const auto& c : cases) {
        Type(window, line, c.typed);
        EXPECT_EQ(Cell(window, line, P::ValueField), c.value) << line;
        EXPECT_EQ(Cell(window, line, P::CostValueField), c.costValue) << line;
        ++line;
    }
    EXPECT_EQ(Cell(window, 4, P::QuantityField), "") << "a zero quantity is stored empty";
    EXPECT_EQ(m_pricing->isModified(), 1);
    m_pricing->SetModified(0);
    EXPECT_EQ(m_pricing->isModified(), 0);
}

// The cells typed while calculation is off keep their input, and the command catches up on it: 4 x
// 1.5 gives the value 6.00 and 4 x 1 the cost value 4.00.
TEST_F(PricingWorksheetTest, WithAutomaticCalculationOffNothingIsComputedUntilRecomputeAll) {
    SheetWindow* window = NewTable();
    ASSERT_NE(window, nullptr);
    window->SetAutoCalculate(0);
    Type(window, 0, {{P::QuantityField, "4"}, {P::PriceField, "1.5"}, {P::CostField, "1"}});
    EXPECT_EQ(Cell(window, 0, P::ValueField), "");
    // Calculation is on again before the command is sent, so the test says nothing about the
    // command while it is off.
    window->SetAutoCalculate(1);
    EXPECT_EQ(Command(m_pricing, kCmdRecalculate), 1);
    EXPECT_EQ(Cell(window, 0, P::ValueField), "6.00");
    EXPECT_EQ(Cell(window, 0, P::CostValueField), "4.00");
}

TEST_F(PricingWorksheetTest, LevelLinesReceiveTheSubtotalsOfTheLinesAboveThem) {
    SheetWindow* window = NewTable();
    ASSERT_NE(window, nullptr);
    Type(window, 0, {{P::CodeField, "A"}, {P::QuantityField, "1"}, {P::PriceField, "10"}, {P::CostField, "4"}});
    Type(window, 1, {{P::CodeField, "B"}, {P::QuantityField, "1"}, {P::PriceField, "5"}});
    Type(window, 2, {{P::LevelField, "2"}});
    Type(window, 3, {{P::CodeField, "C"}, {P::LevelField, "0"}, {P::QuantityField, "1"}, {P::PriceField, "1"}});
    Type(window, 4, {{P::LevelField, "1"}});
    Type(window, 5, {{P::CodeField, "D"}, {P::QuantityField, "2"}, {P::PriceField, "1"}});
    Type(window, 6, {{P::LevelField, "1"}});
    // Drops whatever typing may have reported, so that the count at the end covers the command
    // alone.
    ClearMessages();
    EXPECT_EQ(Command(m_pricing, kCmdGroupTotals), 1);
    EXPECT_EQ(Cell(window, 2, P::ValueField), "15.00");
    EXPECT_EQ(Cell(window, 2, P::CostValueField), "4.00");
    EXPECT_EQ(Cell(window, 4, P::ValueField), "16.00") << "level 0 is an item";
    EXPECT_EQ(Cell(window, 6, P::ValueField), "2.00") << "a second level 1 still gets its subtotal";
    EXPECT_EQ(MessageCount(kStrSecondTopSubtotal), 1);
}

// The first half makes the round trip through a file of the frame; the second stores and loads a
// worksheet object directly, to get a group that has no table.
TEST_F(PricingWorksheetTest, SavedPricingOpensAgainAndAFileWithoutItsTableDoesNotLoad) {
    SheetWindow* window = NewTable();
    ASSERT_NE(window, nullptr);
    // The code is typed in small letters and expected back in capitals after loading.
    Type(window, 0, {{P::CodeField, "ab"}, {P::QuantityField, "2"}, {P::PriceField, "3"}});
    ASSERT_EQ(m_frame->WriteWorksheet(PathOf("prices.ac2"), m_pricing), 1);
    // The worksheet is taken out of the frame before the file is opened, so the cells checked
    // below come from the loaded worksheet.
    m_frame->RemoveWorksheet(m_pricing);
    auto* loaded = dynamic_cast<PricingWorksheet*>(m_frame->LoadWorksheet(PathOf("prices.ac2")));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(Cell(loaded->MainSheet(), 0, P::CodeField), "AB");
    EXPECT_EQ(Cell(loaded->MainSheet(), 0, P::ValueField), "6.00");
    // Filling the cells while loading must not count as a change by the user.
    EXPECT_EQ(loaded->isModified(), 0);

    // The group of a pricing: the base data and the empty record 1, without table 100.
    PricingWorksheet bare(m_frame.get());
    ASSERT_EQ(SaveObject(bare), 1);
    std::ifstream in(SystemPath("group.rec"), std::ios::binary);
    // The extra parentheses around the first iterator are needed: without them the line would
    // declare a function instead of a string.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Looks for the record and the end mark as one run of bytes, so a table stored between them
    // would make the search fail.
    EXPECT_NE(bytes.find(Record(1, 1) + End()), std::string::npos);
    PricingWorksheet target(m_frame.get());
    // The same stored group is read into a fresh worksheet, and 0 is the refusal for the absent
    // table.
    EXPECT_EQ(LoadObject(target), 0);
}

// Built on the plain fixture, as the helper gets a function that opens a new worksheet and needs
// no m_pricing. Both traces last until the end of the test, so a failure in the offer part lists
// "pricing" as well as "offer".
TEST_F(PricingTest, ThePricingAndTheOfferOpenNewInTheFramesRoomAndReopenWhereTheyWereLeft) {
    SCOPED_TRACE("pricing");
    ExpectNewPlaceAndLeftPlaceKept([&] { return NewPricing(); }, P::kMainTableId);
    SCOPED_TRACE("offer");
    ExpectNewPlaceAndLeftPlaceKept([&] { return NewOffer(); }, OfferWorksheet::kMainTableId);
}

} // namespace
