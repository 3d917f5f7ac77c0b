// The single entry's worksheet, basic data and parameters: a new book's windows, views and form
// definition, dialog 5600 as the user fills it in, the bytes of the parameters record, a round
// trip through the shell that keeps a saved Difference, and a file without one of its tables.
#include "AccountingFixture.h"

#include "accounting/singleentry/SingleEntryTables.h"
#include "accounting/singleentry/SingleEntryWorksheet.h"
#include "kit/gui/ServiceTestSeams.h"
#include "resources/help/HelpIds.h"
#include "sheetview/dialogs/AppDialog.h"

namespace {

using SE = SingleEntryWorksheet;
using kit::test::DialogDriver;
using namespace TransactionColumn;
namespace T = SingleEntryTable;

class SingleEntryDataTest : public AccountingTest {};

// Checks what a book holds right after creation, with nothing typed. The later tests lean on these
// defaults, above all on the one line each table starts with and on VAT being included.
TEST_F(SingleEntryDataTest, ANewBookHasItsThreeWindowsViewsAndTheFormDefinition) {
    SE* book = New<SE>();
    std::vector<int> tables;
    for (const auto& window : book->Windows())
        tables.push_back(window->TableId());
    EXPECT_EQ(tables, (std::vector<int>{100, 101, 102}));
    EXPECT_EQ(m_frame->ActiveSheet(), book->FindSheetWindow(T::Transactions));
    EXPECT_EQ(std::string(book->Title().View()), "Single Entry Accounting");
    const char* titles[] = {"Accounts", "Categories", "Transactions"};
    for (const int table : {100, 101, 102}) {
        // The table ids run on from 100, so the id less 100 picks the title: 101 gives titles[1],
        // "Categories".
        EXPECT_EQ(std::string(book->FindGridWindow(table)->Title().View()), titles[table - 100]);
        EXPECT_EQ(Table(book, table).LineCount(), 1) << table;
        EXPECT_EQ(book->FindGridWindow(table)->ShowsInfoPanel(), table == T::Transactions) << table;
    }
    EXPECT_EQ(SetIds(Sets(book, 100)), (std::vector<int>{1, 2}));
    EXPECT_EQ(SetIds(Sets(book, 102)), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Table(book, 100).KeyColumn(), SingleChart::Code);
    EXPECT_EQ(Table(book, 102).KeyColumn(), 0);
    for (const int view : {1, 2})
        EXPECT_EQ(Sets(book, 101).Find(view)->FindColumn(SingleChart::Aperture)->isVisible(), 0) << view;
    // Both charts use the SingleChart column ids; in the categories table the Code column only
    // carries another heading.
    EXPECT_EQ(std::string(Sets(book, 101).Find(1)->FindColumn(SingleChart::Code)->Name().View()), "CATEGORY");
    // The order counts as well as the ids: column 20 stands between 7 and 9.
    EXPECT_EQ(VisibleIds(*Sets(book, 102).Find(3)), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 20, 9, 10}));
    const ViewSet* form = book->FindViewSet(T::Form);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->ColumnSets().isFieldsFixed(), 1);
    EXPECT_EQ(VisibleIds(*form->ColumnSets().Find(1)), (std::vector<int>{1, 2, 3, 16, 17, 18, 5, 6, 7}));
    // The form exists only as a view definition; no sheet window is opened for it.
    EXPECT_EQ(book->FindSheetWindow(T::Form), nullptr);
    EXPECT_EQ(book->Difference().isEmpty(), true);
    EXPECT_EQ(book->VatIncluded(), 1);
    EXPECT_EQ(book->HelpId(), kHelpSingleEntry);
    // Checks three numbers in one sum: group 110, type 100 and version 100 give 110000000 + 100000
    // + 100.
    EXPECT_EQ(book->Group() * 1000000 + book->Type() * 1000 + book->Version(), 110100100);
    for (const auto& [view, table] : std::initializer_list<std::pair<int, int>>{{1, 100}, {2, 101}, {3, 102}, {4, 103}})
        EXPECT_EQ(book->TableIdOfView(view), table) << view;
}

