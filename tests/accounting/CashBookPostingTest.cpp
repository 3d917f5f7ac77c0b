// The cash book's posting as the user types, on the door's doubles: what a recording posts to
// its category, its CA category and the VAT account in each VAT mode, the VAT counted once so
// that the categories add up to the cash, the codes that are not found, the lock stamps, and F9's
// running balance and group totals.
#include "tests/accounting/CashBookFixture.h"

#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "resources/menus/CommandIds.h"

#include <vector>

namespace {

using namespace CashColumn;
namespace K = CategoryColumn;

// Types recordings through the fixture's Record and Store, which post at once, then reads the
// posted cells back as text. Amounts therefore have to match in format as well as value, and a
// cell without postings has to read as empty text rather than 0.00. The categories' cells are
// current after each store, while the recordings' running Balance is read only after
// kCmdGroupTotals has run. A CA category stands in the same table under its code with a leading
// dot. Messages collect in the book, where the tests compare them word for word.
class CashBookPostingTest : public CashBookTest {};

TEST_F(CashBookPostingTest, ARecordingPostsItsNetToTheCategoriesAndItsVatOnce) {
    // Included VAT is amount * rate / (100 + the rate's size), with the rate's sign: 122 * 22 /
    // 122 = 22.00 and 122 * 100 / 200 = 61.00, so -22 gives -22.00 and a net of 122 + 22 = 144.00.
    // On net amounts it is amount * rate / 100: 122 * 0.22 = 26.84, and 0.50 * 0.25 = 0.125
    // becomes 0.13.
    const struct {
        const char* name;
        int included;
        RecordingRow recording;
        const char *vat, *foodCredit, *foodDebit, *ivaCredit, *ivaDebit, *cash;
    } cases[] = {
        {"VAT included", 1, {"122", "", "22", "FOOD", "SHOP"}, "22.00", "100.00", "", "22.00", "", "122.00"},
        // Net amounts: the category takes the amount and the cash the amount with its VAT.
        {"net amounts", 0, {"122", "", "22", "FOOD", "SHOP"}, "26.84", "122.00", "", "26.84", "", "148.84"},
        {"a payment", 1, {"", "122", "22", "FOOD", "SHOP"}, "22.00", "", "100.00", "", "22.00", "-122.00"},
        // A negative rate gives a negative VAT on the same side, and never divides by zero.
        {"a negative rate", 1, {"122", "", "-22", "FOOD", "SHOP"}, "-22.00", "144.00", "", "-22.00", "", "122.00"},
        {"a rate of -100", 1, {"122", "", "-100", "FOOD", "SHOP"}, "-61.00", "183.00", "", "-61.00", "", "122.00"},
        {"half a cent rounds away from zero", 0, {"0.50", "", "25", "FOOD", "SHOP"}, "0.13", "0.50", "", "0.13", "",
         "0.63"},
        {"no rate", 1, {"122", "", "", "FOOD", "SHOP"}, "", "122.00", "", "", "", "122.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case needs a fresh book, or the postings of the case before would still be in FOOD
        // and IVA.
        SetUp();
        // The mode has to be set before the recording: changing it later does not post existing
        // lines again.
        SetIncluded(c.included);
        const int line = Record(c.recording);
        EXPECT_EQ(Recording(line, VatAmount), c.vat);
        EXPECT_EQ(CategoryCell("FOOD", K::Credit), c.foodCredit);
        EXPECT_EQ(CategoryCell("FOOD", K::Debit), c.foodDebit);
        // The CA category takes the same net as the category, never the VAT.
        EXPECT_EQ(CategoryCell(".SHOP", K::Credit), c.foodCredit);
        EXPECT_EQ(CategoryCell(".SHOP", K::Debit), c.foodDebit);
        EXPECT_EQ(CategoryCell("IVA", K::Credit), c.ivaCredit);
        EXPECT_EQ(CategoryCell("IVA", K::Debit), c.ivaDebit);
        // .SHOP stays out of this sum because it repeats FOOD's net. For the rate of -22 the sum
        // is 144.00 - 22.00 = 122.00, the cash.
        const long double food = String(CategoryCell("FOOD", K::Balance).c_str()).ToReal();
        const long double iva = String(CategoryCell("IVA", K::Balance).c_str()).ToReal();
        // This writes the running balance that the next line reads.
        Command(kCmdGroupTotals);
        EXPECT_EQ(Recording(line, Balance), c.cash);
        EXPECT_EQ(m_book.AmountText(food + iva), String(c.cash)) << "the categories add up to the cash";
        EXPECT_TRUE(m_book.KeptMessages().empty());
    }
}

// The new amount of 61 holds 61 * 22 / 122 = 11.00 VAT and 50.00 net. Had the old posting stayed,
// FOOD would show 150.00.
TEST_F(CashBookPostingTest, AChangedAmountRemovesTheOldPostingsAndADeletedLineAllOfThem) {
    const int line = Record({"122", "", "22", "FOOD", "SHOP"});
    Store(line, Credit, "61");
    EXPECT_EQ(Recording(line, VatAmount), "11.00");
    EXPECT_EQ(CategoryCell("FOOD", K::Credit), "50.00");
    EXPECT_EQ(CategoryCell("FOOD", K::Balance), "50.00");
    EXPECT_EQ(CategoryCell("IVA", K::Credit), "11.00");
    EXPECT_EQ(CategoryCell(".SHOP", K::Credit), "50.00");
    // With the VAT account as category, net and VAT meet in one cell: 50.00 + 11.00 = 61.00.
    Store(line, Category, "IVA");
    EXPECT_EQ(CategoryCell("FOOD", K::Credit), "");
    EXPECT_EQ(CategoryCell("IVA", K::Credit), "61.00");
    // The book must hear of the deletion while the line still exists, since it needs the line's
    // values to take the postings back.
    ASSERT_EQ(m_book.LineDeleting(m_recordings.get(), line), 1);
    ASSERT_EQ(m_recordings->Lines().Delete(line), 1);
    for (const char* code : {"FOOD", "IVA", ".SHOP"})
        for (const int column : {K::Credit, K::Debit, K::Balance})
            EXPECT_EQ(CategoryCell(code, column), "") << code << " " << column;
}

// A second amount makes the VAT ambiguous, so the 22.00 posted by the first store is withdrawn and
// both amounts post in full: 122 - 50 = 72.00.
TEST_F(CashBookPostingTest, TwoAmountsPostBothWithoutVat) {
    const int line = Record({"122", "", "22", "FOOD", ""});
    Store(line, Debit, "50");
    // The two trailing spaces belong to the message.
    EXPECT_EQ(m_book.KeptMessages(), (std::vector<String>{"To calculate VAT, there must be only one amount  "}));
    EXPECT_EQ(Recording(line, VatAmount), "");
    EXPECT_EQ(CategoryCell("FOOD", K::Credit), "122.00");
    EXPECT_EQ(CategoryCell("FOOD", K::Debit), "50.00");
    EXPECT_EQ(CategoryCell("FOOD", K::Balance), "72.00");
    EXPECT_EQ(CategoryCell("IVA", K::Credit), "");
}

TEST_F(CashBookPostingTest, CodesThatNameNoCategoryAreReportedAndTheRestIsPosted) {
    // Every store that posts the line reports it again.
    Record({"122", "", "22", "XX", "NOWHERE"});
    // Only the category is reported; the unknown CA category NOWHERE is passed over without a
    // message.
    EXPECT_EQ(m_book.KeptMessages(), std::vector<String>(4, String("\"XX\" Category not found")));
    // The VAT is posted even though its net found no category.
    EXPECT_EQ(CategoryCell("IVA", K::Credit), "22.00");
    // With no VAT account set, the message carries no quoted code. The net still goes to FOOD: 10
    // * 10 / 110 = 0.91 VAT leaves 9.09.
    m_book.Parameters().SetText(CB::VatAccountField, String());
    Record({"10", "", "10", "FOOD", ""});
    EXPECT_EQ(m_book.KeptMessages().back(), String("VAT account not found"));
    EXPECT_EQ(CategoryCell("FOOD", K::Credit), "9.09");
}

TEST_F(CashBookPostingTest, RefusedValuesPostNothing) {
    const int line = Record({"10", "", "", "FOOD", ""});
    // Amounts may not be negative and a rate may not go below -100 or reach 150. SetCell answers 0
    // for a refusal, and the cell keeps its earlier value and posting.
    for (const auto& [column, text] : {std::pair{Credit, "-5"}, std::pair{Debit, "-5"}, std::pair{VatPercent, "150"},
                                       std::pair{VatPercent, "-100.5"}})
        EXPECT_EQ(m_recordings->SetCell(line, column, String(text), 0), 0) << text;
    EXPECT_EQ(Recording(line, Credit), "10.00");
    EXPECT_EQ(Recording(line, VatAmount), "");
    EXPECT_EQ(CategoryCell("FOOD", K::Credit), "10.00");
    EXPECT_EQ(CategoryCell("FOOD", K::Debit), "");
}

TEST_F(CashBookPostingTest, TypedCodesLoseTheirCaMarker) {
    // All leading dots go, not just one, and the code is put in capitals.
    const int line = Record({"10", "", "", ".food", "..shop"});
    EXPECT_EQ(Recording(line, Category), "FOOD");
    EXPECT_EQ(Recording(line, CostAllocation), "SHOP");
    // The posting finds the CA category by putting the dot back before the stored SHOP.
    EXPECT_EQ(CategoryCell(".SHOP", K::Credit), "10.00");
    m_recordings->SetExamplesOfTableId(CashBookTable::Recordings);
    String typed(".FOOD");
    // ValidateInput rewrites the typed text in place, here with the window set as examples of the
    // recordings.
    EXPECT_EQ(m_book.ValidateInput(m_recordings.get(), CostAllocation, typed), 1);
    EXPECT_EQ(typed, String("FOOD"));
}

TEST_F(CashBookPostingTest, AnUnlockedLineLosesItsLockStampsWhenPostedAndALockedOneKeepsThem) {
    for (const int locked : {0, 1}) {
        SCOPED_TRACE(locked);
        SetUp();
        const int line = Record({"10", "", "", "FOOD", ""});
        // Storing the stamps does not clear them; the later store of an amount does, because it
        // posts the line.
        Store(line, LockDate, "20260101");
        Store(line, LockTime, "100000000");
        // The protection is set last, directly on the line, so both rounds store the same stamps
        // beforehand.
        if (locked) m_recordings->Lines().At(line)->SetProtection(Line::Locked);
        Store(line, Credit, "20");
        EXPECT_EQ(Recording(line, Credit), "20.00");
        EXPECT_EQ(CategoryCell("FOOD", K::Credit), "20.00");
        EXPECT_EQ(Recording(line, LockDate), locked ? "20260101" : "");
        EXPECT_EQ(Recording(line, LockTime).empty(), !locked);
    }
}

TEST_F(CashBookPostingTest, ACategoryLineWithAGroupTotalIsReportedAndKept) {
    ASSERT_EQ(m_categories->SetCell(0, K::TotalGroup, String("T"), 0), 1);
    EXPECT_EQ(m_book.KeptMessages(),
              (std::vector<String>{"If there is an Account or a Category, you can not have a TOTGR"}));
    EXPECT_EQ(Cell(*m_categories, 0, K::TotalGroup), "T");
}

TEST_F(CashBookPostingTest, F9WritesTheRunningBalanceAndTheGroupTotals) {
    AddCategories({{"", "A", "T"}, {"", "B", "T"}, {"T", "", ""}});
    ASSERT_EQ(m_categories->SetCell(0, K::Budget, String("3"), 0), 1);
    ASSERT_EQ(m_categories->SetCell(3, K::Budget, String("3"), 0), 1);
    Record({"10", "", "", "A", ""});
    Record({"", "3", "", "A", ""});
    // An empty recording adds nothing and repeats the balance before it: 10.00, 7.00, 7.00, 12.00.
    Record({"", "", "", "", ""});
    Record({"5", "", "", "B", ""});
    // The cells must be written even while repainting is held.
    m_recordings->HoldRepaint();
    Command(kCmdGroupTotals);
    m_recordings->ReleaseRepaint();
    EXPECT_EQ(Recording(0, Balance), "10.00");
    EXPECT_EQ(Recording(1, Balance), "7.00");
    EXPECT_EQ(Recording(2, Balance), "7.00");
    EXPECT_EQ(Recording(3, Balance), "12.00");
    // A's 10 - 3 = 7.00 and B's 5.00 make 12.00, while the credit total of 15.00 leaves the debit
    // out.
    EXPECT_EQ(Cell(*m_categories, 5, K::Balance), "12.00");
    EXPECT_EQ(Cell(*m_categories, 5, K::Credit), "15.00");
    // The group's budget is the sum of its lines' budgets.
    EXPECT_EQ(Cell(*m_categories, 5, K::Budget), "3.00");
    // The difference is budget minus balance: 3 - 12 = -9.00 for the group, 3 - 7 = -4.00 for A.
    // IVA has neither, so its cell stays empty.
    EXPECT_EQ(Cell(*m_categories, 5, K::BudgetDiff), "-9.00");
    EXPECT_EQ(CategoryCell("FOOD", K::BudgetDiff), "3.00");
    EXPECT_EQ(CategoryCell("A", K::BudgetDiff), "-4.00");
    EXPECT_EQ(CategoryCell("IVA", K::BudgetDiff), "");
}

} // namespace
