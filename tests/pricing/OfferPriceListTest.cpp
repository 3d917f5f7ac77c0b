// The offer's price list: codes listed while a Code is typed, the copy of a pricing line on F6,
// the pricing file found, loaded, refused or missing, and the basic data dialog that names it.
#include "PricingFixture.h"

#include "kit/gui/ListBox.h"
#include "kit/gui/TestSeams.h"
#include "pricing/OfferDataDialog.h"
#include "resources/strings/StringIds.h"
#include "shell/windows/InfoPanel.h"

#include <fstream>
#include <sys/stat.h>

namespace {

using O = OfferWorksheet;
using P = PricingWorksheet;

// Each test first saves a pricing file with SavePricing or leaves it out on purpose, then opens an
// offer that names a file, and drives the offer's cell hooks directly as the window would while
// the user types.
class OfferPriceListTest : public PricingTest {
protected:
    // A saved pricing of the codes with their texts, Price and Price3; the worksheet is closed.
    void SavePricing(const std::vector<std::string>& codes) {
        // A failed assertion in this helper leaves only the helper; the calling test goes on.
        PricingWorksheet* pricing = NewPricing();
        ASSERT_NE(pricing, nullptr);
        SheetCells* window = pricing->MainSheet();
        for (int line = 0; line < static_cast<int>(codes.size()); ++line) {
            // Line n gets the price n + 1, so a listed price shows which line it came from, while
            // Price3 is 30 throughout. The unit has eleven characters, one more than the offer's
            // unit column takes.
            const std::string text = "Text " + codes[line];
            const std::string price = std::to_string(line + 1);
            Type(window, line, {{P::CodeField, codes[line].c_str()}, {P::TextField, text.c_str()},
                                {P::UnitField, "centimetres"}, {P::PriceField, price.c_str()},
                                {P::Price3Field, "30"}, {P::CostField, "0.5"}});
        }
        ASSERT_EQ(m_frame->WriteWorksheet(PathOf("prices.ac2"), pricing), 1);
        // The worksheet has to be closed, or the offer would find it open and the tests would not
        // see it being loaded from disk.
        m_frame->RemoveWorksheet(pricing);
    }
    // Only names the file; it need not exist, and the tests for missing files rely on that.
    SheetWindow* NewOfferOn(const std::string& file, int priceNumber = 1) {
        m_offer = NewOffer();
        if (!m_offer) return nullptr;
        m_offer->SetPricingFile(PathOf(file));
        m_offer->SetPriceNumber(priceNumber);
        return m_offer->FindGridWindow(O::kMainTableId);
    }
    std::vector<std::string> Listed() const {
        std::vector<std::string> lines;
        ListBox& list = m_frame->GetInfoPanel()->List();
        for (int i = 0; i < list.GetCount(); ++i)
            lines.push_back(list.GetString(i));
        return lines;
    }
    // Builds the expected list line: the code fills 11 characters, the text runs up to character
    // 41, and the price follows. "AB" gets 9 blanks, and "Text AB" then ends at 18 and gets 23
    // more.
    static std::string ListLine(const std::string& code, const std::string& text, const std::string& price) {
        std::string line = code;
        line.resize(11, ' ');
        line += text;
        line.resize(41, ' ');
        return line + price;
    }
    OfferWorksheet* m_offer = nullptr;
};

TEST_F(OfferPriceListTest, TypedCodeListsTheMatchingPricingLinesInTheirOrder) {
    SavePricing({"AB", "BA", "A1"});
    SheetWindow* window = NewOfferOn("prices.ac2");
    ASSERT_NE(window, nullptr);
    // Counted with the offer already open, so the one worksheet more expected below is the loaded
    // pricing.
    const int open = m_frame->WorksheetCount();
    // The match ignores case and looks at the start of the code: AB and A1 are listed, BA is not.
    // AB stays before A1 because the pricing's line order is kept and nothing is sorted.
    m_offer->CellEdited(window, 0, O::CodeField, "a");
    EXPECT_EQ(Listed(), (std::vector<std::string>{ListLine("AB", "Text AB", "1.0000"), ListLine("A1", "Text A1", "3.0000")}));
    EXPECT_EQ(m_frame->GetInfoPanel()->isListMode(), 1);
    // The loaded pricing stays open with hidden windows and is loaded only once.
    EXPECT_EQ(m_frame->WorksheetCount(), open + 1);
    Worksheet* pricing = m_frame->FindWorksheet(PathOf("prices.ac2"));
    ASSERT_NE(pricing, nullptr);
    EXPECT_EQ(pricing->FindGridWindow(P::kMainTableId)->isVisible(), 0);
    m_offer->CellEdited(window, 0, O::CodeField, "b");
    EXPECT_EQ(Listed(), (std::vector<std::string>{ListLine("BA", "Text BA", "2.0000")}));
    EXPECT_EQ(m_frame->WorksheetCount(), open + 1);

    // Price number 3 takes the list price from Price3, so 30.0000 replaces the 1.0000 shown for AB
    // before, with the pricing already loaded.
    m_offer->SetPriceNumber(3);
    m_offer->CellEdited(window, 0, O::CodeField, "ab");
    EXPECT_EQ(Listed(), (std::vector<std::string>{ListLine("AB", "Text AB", "30.0000")}));

    // Leaving the cell has to empty the list and switch the panel back from list mode.
    m_offer->CursorMoved(window, CellPos(0, 1));
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(m_frame->GetInfoPanel()->isListMode(), 0);
}

TEST_F(OfferPriceListTest, AnEmptyTextListsTheFirstFiftyCodes) {
    std::vector<std::string> codes;
    // The codes run from C100 to C159. Starting at 100 keeps them all four characters long, and
    // the fiftieth is C149.
    for (int i = 0; i < 60; ++i)
        codes.push_back("C" + std::to_string(100 + i));
    SavePricing(codes);
    SheetWindow* window = NewOfferOn("prices.ac2");
    ASSERT_NE(window, nullptr);
    m_offer->CellEdited(window, 0, O::CodeField, "");
    const std::vector<std::string> listed = Listed();
    ASSERT_EQ(listed.size(), 50u);
    EXPECT_EQ(listed.front().substr(0, 4), "C100");
    EXPECT_EQ(listed.back().substr(0, 4), "C149");
}

TEST_F(OfferPriceListTest, F6CopiesThePricingLineAndOneUndoRestoresIt) {
    SavePricing({"AB", "BA"});
    SheetWindow* window = NewOfferOn("prices.ac2", 3);
    ASSERT_NE(window, nullptr);
    // The text gives undo something to restore, and the quantity lets the copied price produce
    // amounts.
    Type(window, 0, {{O::TextField, "before"}, {O::QuantityField, "2"}});
    // The typed text is handed over without being stored in the cell, which is why the undo below
    // brings back an empty Code and not "ab".
    String typed("ab");
    EXPECT_EQ(m_offer->CellAction(window, 0, O::CodeField, typed), 1);
    // The price is Price3, as the offer uses price number 3. The formulas run after the copy:
    // gross is 2 x 30 = 60.00, net is the same without a discount, and the cost total is 2 x 0.5 =
    // 1.00. The unit is cut to the column's ten characters, and the code takes the pricing's
    // spelling.
    const struct {
        int id;
        const char* text;
    } copied[] = {{O::CodeField, "AB"},       {O::TextField, "Text AB"},  {O::UnitField, "centimetre"},
                  {O::PriceField, "30.0000"}, {O::CostField, "0.5000"},   {O::GrossField, "60.00"},
                  {O::NetField, "60.00"},     {O::CostTotalField, "1.00"}};
    for (const auto& cell : copied)
        EXPECT_EQ(Cell(window, 0, cell.id), cell.text) << cell.id;
    // A single undo must take back the copied cells together with the amounts computed from them.
    m_frame->Undo();
    EXPECT_EQ(Cell(window, 0, O::CodeField), "");
    EXPECT_EQ(Cell(window, 0, O::TextField), "before");
    EXPECT_EQ(Cell(window, 0, O::GrossField), "");

    ClearMessages();
    String unknown("zz");
    EXPECT_EQ(m_offer->CellAction(window, 0, O::CodeField, unknown), 0);
    EXPECT_EQ(MessageCount(kStrNoExampleLines), 1);
    EXPECT_EQ(Cell(window, 0, O::TextField), "before");
    String text("AB");
    EXPECT_EQ(m_offer->CellAction(window, 0, O::TextField, text), 0) << "only the Code takes F6";
}

TEST_F(OfferPriceListTest, AFileOfAnotherKindIsReportedAndClosedAgain) {
    TestWorksheet* other = AddWorksheet("Other");
    ASSERT_EQ(m_frame->WriteWorksheet(PathOf("other.ac2"), other), 1);
    m_frame->RemoveWorksheet(other);
    SheetWindow* window = NewOfferOn("other.ac2");
    ASSERT_NE(window, nullptr);
    const int open = m_frame->WorksheetCount();
    ClearMessages();
    // Three keystrokes may give one message only: the refusal is remembered while the cursor stays
    // in place, so the user is not told again at each letter.
    for (const char* typed : {"a", "ab", "abc"})
        m_offer->CellEdited(window, 0, O::CodeField, typed);
    EXPECT_EQ(MessageCount(kStrNotPricingFile), 1);
    EXPECT_EQ(m_frame->WorksheetCount(), open);
    EXPECT_EQ(m_frame->FindWorksheet(PathOf("other.ac2")), nullptr);
    // A cursor move asks again.
    m_offer->CursorMoved(window, CellPos(0, 1));
    m_offer->CellEdited(window, 0, O::CodeField, "a");
    EXPECT_EQ(MessageCount(kStrNotPricingFile), 2);
}

TEST_F(OfferPriceListTest, AMissingFileOrAPipeIsReportedOnceAndChangesNoCell) {
    SheetWindow* window = NewOfferOn("missing.ac2");
    ASSERT_NE(window, nullptr);
    ClearMessages();
    for (const char* typed : {"a", "ab", "abc"})
        m_offer->CellEdited(window, 0, O::CodeField, typed);
    EXPECT_EQ(MessageCount(kStrPricingFileNotFound), 1);
    String code("ab");
    // The messages are not cleared since the typing, so the count of 2 is its one message plus the
    // one from F6.
    EXPECT_EQ(m_offer->CellAction(window, 0, O::CodeField, code), 0);
    EXPECT_EQ(MessageCount(kStrPricingFileNotFound), 2) << "F6 asks again";
    EXPECT_EQ(Cell(window, 0, O::CodeField), "");

    // A damaged file: the shell's message, then 5854 once; nothing stays open.
    std::ofstream(SystemPath("damaged.ac2"), std::ios::binary) << std::string("\x01\x00\x05garbage", 10);
    const int open = m_frame->WorksheetCount();
    // Naming another file must drop the remembered failure: typing reports again although the
    // cursor has not moved.
    m_offer->SetPricingFile(PathOf("damaged.ac2"));
    ClearMessages();
    for (const char* typed : {"a", "ab"})
        m_offer->CellEdited(window, 0, O::CodeField, typed);
    EXPECT_EQ(MessageCount(kStrPricingFileNotFound), 1);
    EXPECT_EQ(m_frame->WorksheetCount(), open);

    // Opening a pipe for reading waits until something writes to it, so an offer that tried to
    // load this file would hang the test instead of failing it.
    ASSERT_EQ(mkfifo(SystemPath("pipe.ac2").c_str(), 0600), 0);
    m_offer->SetPricingFile(PathOf("pipe.ac2"));
    ClearMessages();
    m_offer->CellEdited(window, 0, O::CodeField, "a");
    // The total is checked as well as the one text: a message from the shell, as for the damaged
    // file, would mean that loading had been tried.
    EXPECT_EQ(Messages().size(), 1u) << "only 5854, nothing opened";
    EXPECT_EQ(MessageCount(kStrPricingFileNotFound), 1);
}

TEST_F(OfferPriceListTest, BasicDataDialogReadsThePriceNumberBackWithinOneToFive) {
    SheetWindow* window = NewOfferOn("prices.ac2");
    ASSERT_NE(window, nullptr);
    const struct {
        // Text that is no number counts as 1, and numbers outside the range move to its nearer
        // end: 0 gives 1 and 9 gives 5. The valid 3 comes last because the cancelled dialog below
        // expects to find it.
        const char* typed;
        int number;
    } cases[] = {{"0", 1}, {"x", 1}, {"9", 5}, {"3", 3}};
    for (const auto& c : cases) {
        // The handler runs inside EditBasicData, while c is still alive, so capturing it by
        // reference holds. Button 1 accepts the dialog and button 2, used further down, cancels
        // it.
        m_onDialog = [&c](DialogWindow& dialog) {
            kit::test::DialogDriver driver(dialog);
            EXPECT_EQ(driver.hasControl(OfferDataDialog::kPricingFileEntry), 1);
            driver.Type(OfferDataDialog::kPricingFileEntry, "other.ac2");
            driver.Type(OfferDataDialog::kPriceNumberEntry, c.typed);
            driver.Type(12, "Quote");
            driver.Click(1);
        };
        EXPECT_EQ(m_offer->EditBasicData(), 1);
        EXPECT_EQ(m_offer->PriceNumber(), c.number) << c.typed;
        EXPECT_EQ(TextBytes(m_offer->PricingFile()), "other.ac2");
        EXPECT_EQ(TextBytes(m_offer->Header1()), "Quote");
    }
    EXPECT_EQ(m_offer->isModified(), 1);
    // The accepted dialogs left the offer modified; clearing the mark lets the last check show
    // that cancelling does not set it.
    m_offer->SetModified(0);
    m_onDialog = [](DialogWindow& dialog) {
        kit::test::DialogDriver driver(dialog);
        EXPECT_EQ(driver.Text(OfferDataDialog::kPriceNumberEntry), "3");
        // A valid and different number is typed before cancelling, so a value stored in spite of
        // the cancel would show as 5.
        driver.Type(OfferDataDialog::kPriceNumberEntry, "5");
        driver.Click(2);
    };
    EXPECT_EQ(m_offer->EditBasicData(), 0);
    EXPECT_EQ(m_offer->PriceNumber(), 3);
    EXPECT_EQ(m_offer->isModified(), 0);
}

} // namespace