TEST_F(SingleEntryDataTest, TheDialogShowsAndTakesTheVatSettingsAndItsHelpPages) {
    SE* book = New<SE>();
    // Seeded with a text so that the comparisons with an empty list further down fail if the
    // callback never runs.
    std::vector<std::string> cut{"not run"}, overlapping{"not run"};
    int helpId = 0, introduction = 0;
    // The callback works on the open dialog and carries its findings out in the captured
    // variables. Its last click, on control 1, is what the expected result of 1 stands for.
    const int result = Edit(book, [&](DialogDriver& d, DialogWindow& dialog) {
        EXPECT_EQ(d.isChecked(21), 1);
        EXPECT_EQ(d.isChecked(22), 0);
        cut = kit::test::CutStaticTexts(dialog);
        overlapping = kit::test::OverlappingControls(dialog);
        helpId = dynamic_cast<AppDialog&>(dialog).HelpId();
        d.Click(11);
        introduction = kit::test::ShownHelp("Lumhelp.hlp").panel;
        d.Type(20, ".iva");
        // Controls 21 and 22 exclude each other: choosing 22 also clears 21, and the book then
        // reads VatIncluded as 0.
        d.Click(22);
        EXPECT_EQ(d.isChecked(21), 0);
        EXPECT_EQ(d.isChecked(22), 1);
        d.Click(1);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(cut, std::vector<std::string>());
    EXPECT_EQ(overlapping, std::vector<std::string>());
    EXPECT_EQ(helpId, kHelpSingleEntry);
    EXPECT_EQ(introduction, kHelpSingleEntryIntroduction);
    // The account typed as ".iva" is kept without its dot and in capitals.
    EXPECT_EQ(std::string(book->VatAccount().View()), "IVA");
    EXPECT_EQ(book->VatIncluded(), 0);
    EXPECT_EQ(RebuildAdvices(), 1);
}

// A field is written only when it has something to say: an empty text and a flag of 0 leave no
// trace, so the last case gives an empty record.
TEST_F(SingleEntryDataTest, TheParametersRecordHoldsOnlyWhatIsSet) {
    SE* book = New<SE>();
    const struct {
        const char *difference, *account;
        int included;
        std::string record;
    } cases[] = {
        {"", "", 1, Tagged({{11, "1"}})},
        {"-53.68", "IVA", 0, Tagged({{1, "-53.68"}, {10, "IVA"}})},
        {"", "", 0, ""},
    };
    for (const auto& c : cases) {
        // One book serves all the cases, so each sets all three fields; otherwise the last case
        // would still carry -53.68 and IVA from the one before.
        book->Parameters().SetText(SE::DifferenceField, String(c.difference));
        book->Parameters().SetText(SE::VatAccountField, String(c.account));
        book->Parameters().SetFlag(SE::VatIncludedField, c.included);
        ASSERT_EQ(m_frame->WriteWorksheet(PathOf("single.ac2"), book), 1);
        EXPECT_EQ(ParametersRecord("single.ac2"), c.record) << c.account << c.included;
    }
}

TEST_F(SingleEntryDataTest, ABookIsReopenedAsItWasSavedWithItsDifference) {
    SE* book = New<SE>();
    // Names a VAT account that has no line in Accounts, so the VAT posted below finds nowhere to
    // go.
    book->Parameters().SetText(SE::VatAccountField, String("IVA"));
    // The account must be there before the transaction names it. Typed in small letters, it is
    // still the line that the credit account BANK posts to.
    ASSERT_EQ(book->FindSheetWindow(T::Accounts)->SetCell(0, SingleChart::Code, String("bank"), 0), 1);
    ASSERT_EQ(book->FindSheetWindow(T::Accounts)->SetCell(0, SingleChart::Aperture, String("500"), 0), 1);
    SheetCells* transactions = book->FindSheetWindow(T::Transactions);
    ASSERT_EQ(transactions->SetCell(0, Category, String("FOOD"), 0), 1);
    ASSERT_EQ(transactions->SetCell(0, CreditAccount, String("BANK"), 0), 1);
    ASSERT_EQ(transactions->SetCell(0, VatPercent, String("22"), 0), 1);
    // The amount comes last, when the codes and the rate are already in the line. Only BANK can
    // take its part, so the whole 122 stays in the Difference.
    ASSERT_EQ(transactions->SetCell(0, Amount, String("122"), 0), 1);
    EXPECT_EQ(std::string(book->Difference().View()), "122.00") << "neither FOOD nor IVA has a line";
    SE* loaded = SaveAndReopen(book, "single.ac2");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(std::string(loaded->Difference().View()), "122.00");
    EXPECT_EQ(std::string(loaded->VatAccount().View()), "IVA");
    // The opening 500 plus the 122 credited to BANK.
    EXPECT_EQ(Cell(loaded, T::Accounts, 0, SingleChart::Balance), "622.00");
    // The amount includes its VAT: 122 * 22 / 122 = 22.
    EXPECT_EQ(Cell(loaded, T::Transactions, 0, Vat), "22.00");
    EXPECT_NE(loaded->FindViewSet(T::Form), nullptr);
    // Loading fills the tables and the parameters without marking the book as changed.
    EXPECT_EQ(loaded->isModified(), 0);
    EXPECT_EQ(m_frame->ActiveSheet(), loaded->FindSheetWindow(T::Transactions));
}

TEST_F(SingleEntryDataTest, AFileWithoutOneOfItsTablesDoesNotLoad) {
    for (const int table : {T::Accounts, T::Categories, T::Transactions}) {
        SE* book = New<SE>();
        book->DeleteSheetWindow(table);
        // Each round writes the same path, so a failed write must stop the test: the load would
        // otherwise meet the file of the round before, or none at all.
        ASSERT_EQ(m_frame->WriteWorksheet(PathOf("cut.ac2"), book), 1);
        m_frame->RemoveWorksheet(book);
        EXPECT_EQ(m_frame->LoadWorksheet(PathOf("cut.ac2")), nullptr) << table;
    }
}

} // namespace
