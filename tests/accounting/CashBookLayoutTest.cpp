// The tables of a new cash book as the factory makes it: every column with its settings, the
// views of each table, the category form's stored definition, the limits a typed value meets and
// the small operations that the table list answers.
#include "AccountingFixture.h"

#include "accounting/cashbook/CashBookTables.h"
#include "accounting/cashbook/CashBookWorksheet.h"
#include "core/table/ColumnSetList.h"
#include "core/table/ViewSet.h"

namespace {

using CB = CashBookWorksheet;

// Checks a freshly made cash book against literal expectations, from the column lists of the
// static factories to the views, windows and limits of the finished tables. SetUp makes a new book
// for each test, so a test may edit cells or field names without affecting the next. Tables 100
// and 101 have windows, while 102, the category form, exists only as a view set and is reached
// through Sets.
class CashBookLayoutTest : public AccountingTest {
protected:
    void SetUp() override {
        AccountingTest::SetUp();
        m_book = New<CB>();
        ASSERT_NE(m_book, nullptr);
    }
    // The base class's Sets is hidden by this one, so the call has to be qualified.
    const ColumnSetList& Sets(int tableId) const { return AccountingTest::Sets(m_book, tableId); }
    CB* m_book = nullptr;
};

// Each string describes one column and starts with its id, in the order of the list, so moving a
// column fails the test as much as changing a setting.
TEST_F(CashBookLayoutTest, EveryColumnHasItsSettings) {
    const int d = m_book->AmountDecimals();
    // The part shared by the amount columns, with the book's decimals in it: with 2 decimals
    // column 6 of the Categories reads "6 2 20 0 2 200 SPr".
    const std::string a = " 2 20 0 " + std::to_string(d) + " 200 ";
    EXPECT_EQ(AllSettings(CB::CategoriesColumns(d)),
              (std::vector<std::string>{"1 0 80 1 0 130 Sl", "2 0 80 1 0 130 Sl", "4 0 120 0 0 500 Sl",
                                        "3 0 80 1 0 120 Sl", "6" + a + "SPr", "7" + a + "SPr", "8" + a + "SPr",
                                        "9" + a + "SHr", "10" + a + "SPHr"}));
    const ColumnList recordings = CB::RecordingsColumns(d);
    EXPECT_EQ(AllSettings(recordings),
              (std::vector<std::string>{"1 3 20 0 0 200 Sl", "2 0 80 0 0 100 Sl", "3 0 250 0 0 500 Sl",
                                        "4 0 10 1 0 170 Sl", "5" + a + "Sr", "6" + a + "Sr", "7" + a + "SPr",
                                        "16 0 80 1 0 100 SHl", "9 1 20 0 4 160 SHr", "10" + a + "SPHr",
                                        "8 0 10 1 0 150 Sl", "14 3 20 0 0 200 SPHl", "15 4 10 0 0 200 SPHl"}));
    for (const int id : {CashColumn::Credit, CashColumn::Debit})
        EXPECT_EQ(std::string(recordings.FindColumn(id)->GetFieldFormat().LowerLimit().View()), "0") << id;
    const FieldFormat& rate = recordings.FindColumn(CashColumn::VatPercent)->GetFieldFormat();
    // The rate may be negative, down to -100, unlike Credit and Debit with their lower limit of 0.
    EXPECT_EQ(std::string(rate.LowerLimit().View()), "-100");
    EXPECT_EQ(std::string(rate.UpperLimit().View()), "100");
    EXPECT_EQ(std::string(recordings.FindColumn(CashColumn::LockTime)->Format().View()), "hh:mm:ss:iii");
}

TEST_F(CashBookLayoutTest, EachTableHasItsViewsInOrder) {
    // Both lists start with the same seven columns. Lock then adds 14 and 15, VAT adds 16, 9 and
    // 10, and column 8 is left to the first view.
    const std::vector<int> lock = {1, 2, 3, 4, 5, 6, 7, 14, 15};
    const std::vector<int> vat = {1, 2, 3, 4, 5, 6, 7, 16, 9, 10};
    // The views stand in the order they are kept, not by their id: Lock with id 3 comes before VAT
    // with id 2.
    ExpectViews(m_book, {
        {100, 1, "Basic", {1, 2, 4, 3, 6, 7, 8}},
        {100, 2, "Budget", {1, 2, 4, 3, 8, 9, 10}},
        {101, 1, "Recordings", {1, 2, 3, 4, 5, 6, 7, 8}},
        {101, 3, "Lock", lock},
        {101, 2, "VAT", vat},
        {102, 1, "Recordings", {1, 2, 3, 4, 5, 6, 7, 8}},
        {102, 3, "Lock", lock},
        {102, 2, "VAT", vat},
    });
    for (const int table : {100, 101, 102}) {
        const std::vector<int> ids = SetIds(Sets(table));
        const std::vector<int> expected = table == 100 ? std::vector<int>{1, 2} : std::vector<int>{1, 3, 2};
        EXPECT_EQ(ids, expected) << table;
    }
    // The form's first view must list the same columns in the same order as that of the
    // Recordings.
    EXPECT_EQ(Ids(*Sets(102).Find(1)), Ids(*Sets(101).Find(1)));
}

TEST_F(CashBookLayoutTest, ANewCashBookHasItsTwoWindowsAndTheCategoryFormDefinition) {
    std::vector<int> tables;
    for (const auto& window : m_book->Windows())
        tables.push_back(window->TableId());
    // Table 102 is absent here because the form is a stored definition without a window, as the
    // checks on FindViewSet and FindSheetWindow below confirm.
    EXPECT_EQ(tables, (std::vector<int>{100, 101}));
    EXPECT_EQ(m_frame->ActiveSheet(), m_book->FindSheetWindow(101));
    EXPECT_EQ(std::string(m_book->Title().View()), "Cash book");
    EXPECT_EQ(std::string(m_book->FindGridWindow(100)->Title().View()), "Categories");
    EXPECT_EQ(std::string(m_book->FindGridWindow(101)->Title().View()), "Recordings");
    for (const int table : {100, 101}) {
        EXPECT_EQ(Table(m_book, table).LineCount(), 1) << table;
        EXPECT_EQ(Table(m_book, table).ColumnSets().CurrentId(), 1) << table;
        EXPECT_EQ(m_book->FindGridWindow(table)->isVisible(), 1) << table;
    }
    // The Categories are looked up by their code. The Recordings have 0 in place of a key column.
    EXPECT_EQ(Table(m_book, 100).KeyColumn(), CategoryColumn::Category);
    EXPECT_EQ(Table(m_book, 101).KeyColumn(), 0);
    EXPECT_EQ(m_book->FindGridWindow(101)->ShowsInfoPanel(), 1);
    EXPECT_EQ(m_book->FindGridWindow(100)->ShowsInfoPanel(), 0);
    const ViewSet* form = m_book->FindViewSet(CashBookTable::CategoryForm);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->ColumnSets().isFieldsFixed(), 1);
    EXPECT_EQ(form->KeyColumn(), 0);
    EXPECT_EQ(m_book->FindSheetWindow(102), nullptr);
    EXPECT_EQ(m_book->VatAccount().isEmpty(), true);
    // A new book counts VAT as included and has no VAT account until the user names one.
    EXPECT_EQ(m_book->VatIncluded(), 1);
    EXPECT_EQ(m_book->isModified(), 0);
    EXPECT_EQ(m_book->Group(), 130);
    EXPECT_EQ(m_book->Type(), 110);
    EXPECT_EQ(m_book->Version(), 100);
    // These view numbers belong to the whole book and are not the column set ids of a table: view
    // 2 leads to table 101, while 4 leads to 0.
    for (const auto& [view, table] : std::initializer_list<std::pair<int, int>>{
             {1, 100}, {2, 101}, {3, 102}, {4, 0}, {8, 1000}, {9, 1001}})
        EXPECT_EQ(m_book->TableIdOfView(view), table) << view;
}

