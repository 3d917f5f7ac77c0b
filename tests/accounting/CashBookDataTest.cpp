// The cash book's basic data and parameters: dialog 6000 as the user fills it in, the bytes of
// the parameters record, a round trip through the shell and a file without its Recordings.
#include "AccountingFixture.h"

#include "accounting/cashbook/CashBookTables.h"
#include "accounting/cashbook/CashBookWorksheet.h"

namespace {

using CB = CashBookWorksheet;
using kit::test::DialogDriver;

// Each test makes a cash book in the frame, changes it through dialog 6000 or straight through
// Parameters(), and compares what the book or the saved file then holds. Edit runs a callback
// while the dialog is open and returns 1 when button 1 closes it, 0 for button 2. The saving tests
// write into a file under PathOf and read it back as raw records or as a loaded book.
class CashBookDataTest : public AccountingTest {};

// The user's "..iva" must come back as "IVA", without its leading dots and in capitals. Controls
// 21 and 22 exclude each other, so one click on 22 turns both around.
TEST_F(CashBookDataTest, TheDialogShowsAndTakesTheVatSettings) {
    CB* book = New<CB>();
    book->SetHeader1(String("Shop"));
    // The "not run" entries make the comparisons with an empty vector fail if the callback never
    // got to fill these lists.
    std::vector<std::string> cut{"not run"}, overlapping{"not run"};
    const int result = Edit(book, [&](DialogDriver& d, DialogWindow& dialog) {
        EXPECT_EQ(d.Text(12), "Shop");
        EXPECT_EQ(d.Text(20), "");
        EXPECT_EQ(d.isChecked(21), 1);
        EXPECT_EQ(d.isChecked(22), 0);
        cut = kit::test::CutStaticTexts(dialog);
        overlapping = kit::test::OverlappingControls(dialog);
        d.Type(14, "2026");
        d.Type(20, "..iva");
        d.Click(22);
        EXPECT_EQ(d.isChecked(21), 0);
        EXPECT_EQ(d.isChecked(22), 1);
        d.Click(1);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(cut, std::vector<std::string>());
    EXPECT_EQ(overlapping, std::vector<std::string>());
    EXPECT_EQ(std::string(book->Header2().View()), "2026");
    EXPECT_EQ(std::string(book->VatAccount().View()), "IVA");
    EXPECT_EQ(book->VatIncluded(), 0);
    EXPECT_EQ(book->isModified(), 1);
    // The account and the mode both changed here, yet one confirmed dialog gives one advice, not
    // two.
    EXPECT_EQ(RebuildAdvices(), 1);
}

TEST_F(CashBookDataTest, EitherVatSettingAdvisesARebuildAndCancelKeepsBoth) {
    CB* book = New<CB>();
    book->Parameters().SetText(CB::VatAccountField, String("IVA"));
    // The cases share one book and build on each other: the account goes from IVA to VAT in the
    // third, the mode from 1 to 0 and back to 1 in the last two. Another order would change the
    // expected counts.
    const struct {
        const char* name;
        int control;
        const char* typed;
        int click, advices;
    } cases[] = {
        {"a header", 12, "Shop", 0, 0},
        {"the same account, typed with its marker", 20, ".iva", 0, 0},
        {"another account", 20, "VAT", 0, 1},
        {"the mode", 0, nullptr, 22, 1},
        {"the mode back", 0, nullptr, 21, 1},
    };
    for (const auto& c : cases) {
        ClearMessages();
        EXPECT_EQ(Edit(book, [&](DialogDriver& d, DialogWindow&) {
                      // A null text or a click of 0 means that the case leaves that part of the
                      // dialog alone.
                      if (c.typed) d.Type(c.control, c.typed);
                      if (c.click) d.Click(c.click);
                      d.Click(1);
                  }),
                  1)
            << c.name;
        EXPECT_EQ(RebuildAdvices(), c.advices) << c.name;
    }
    ClearMessages();
    // The confirmed edits above may have left the book modified, so the flag is cleared for the
    // later check to speak about the cancelled dialog alone.
    book->SetModified(0);
    EXPECT_EQ(Edit(book, [](DialogDriver& d, DialogWindow&) {
                  d.Type(20, "FOOD");
                  d.Click(22);
                  d.Click(2);
              }),
              0);
    // VAT and 1 are what the third and the fifth case left behind, not the values set at the start
    // of the test.
    EXPECT_EQ(std::string(book->VatAccount().View()), "VAT");
    EXPECT_EQ(book->VatIncluded(), 1);
    EXPECT_EQ(book->isModified(), 0);
    EXPECT_EQ(RebuildAdvices(), 0);
}

TEST_F(CashBookDataTest, TheParametersRecordHoldsOnlyWhatIsSet) {
    CB* book = New<CB>();
    const struct {
        const char* account;
        int included;
        std::string record;
    } cases[] = {
        {"", 1, Tagged({{11, "1"}})},
        {"IVA", 0, Tagged({{10, "IVA"}})},
        {"", 0, ""},
    };
    for (const auto& c : cases) {
        book->Parameters().SetText(CB::VatAccountField, String(c.account));
        book->Parameters().SetFlag(CB::VatIncludedField, c.included);
        // Each pass writes the same file, so the records read after the loop are those of the last
        // case, where neither parameter is set.
        ASSERT_EQ(m_frame->WriteWorksheet(PathOf("cash.ac2"), book), 1);
        EXPECT_EQ(ParametersRecord("cash.ac2"), c.record) << c.account << c.included;
    }
    std::vector<int> after;
    int level = -1;
    for (const SavedRecord& record : Records("cash.ac2")) {
        // The level is taken before the test below, so the base data record is itself the first
        // code collected. Code 1 must come next on that level, which shows that no parameters
        // record stands between them, not even an empty one.
        if (record.code == Worksheet::kBaseDataCode) level = record.level;
        if (level >= 0 && record.level == level) after.push_back(record.code);
    }
    EXPECT_EQ(after, (std::vector<int>{Worksheet::kBaseDataCode, 1}));
}

TEST_F(CashBookDataTest, ACashBookIsReopenedAsItWasSaved) {
    // The second pass saves neither parameter, and the mode must still load as 0 although a new
    // book starts with 1.
    for (const int included : {1, 0}) {
        CB* book = New<CB>();
        book->Parameters().SetText(CB::VatAccountField, included ? String("IVA") : String());
        book->Parameters().SetFlag(CB::VatIncludedField, included);
        ASSERT_EQ(book->FindSheetWindow(100)->SetCell(0, CategoryColumn::Category, String("food"), 0), 1);
        ASSERT_EQ(book->FindSheetWindow(101)->SetCell(0, CashColumn::Credit, String("122"), 0), 1);
        CB* loaded = SaveAndReopen(book, "cash.ac2");
        ASSERT_NE(loaded, nullptr) << included;
        EXPECT_EQ(loaded->VatIncluded(), included);
        EXPECT_EQ(std::string(loaded->VatAccount().View()), included ? "IVA" : "");
        EXPECT_EQ(Cell(loaded, 100, 0, CategoryColumn::Category), "FOOD");
        EXPECT_EQ(Cell(loaded, 101, 0, CashColumn::Credit), "122.00");
        // The category form comes back as a definition with its views, but has no window of its
        // own.
        EXPECT_NE(loaded->FindViewSet(CashBookTable::CategoryForm), nullptr);
        EXPECT_EQ(loaded->FindSheetWindow(CashBookTable::CategoryForm), nullptr);
        EXPECT_EQ(loaded->isModified(), 0);
        EXPECT_EQ(m_frame->ActiveSheet(), loaded->FindSheetWindow(101));
        m_frame->RemoveWorksheet(loaded);
    }
}

TEST_F(CashBookDataTest, AFileWithoutRecordingsDoesNotLoad) {
    CB* book = New<CB>();
    book->DeleteSheetWindow(CashBookTable::Recordings);
    ASSERT_EQ(m_frame->WriteWorksheet(PathOf("cut.ac2"), book), 1);
    // The book leaves the frame first, so the load below has only the file to work from.
    m_frame->RemoveWorksheet(book);
    EXPECT_EQ(m_frame->LoadWorksheet(PathOf("cut.ac2")), nullptr);
}

} // namespace
