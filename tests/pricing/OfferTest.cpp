// The offer: its table and views, the line formulas as the user types, the level and percentage
// totals, the differences, the automatic formatting and the stored form.
#include "PricingFixture.h"

#include "core/table/ColumnList.h"
#include "kit/gui/TestSeams.h"
#include "resources/help/HelpIds.h"
#include "resources/strings/StringIds.h"
#include "sheetview/undo/UndoHistory.h"
#include "shell/dialogs/RoundUpDialog.h"

#include <fstream>
#include <iterator>

namespace {

using O = OfferWorksheet;

// Most tests open an offer with NewTable, type into its main table and read the cells back as
// formatted text, so the expected values include the column's decimals, such as "2.0000" for a
// quantity and "21.00" for an amount.
class OfferTest : public PricingTest {
protected:
    // Makes the new offer the current one in m_offer. An offer opened earlier stays open in the
    // frame, and its window can still be used.
    SheetWindow* NewTable() {
        m_offer = NewOffer();
        return m_offer ? m_offer->FindGridWindow(O::kMainTableId) : nullptr;
    }
    // Works on m_offer, so NewTable has to come first. It changes the setting alone; lines already
    // computed keep their amounts.
    void SetRounding(long double unit, int mode) {
        RoundUp rounding;
        rounding.SetUnit(unit);
        rounding.SetMode(mode);
        m_offer->SetRounding(rounding);
    }
    // Returns the ids in the order the view shows them, so a comparison checks the arrangement as
    // well as the selection.
    static std::vector<int> VisibleIds(const ColumnList& view) {
        std::vector<int> ids;
        for (int position = 0; position < view.Count(); ++position)
            if (view.ColumnAt(position)->isVisible()) ids.push_back(view.ColumnAt(position)->GetId());
        return ids;
    }
    // Reads in binary mode so that the bytes compare exactly; a file that cannot be opened gives
    // an empty string.
    std::string SavedBytes(const std::string& name) {
        std::ifstream in(SystemPath(name), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    OfferWorksheet* m_offer = nullptr;
};

TEST_F(OfferTest, NewOfferHasItsColumnsFourViewsAndTheInformationPanel) {
    SheetWindow* window = NewTable();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(m_offer->Kind(), (WorksheetKind{120, 120, 100}));
    EXPECT_EQ(m_offer->HelpId(), kHelpOffer);
    EXPECT_EQ(TextBytes(m_offer->Title()), "Offer");
    EXPECT_EQ(m_offer->PriceNumber(), 1);
    EXPECT_EQ(window->LineCount(), 1);
    EXPECT_EQ(window->GetTableData()->KeyColumn(), 0);
    EXPECT_EQ(window->ShowsInfoPanel(), 1);
    const TableData& table = *window->GetTableData();
    const struct {
        int id;
        const char* name;
        std::vector<int> visible;
    } views[] = {
        {1, "Offer", {1, 2, 3, 4, 5, 6, 8, 9}},
        {2, "Report", {1, 2, 3, 4, 5, 6, 9, 10, 11, 12}},
        {3, "Cost", {1, 2, 3, 4, 5, 6, 9, 13, 14, 15}},
        {4, "Print", {2, 3, 4, 5, 6, 8, 9}},
    };
    for (const auto& view : views) {
        const ColumnList set = table.GetColumnSet(view.id);
        // A view hides columns but does not drop them: each set holds all 15, and the visible ids
        // are compared separately.
        EXPECT_EQ(set.Count(), 15) << view.id;
        EXPECT_EQ(VisibleIds(set), view.visible) << view.id;
        EXPECT_EQ(TextBytes(set.GetPageLayout().Text(1)), view.name) << view.id;
    }
    // For these columns the protection itself is fixed, so the user cannot release it and type
    // over a computed amount.
    const ColumnList& offer = table.ViewColumns();
    for (const int computed : {7, 9, 11, 12, 14, 15})
        EXPECT_EQ(offer.FindColumn(computed)->isProtectionFixed(), 1) << computed;
    EXPECT_EQ(offer.FindColumn(O::UnitField)->GetFieldFormat().MaxLength(), 10);
}

TEST_F(OfferTest, LineFormulasFollowEachStore) {
    // The cells are stored in the listed order and the formulas run after each store. That is why
    // the cleared quantity can name the same column twice: it is first set to 2 and later emptied.
    // Rounding to the unit 1 turns 3 x 3.333 = 9.999 into 10.00 upwards and 9.00 downwards, and 3
    // x 3.5 = 10.5 into 11.00 to the nearest. A unit of 0 leaves the amounts unrounded. The
    // consumption is 4 x 5 = 20 less 25 percent, 15.00.
    const struct {
        const char* name;
        long double unit;
        int mode;
        Cells typed;
        Cells expected;
    } cases[] = {
        {"gross copied to net", 0, 0, {{O::QuantityField, "2"}, {O::PriceField, "10.50"}},
         {{O::GrossField, "21.00"}, {O::NetField, "21.00"}}},
        {"discount", 0, 0, {{O::QuantityField, "2"}, {O::PriceField, "10.50"}, {O::DiscountField, "10"}},
         {{O::GrossField, "21.00"}, {O::NetField, "18.90"}}},
        {"rounded up", 1, RoundUp::Up, {{O::QuantityField, "3"}, {O::PriceField, "3.333"}},
         {{O::GrossField, "10.00"}, {O::NetField, "10.00"}}},
        {"rounded down", 1, RoundUp::Down, {{O::QuantityField, "3"}, {O::PriceField, "3.333"}},
         {{O::GrossField, "9.00"}}},
        {"rounded to nearest", 1, RoundUp::Nearest, {{O::QuantityField, "3"}, {O::PriceField, "3.5"}},
         {{O::GrossField, "11.00"}}},
        {"cleared quantity", 0, 0,
         {{O::QuantityField, "2"}, {O::PriceField, "5"}, {O::CostField, "3"}, {O::QuantityField, ""}},
         {{O::GrossField, ""}, {O::NetField, ""}, {O::CostTotalField, ""}, {O::PriceField, "5.0000"}}},
        {"cost total", 0, 0, {{O::QuantityField, "2"}, {O::CostField, "3"}}, {{O::CostTotalField, "6.00"}}},
        {"consumption", 0, 0,
         {{O::ConsumptionQuantityField, "4"}, {O::PriceField, "5"}, {O::DiscountField, "25"}},
         {{O::ConsumptionField, "15.00"}, {O::GrossField, ""}}},
        {"no consumption quantity", 0, 0, {{O::PriceField, "5"}, {O::DiscountField, "25"}},
         {{O::ConsumptionField, ""}}},
    };
    SheetWindow* window = NewTable();
    ASSERT_NE(window, nullptr);
    int line = 0;
    for (const auto& c : cases) {
        // Set before the typing, because a later change of the rounding would not recompute the
        // line. Each case has a line of its own, so cells of one case cannot reach the next.
        SetRounding(c.unit, c.mode);
        Type(window, line, c.typed);
        for (const auto& [id, text] : c.expected)
            EXPECT_EQ(Cell(window, line, id), text) << c.name << ", column " << id;
        ++line;
    }
}

TEST_F(OfferTest, LevelLinesRefuseValuesAndInvalidLevelsAreReported) {
    SheetWindow* window = NewTable();
    ASSERT_NE(window, nullptr);
    Type(window, 0, {{O::QuantityField, "2"}, {O::PriceField, "3"}});
    ClearMessages();
    // The level is stored despite the message. Gross and net are emptied because a level line gets
    // its amounts from the totals, but the typed quantity stays, so clearing the level can bring
    // back 2 x 3 = 6.00.
    Type(window, 0, {{O::LevelField, "2"}});
    EXPECT_EQ(MessageCount(kStrLevelWithValues), 1);
    EXPECT_EQ(Cell(window, 0, O::GrossField), "");
    EXPECT_EQ(Cell(window, 0, O::NetField), "");
    EXPECT_EQ(Cell(window, 0, O::QuantityField), "2.0000");
    Type(window, 0, {{O::LevelField, ""}});
    EXPECT_EQ(Cell(window, 0, O::GrossField), "6.00") << "a cleared level recomputes";
    EXPECT_EQ(Cell(window, 0, O::NetField), "6.00");

    // A percentage line may hold a discount, which is its rate, but no quantity. Valid levels are
    // shown by 9 and by the percent sign; 0 and letters are reported yet stay in the cell, letters
    // as capitals. "10" is reported although the one-character cell keeps only "1", so the check
    // has to see the typed text before it is cut.
    const struct {
        Cells typed;
        int levelMessages;
        int invalidMessages;
        const char* stored;
    } cases[] = {
        {{{O::LevelField, "%"}, {O::QuantityField, "1"}}, 1, 0, "%"},
        {{{O::LevelField, "%"}, {O::DiscountField, "10"}}, 0, 0, "%"},
        {{{O::LevelField, "x"}}, 0, 1, "X"},
        {{{O::LevelField, "10"}}, 0, 1, "1"},
        {{{O::LevelField, "0"}}, 0, 1, "0"},
        {{{O::LevelField, "9"}}, 0, 0, "9"},
    };
    int line = 1;
    for (const auto& c : cases) {
        ClearMessages();
        Type(window, line, c.typed);
        EXPECT_EQ(MessageCount(kStrLevelWithValues), c.levelMessages) << line;
        EXPECT_EQ(MessageCount(kStrInvalidLevel), c.invalidMessages) << line;
        EXPECT_EQ(Cell(window, line, O::LevelField), c.stored) << line;
        ++line;
    }
}

TEST_F(OfferTest, TotalsFillLevelAndPercentageLinesAndTheDifferences) {
    SheetWindow* window = NewTable();
    ASSERT_NE(window, nullptr);
    // A percentage line needs something above it to take its share of; as the first line it must
    // stay empty.
    Type(window, 0, {{O::LevelField, "%"}, {O::DiscountField, "5"}});
    // This is the one line with amounts: net 2 x 100 = 200, consumption 1 x 100 = 100, and cost
    // total 2 x 60 = 120.
    Type(window, 1, {{O::QuantityField, "2"}, {O::PriceField, "100"}, {O::ConsumptionQuantityField, "1"},
                     {O::CostField, "60"}});
    Type(window, 2, {{O::LevelField, "2"}});
    // Takes 10 percent of the amounts above: 20.00 of the net, 10.00 of the consumption and 12.00
    // of the cost total.
    Type(window, 3, {{O::LevelField, "%"}, {O::DiscountField, "10"}});
    Type(window, 4, {{O::TextField, "no amounts"}});
    // An invalid level makes no total line; this one adds nothing because it has no amounts.
    Type(window, 5, {{O::LevelField, "x"}, {O::TextField, "an item"}});
    Type(window, 6, {{O::LevelField, "1"}});
    EXPECT_EQ(Command(m_offer, kCmdGroupTotals), 1);
    EXPECT_EQ(Cell(window, 0, O::NetField), "") << "no line above";
    EXPECT_EQ(Cell(window, 2, O::NetField), "200.00");
    EXPECT_EQ(Cell(window, 3, O::NetField), "20.00");
    EXPECT_EQ(Cell(window, 3, O::ConsumptionField), "10.00");
    EXPECT_EQ(Cell(window, 3, O::CostTotalField), "12.00");
    // 200 from the item and 20 from the percentage line. The 200.00 on the level 2 line is itself
    // a total and must not be added again.
    EXPECT_EQ(Cell(window, 6, O::NetField), "220.00");
    // The differences are taken against the net amount: 100 - 200 for the consumption, and 120 -
    // 200 for the cost in the next check. A line without amounts keeps them empty instead of
    // showing zero.
    EXPECT_EQ(Cell(window, 1, O::ConsumptionDifferenceField), "-100.00");
    EXPECT_EQ(Cell(window, 1, O::CostDifferenceField), "-80.00");
    EXPECT_EQ(Cell(window, 4, O::CostDifferenceField), "");

    // Typed with automatic calculation off, Shift+F9 gives the cells of typing with it on.
    SheetWindow* typedOn = window;
    m_offer = nullptr;
    SheetWindow* typedOff = NewTable();
    ASSERT_NE(typedOff, nullptr);
    // Has to be off before the first cell is typed, so that no formula runs while the lines are
    // filled.
    typedOff->SetAutoCalculate(0);
    // Copies the typed columns only; amounts and differences must come from the recalculation. The
    // cell text is a temporary that lives until Type returns, so the pointer passed on stays
    // valid.
    for (int line = 0; line < typedOn->LineCount(); ++line)
        for (const int id : {O::LevelField, O::TextField, O::QuantityField, O::PriceField, O::DiscountField,
                             O::ConsumptionQuantityField, O::CostField})
            Type(typedOff, line, {{id, Cell(typedOn, line, id).c_str()}});
    typedOff->SetAutoCalculate(1);
    // No group totals command is sent to this offer, so the recalculation alone has to fill the
    // level lines, the percentage lines and the differences.
    EXPECT_EQ(Command(m_offer, kCmdRecalculate), 1);
    for (int line = 0; line < typedOn->LineCount(); ++line)
        for (int id = 1; id <= 15; ++id)
            EXPECT_EQ(Cell(typedOff, line, id), Cell(typedOn, line, id)) << line << ", column " << id;
}

TEST_F(OfferTest, AutoFormattingStylesLevelLinesOnceAndUndoRestoresThem) {
    SheetWindow* window = NewTable();
    ASSERT_NE(window, nullptr);
    const char* levels[] = {"1", "2", "3", "4", "5", "", "%"};
    for (int line = 0; line < 7; ++line)
        Type(window, line, {{O::LevelField, levels[line]}});
    EXPECT_EQ(Command(m_offer, kCmdAutoFormat), 1);
    // Levels 1 to 5 each get a style, while the line without a level and the percentage line keep
    // 0. These five changed lines are the ones undo has to save.
    const int styles[] = {7, 6, 4, 3, 1, 0, 0};
    for (int line = 0; line < 7; ++line)
        EXPECT_EQ(window->Lines().At(line)->FontStyle(), styles[line]) << line;
    UndoHistory& undo = m_frame->GetUndoHistory();
    ASSERT_NE(undo.NewestLines(), nullptr);
    EXPECT_EQ(undo.NewestLines()->Count(), 5);
    EXPECT_EQ(Command(m_offer, kCmdAutoFormat), 1);
    ASSERT_NE(undo.NewestLines(), nullptr);
    // The second run finds the styles already set. It still leaves an undo step, one that holds no
    // lines.
    EXPECT_EQ(undo.NewestLines()->Count(), 0) << "a second run saves no line";
    (void)undo.Pop();
    // The empty step was popped just before, so this undo reaches the first run and sets the five
    // styled lines back to 0.
    m_frame->Undo();
    for (int line = 0; line < 7; ++line)
        EXPECT_EQ(window->Lines().At(line)->FontStyle(), 0) << line;
}

TEST_F(OfferTest, ChangedRoundingAdvisesARebuildAndRecomputesNothing) {
    SheetWindow* window = NewTable();
    ASSERT_NE(window, nullptr);
    // 3 x 3.2 = 9.60, an amount that rounding up to a whole unit changes, so a recomputation would
    // be noticed.
    Type(window, 0, {{O::QuantityField, "3"}, {O::PriceField, "3.2"}});
    // Entry 11 takes the unit and button 14 selects rounding up, as the checks below confirm;
    // button 1 accepts.
    m_onDialog = [](DialogWindow& dialog) {
        kit::test::DialogDriver driver(dialog);
        driver.Type(11, "1");
        driver.Click(14);
        driver.Click(1);
    };
    ClearMessages();
    EXPECT_EQ(Command(m_offer, kCmdChangeRounding), 1);
    EXPECT_EQ(m_offer->Rounding().Unit(), 1);
    EXPECT_EQ(m_offer->Rounding().Mode(), RoundUp::Up);
    EXPECT_EQ(MessageCount(kStrGlobalRebuildAdvice), 1);
    EXPECT_EQ(Cell(window, 0, O::GrossField), "9.60") << "kept until a recomputation";
    EXPECT_EQ(Command(m_offer, kCmdRecalculate), 1);
    EXPECT_EQ(Cell(window, 0, O::GrossField), "10.00");
}

TEST_F(OfferTest, RecordsKeepRoundingAndPriceListAndLoadClampsThePriceNumber) {
    SheetWindow* window = NewTable();
    ASSERT_NE(window, nullptr);
    SetRounding(0.05L, RoundUp::Up);
    m_offer->SetPricingFile("/tmp/prices.ac2");
    m_offer->SetPriceNumber(3);
    ASSERT_EQ(SaveObject(*m_offer, "offer.rec"), 1);
    // The two records are searched for together with the end mark, which proves that they stand
    // side by side in this order and that no other record follows them.
    EXPECT_NE(SavedBytes("offer.rec").find(Record(1, 1, Tag(1, "0.05") + Tag(2, "2")) +
                                          Record(2, 1, Tag(1, "/tmp/prices.ac2") + Tag(2, "3")) + End()),
              std::string::npos);
    // An offer with default settings writes its rounding record without tags, while the price
    // number is written even at its default of 1.
    OfferWorksheet bare(m_frame.get());
    ASSERT_EQ(SaveObject(bare, "bare.rec"), 1);
    EXPECT_NE(SavedBytes("bare.rec").find(Record(1, 1) + Record(2, 1, Tag(2, "1")) + End()), std::string::npos);

    ASSERT_EQ(m_frame->WriteWorksheet(PathOf("offer.ac2"), m_offer), 1);
    // The offer is closed so that loading builds a new one from the file. From here on m_offer
    // must not be used.
    m_frame->RemoveWorksheet(m_offer);
    auto* loaded = dynamic_cast<OfferWorksheet*>(m_frame->LoadWorksheet(PathOf("offer.ac2")));
    ASSERT_NE(loaded, nullptr);
    // Compared exactly: the unit is stored as the text "0.05" and must read back as the same long
    // double.
    EXPECT_EQ(loaded->Rounding().Unit(), 0.05L);
    EXPECT_EQ(loaded->Rounding().Mode(), RoundUp::Up);
    EXPECT_EQ(TextBytes(loaded->PricingFile()), "/tmp/prices.ac2");
    EXPECT_EQ(loaded->PriceNumber(), 3);
    m_frame->RemoveWorksheet(loaded);

    // Price numbers out of range in a file: the nearest of 1 to 5; a missing tag gives 1.
    const struct {
        std::string priceList;
        int number;
    } files[] = {{Tag(2, "0"), 1}, {Tag(2, "9"), 5}, {Tag(1, "x"), 1}};
    for (const auto& file : files) {
        // Each case starts again from the saved bytes and swaps the price list record for its own.
        // The saved record must be found, or replace would throw on the position.
        std::string bytes = SavedBytes("offer.rec");
        const std::string saved = Record(2, 1, Tag(1, "/tmp/prices.ac2") + Tag(2, "3"));
        bytes.replace(bytes.find(saved), saved.size(), Record(2, 1, file.priceList));
        std::ofstream(SystemPath("changed.rec"), std::ios::binary) << bytes;
        // A new offer for each case keeps a number loaded earlier from passing for the result.
        OfferWorksheet target(m_frame.get());
        ASSERT_EQ(LoadObject(target, "changed.rec"), 1);
        EXPECT_EQ(target.PriceNumber(), file.number) << file.priceList;
    }
}

TEST_F(OfferTest, BasicDataAreCopiedOnlyFromAnotherOffer) {
    SheetWindow* window = NewTable();
    ASSERT_NE(window, nullptr);
    OfferWorksheet source(m_frame.get());
    // Each value differs from that of a new offer, so a setting left out of the copy would show.
    RoundUp rounding;
    rounding.SetUnit(0.5L);
    rounding.SetMode(RoundUp::Down);
    source.SetRounding(rounding);
    source.SetPricingFile("p.ac2");
    source.SetPriceNumber(4);
    source.SetHeader1("Quote");
    EXPECT_EQ(m_offer->CopyBasicData(source), 1);
    EXPECT_EQ(m_offer->Rounding().Unit(), 0.5L);
    EXPECT_EQ(m_offer->Rounding().Mode(), RoundUp::Down);
    EXPECT_EQ(TextBytes(m_offer->PricingFile()), "p.ac2");
    EXPECT_EQ(m_offer->PriceNumber(), 4);
    EXPECT_EQ(TextBytes(m_offer->Header1()), "Quote");
    // A worksheet of another kind must be refused with 0 and leave the earlier copied values in
    // place.
    PricingWorksheet other(m_frame.get());
    EXPECT_EQ(m_offer->CopyBasicData(other), 0);
    EXPECT_EQ(m_offer->PriceNumber(), 4);
}

TEST_F(OfferTest, DoubleClickOnALevelListsTheLinesUpToThatLevel) {
    SheetWindow* window = NewTable();
    ASSERT_NE(window, nullptr);
    const char* levels[] = {"1", "2", "", "3", "2"};
    for (int line = 0; line < 5; ++line)
        Type(window, line, {{O::LevelField, levels[line]}, {O::TextField, "line"}});
    m_offer->CellDoubleClicked(window, 1, O::LevelField);
    SheetWindow* selections = m_offer->FindGridWindow(Worksheet::kSelectionsTableId);
    ASSERT_NE(selections, nullptr);
    EXPECT_EQ(selections->LineCount(), 3);
    // Without a window of table 100 the commands do nothing.
    OfferWorksheet bare(m_frame.get());
    // The commands still answer 1, as handled, although there is no table to work on, and no
    // selections window appears.
    EXPECT_EQ(Command(&bare, kCmdGroupTotals), 1);
    EXPECT_EQ(Command(&bare, kCmdAutoFormat), 1);
    EXPECT_EQ(Command(&bare, kCmdShowLevels), 1);
    EXPECT_EQ(bare.FindSheetWindow(Worksheet::kSelectionsTableId), nullptr);
}

} // namespace