// A value beyond a limit is refused and leaves the cell empty, and so does a zero amount. Codes
// are put in capitals and cut to ten characters, so "abcdefghijkl" becomes "ABCDEFGHIJ". The limit
// itself is accepted: -100 is stored, 100.01 is not.
TEST_F(CashBookLayoutTest, TypedValuesMeetTheLimitsOfTheirColumns) {
    SheetCells* recordings = m_book->FindSheetWindow(101);
    const struct {
        int column;
        const char *typed, *stored;
    } cases[] = {
        {CashColumn::Credit, "-5", ""},
        {CashColumn::Credit, "12.5", "12.50"},
        {CashColumn::Debit, "0", ""},
        {CashColumn::Category, "abc", "ABC"},
        {CashColumn::Category, "abcdefghijkl", "ABCDEFGHIJ"},
        {CashColumn::CostAllocation, "shop-and-more", "SHOP-AND-M"},
        {CashColumn::VatPercent, "22", "22.0000"},
        {CashColumn::VatPercent, "100.01", ""},
        {CashColumn::VatPercent, "-100", "-100.0000"},
    };
    // The cell is emptied before each value, or a refused one would show the text of an earlier
    // case: 100.01 would seem to be stored as 22.0000. The results of SetCell are dropped because
    // the stored text decides.
    for (const auto& c : cases) {
        (void)recordings->SetCell(0, c.column, String(""), 0);
        (void)recordings->SetCell(0, c.column, String(c.typed), 0);
        String text;
        recordings->GetCell(0, c.column, text);
        EXPECT_EQ(std::string(text.View()), c.stored) << c.column << " " << c.typed;
    }
}

TEST_F(CashBookLayoutTest, TheTablesMakeTheBookModifiedAndTheFormFollowsTheRecordingsFields) {
    ASSERT_EQ(m_book->FindSheetWindow(100)->SetCell(0, CategoryColumn::Category, String("FOOD"), 0), 1);
    EXPECT_EQ(m_book->isModified(), 1);
    // Clearing the flag on the book has to reach its tables too, which the check on table 100
    // below shows.
    m_book->SetModified(0);
    EXPECT_EQ(m_book->isModified(), 0);
    EXPECT_EQ(Table(m_book, 100).isModified(), 0);

    SheetCells* recordings = m_book->FindSheetWindow(101);
    // The edit is made on a copy, so the new name can reach the form only through FieldsRedefined.
    ColumnList edited = *Sets(101).Find(1);
    edited.FindColumn(CashColumn::Description)->SetName(String("Memo"));
    m_book->FieldsRedefined(recordings, edited);
    // One redefinition reaches all three views of the form, and the name given as "Memo" is kept
    // in capitals.
    for (const int view : {1, 2, 3})
        EXPECT_EQ(std::string(Sets(102).Find(view)->FindColumn(CashColumn::Description)->Name().View()), "MEMO")
            << view;
    m_book->FieldsRedefined(m_book->FindSheetWindow(100), edited);
    EXPECT_EQ(std::string(Sets(102).Find(1)->FindColumn(CashColumn::Category)->Name().View()), "CATEGORY");
}

} // namespace
