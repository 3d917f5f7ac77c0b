// The tables of a new double entry accounting as the factory makes it: every column with its
// settings, the views of each table, the stored definitions of the account form and the report
// table, the default Totals lines and the limits a typed value meets.
#include "AccountingFixture.h"

#include "accounting/base/AccountingTables.h"
#include "accounting/doubleentry/DoubleEntryWorksheet.h"
#include "core/table/ColumnSetList.h"
#include "core/table/ViewSet.h"
#include "resources/strings/StringIds.h"
#include "sheetview/SheetWindow.h"
#include "shell/windows/SheetBar.h"

namespace {

using DE = DoubleEntryWorksheet;

// Fixture for a freshly made accounting. SetUp has the factory build the book and the tests then
// read its tables, views and windows. The test that types values changes cells, but each test gets
// a book of its own, so the order of the tests does not matter.
class DoubleEntryLayoutTest : public AccountingTest {
protected:
    void SetUp() override {
        // The base must be set up first, because the book is made inside the application and frame
        // it prepares. A null book is a fatal failure, so googletest skips the test body and
        // m_book is not dereferenced.
        AccountingTest::SetUp();
        m_book = New<DE>();
        ASSERT_NE(m_book, nullptr);
    }
    // This overload hides the two-argument one of the base class, so the call has to be qualified;
    // without the qualifier it would not compile.
    const ColumnSetList& Sets(int tableId) const { return AccountingTest::Sets(m_book, tableId); }
    DE* m_book = nullptr;
};

TEST_F(DoubleEntryLayoutTest, EveryColumnHasItsSettings) {
    const int d = m_book->AmountDecimals();
    // The part the amount columns share, with a space at both ends because the id goes before it
    // and the flags behind. With 2 decimals "7" + a + "Sr" reads "7 2 20 0 2 250 Sr".
    const std::string a = " 2 20 0 " + std::to_string(d) + " 250 ";
    // Each string starts with the column id and ends with flags and alignment. The third number is
    // the length and the fourth turns on capitals: column 3 has 1 and 1, and the limits test below
    // sees "ab" stored as "A". The columns with an H are exactly those absent from the table's
    // first view in the next test, so a change to one list usually needs a change to the other.
    EXPECT_EQ(AllSettings(DE::AccountsColumns(d)),
              (std::vector<std::string>{"18 0 80 1 0 150 Sl", "1 0 80 1 0 150 Sl", "2 0 140 0 0 500 Sl",
                                        "3 0 1 1 0 100 Sl", "19 0 10 1 0 130 Sl", "4 0 10 1 0 130 Sl",
                                        "5 0 10 1 0 130 SHl", "7" + a + "Sr", "8" + a + "SPHr", "9" + a + "SPHr",
                                        "10" + a + "SPr", "11" + a + "Sr", "12" + a + "SPHr", "13" + a + "SHr",
                                        "14" + a + "SPHr", "15" + a + "SPHr", "16" + a + "SPHr", "17" + a + "SPHr"}));
    const ColumnList recordings = DE::RecordingsColumns(d);
    EXPECT_EQ(AllSettings(recordings),
              (std::vector<std::string>{"1 3 20 0 0 200 Sl", "2 0 20 0 0 150 Sc", "3 0 140 0 0 500 SBl",
                                        "4 0 10 1 0 150 Sl", "5 0 10 1 0 150 Sl", "6" + a + "Sr",
                                        "7 0 80 1 0 100 Sc", "8 0 80 1 0 100 Sc", "13 0 80 1 0 100 SHc",
                                        "9 1 20 0 2 150 SHr", "10" + a + "SPHr", "25 3 20 0 0 200 SHl",
                                        "26 3 20 0 0 200 SHl", "27 3 20 0 0 200 SHl", "11 3 20 0 0 200 SPHl",
                                        "12 4 10 0 0 200 SPHl"}));
    // Limits and time formats are not part of the settings strings, so they are compared on the
    // columns themselves. The amount has a lower limit of 0, while the percentage runs from -100
    // to 100 because a negative one books VAT on the credit side.
    EXPECT_EQ(std::string(recordings.FindColumn(6)->GetFieldFormat().LowerLimit().View()), "0");
    EXPECT_EQ(std::string(recordings.FindColumn(9)->GetFieldFormat().LowerLimit().View()), "-100");
    EXPECT_EQ(std::string(recordings.FindColumn(9)->GetFieldFormat().UpperLimit().View()), "100");
    EXPECT_EQ(std::string(recordings.FindColumn(12)->Format().View()), "hh:mm:ss:iii");
    EXPECT_EQ(AllSettings(m_book->TotalsColumns(d)),
              (std::vector<std::string>{"31 0 80 1 0 150 SPl", "2 0 80 0 0 800 Sl", "33 0 10 1 0 100 SPc",
                                        "34" + a + "SPr", "35 5 5 0 0 200 Hr", "36 5 5 0 0 200 Hr"}));
}

TEST_F(DoubleEntryLayoutTest, EachTableHasItsViewsInOrder) {
    const std::vector<int> accounts1 = {18, 1, 2, 3, 19, 4, 7, 10, 11};
    const std::vector<int> recordings1 = {1, 2, 3, 4, 5, 6, 7, 8};
    const std::vector<int> form1 = {1, 2, 3, 15, 16, 17, 18, 7, 8};
    const std::vector<int> report1 = {31, 1, 2, 7, 10, 11, 33};
    // Each row gives the table id, the view id, the view's name and its visible columns in display
    // order. The VAT view has id 4 but stands second in tables 101 and 103, so position and id
    // must not be confused.
    ExpectViews(m_book, {
        {100, 1, "Accounts", accounts1},
        {100, 2, "Recording", {18, 1, 2, 3, 19, 4, 7, 8, 9, 10}},
        {100, 3, "Budget", {18, 1, 2, 3, 19, 4, 7, 10, 11, 12}},
        {100, 4, "Previous", {18, 1, 2, 3, 19, 4, 7, 10, 13, 14}},
        {100, 5, "Period", {18, 1, 2, 3, 19, 4, 7, 10, 15, 16, 17}},
        {101, 1, "Recordings", recordings1},
        {101, 4, "VAT", {1, 2, 3, 4, 5, 6, 13, 9, 10}},
        {101, 2, "Expiring date", {1, 2, 3, 4, 5, 6, 25, 26, 27}},
        {101, 3, "Lock", {1, 2, 3, 4, 5, 6, 11, 12}},
        {102, 1, "Totals", {31, 2, 33, 34}},
        {103, 1, "Account form", form1},
        {103, 4, "VAT", {1, 2, 3, 15, 16, 17, 18, 13, 9, 10}},
        {103, 2, "Expiring date", {1, 2, 3, 15, 16, 17, 18, 25, 26, 27}},
        {103, 3, "Lock", {1, 2, 3, 15, 16, 17, 18, 11, 12}},
        {104, 1, "Accounts", report1},
        {104, 2, "Recording", {31, 1, 2, 7, 8, 9, 10, 33}},
        {104, 3, "Budget", {31, 1, 2, 7, 10, 11, 12, 33}},
        {104, 4, "Previous", {31, 1, 2, 7, 10, 13, 14, 33}},
        {104, 5, "Period", {31, 1, 2, 7, 10, 15, 16, 17, 33}},
    });
    // Compares the ids in stored order, which a lookup by id would not reveal. Tables 101 and 103
    // give 1, 4, 2, 3, table 102 has a single view and the account tables count from 1 to 5.
    for (const int table : {100, 101, 102, 103, 104}) {
        const std::vector<int> ids = SetIds(Sets(table));
        const std::vector<int> expected = table == 102 ? std::vector<int>{1}
                                          : table == 101 || table == 103 ? std::vector<int>{1, 4, 2, 3}
                                                                         : std::vector<int>{1, 2, 3, 4, 5};
        EXPECT_EQ(ids, expected) << table;
    }
    // A view holds the table's whole column list, not just what it shows. The form's first view
    // shows 9 of these 20 columns; 4, 5 and 6 of the Recordings are still there, with 15 to 18
    // shown in their place.
    EXPECT_EQ(Ids(*Sets(103).Find(1)),
              (std::vector<int>{1, 2, 3, 15, 16, 17, 18, 4, 5, 6, 7, 8, 13, 9, 10, 25, 26, 27, 11, 12}));
    // The 18 columns of the Accounts plus 31, 33, 35 and 36 from the Totals make 22. Column 31
    // comes first because it is the key of the report.
    EXPECT_EQ(Ids(*Sets(104).Find(1)),
              (std::vector<int>{31, 18, 1, 2, 3, 19, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 33, 35, 36}));
}

TEST_F(DoubleEntryLayoutTest, TheFormAndTheReportAreFixedStoredDefinitions) {
    for (const int table : {103, 104}) {
        // The definition must be found although no window exists for the table, so code that needs
        // the columns of the form or the report has to ask the view set and not a window.
        const ViewSet* set = m_book->FindViewSet(table);
        ASSERT_NE(set, nullptr) << table;
        EXPECT_EQ(set->ColumnSets().isFieldsFixed(), 1) << table;
        EXPECT_EQ(m_book->FindSheetWindow(table), nullptr) << table;
    }
    // No column of the form has the id 0, so its lines cannot be looked up by a key; the
    // Recordings give the same value further down.
    EXPECT_EQ(m_book->FindViewSet(103)->KeyColumn(), 0);
    EXPECT_EQ(m_book->FindViewSet(104)->KeyColumn(), 31);
    // The report's columns from Totals are system and protected for good; its switches stay hidden.
    const ColumnList& report = *m_book->FindViewSet(104)->ColumnSets().Find(1);
    for (const int id : {31, 33, 35, 36}) {
        EXPECT_EQ(report.FindColumn(id)->isSystem(), 1) << id;
        EXPECT_EQ(report.FindColumn(id)->isProtectionFixed(), 1) << id;
    }
    EXPECT_EQ(report.FindColumn(35)->isVisible(), 0);
    EXPECT_EQ(Table(m_book, 100).KeyColumn(), 1);
    EXPECT_EQ(Table(m_book, 101).KeyColumn(), 0);
    EXPECT_EQ(Table(m_book, 102).KeyColumn(), 31);
}

TEST_F(DoubleEntryLayoutTest, ANewAccountingHasItsThreeWindowsAndTheDefaultTotals) {
    std::vector<int> tables;
    for (const auto& window : m_book->Windows())
        tables.push_back(window->TableId());
    EXPECT_EQ(tables, (std::vector<int>{100, 101, 102}));
    // The Recordings are in front although they are neither the first nor the last window made, so
    // a new accounting is ready for typing entries.
    EXPECT_EQ(m_frame->ActiveSheet(), m_book->FindSheetWindow(101));
    EXPECT_EQ(Table(m_book, 100).LineCount(), 1);
    EXPECT_EQ(Table(m_book, 101).LineCount(), 1);
    EXPECT_EQ(m_book->FindGridWindow(101)->ShowsInfoPanel(), 1);
    EXPECT_EQ(std::string(m_book->Title().View()), "Double Entry accounting");
    EXPECT_EQ(m_book->VatIncluded(), 1);
    // Filling in the default Totals must not count as a change by the user, or a new accounting
    // would already be marked as modified.
    EXPECT_EQ(m_book->isModified(), 0);
    ExpectDefaultTotals(m_book, "Total Credits");
    TableData& totals = Table(m_book, 102);
    // The search goes through key column 31. Index 8 is also the line the posting tests read as
    // Total(8), so moving a default line breaks both.
    EXPECT_EQ(totals.FindLineByKey(String("DIFF")), 8);
}

// The three windows and a form opened later cascade, each three quarters of the frame wide, so
// that none lies exactly over another and every caption shows.
TEST_F(DoubleEntryLayoutTest, TheNewWindowsAndAFormOpenInCascade) {
    // Multiplies before dividing, so rounding happens once. For a width of 1003 this gives 752,
    // where dividing first would give 750 and the exact comparison below would fail.
    const int width = m_frame->CanvasRect().Width() * 3 / 4;
    std::vector<Point> places;
    for (const int table : {100, 101, 102}) {
        SheetWindow* window = m_book->FindGridWindow(table);
        EXPECT_TRUE(window->isVisible()) << table;
        EXPECT_EQ(window->GetSize().width, width) << table;
        places.push_back(window->GetPosition());
    }
    // The first window starts directly under the space reserved for the sheet bar; the later ones
    // are compared only with their predecessor, so the size of the cascade step may change freely.
    EXPECT_EQ(places[0].y, m_frame->GetSheetBar()->ReservedHeight());
    EXPECT_GT(places[1].x, places[0].x);
    EXPECT_GT(places[1].y, places[0].y);
    EXPECT_GT(places[2].y, places[1].y);
    // The form has a stored definition but no window in a new accounting, so this call has to
    // create it before its position can be read. It must continue the cascade below the third
    // window.
    ASSERT_EQ(m_book->ShowAccountForm(String("1000")), 1);
    const SheetWindow* form = m_book->FindGridWindow(AccountingTable::AccountForm);
    EXPECT_GT(form->GetPosition().y, places[2].y);
    EXPECT_GT(form->GetSize().height, m_frame->CanvasRect().Height() / 2);
}

TEST_F(DoubleEntryLayoutTest, TypedValuesMeetTheLimitsOfTheirColumns) {
    SheetCells* totals = m_book->FindSheetWindow(102);
    // The Totals refuse a new line with 0 and a message, and the count stays at the 11 default
    // lines.
    EXPECT_EQ(totals->AppendLine(), 0);
    EXPECT_EQ(LastMessageHas(kStrProtectedTable), 1);
    EXPECT_EQ(Table(m_book, 102).LineCount(), 11);
    SheetCells* recordings = m_book->FindSheetWindow(101);
    SheetCells* accounts = m_book->FindSheetWindow(100);
    // These strings must outlive the table of cases, which keeps only pointers into them. 80
    // characters is exactly the length of the account code, so nothing is cut off, while the 12
    // letters typed into column 4 lose the last two.
    const std::string longCode(80, 'a'), longCodeStored(80, 'A');
    // The limits themselves are allowed: -100 is stored as "-100.00", while -100.01 and 100.01, a
    // hundredth outside, are refused. Text that is too long is shortened instead of refused.
    const struct {
        SheetCells* table;
        int column;
        const char *typed, *stored;
    } cases[] = {
        {recordings, 6, "-1", ""},
        {recordings, 6, "12.5", "12.50"},
        {recordings, 9, "-100.01", ""},
        {recordings, 9, "100.01", ""},
        {recordings, 9, "-100", "-100.00"},
        {recordings, 4, "abcdefghijkl", "ABCDEFGHIJ"},
        {accounts, 3, "ab", "A"},
        {accounts, 1, longCode.c_str(), longCodeStored.c_str()},
    };
    // Emptying the cell first makes an empty result mean that the typed value was refused;
    // otherwise a value left by an earlier case could hide it. The results of SetCell are dropped
    // because the stored text decides.
    for (const auto& c : cases) {
        (void)c.table->SetCell(0, c.column, String(""), 0);
        (void)c.table->SetCell(0, c.column, String(c.typed), 0);
        String text;
        c.table->GetCell(0, c.column, text);
        EXPECT_EQ(std::string(text.View()), c.stored) << c.column << " " << c.typed;
    }
}

} // namespace
