// The loading of an accounting's coded transactions into the VAT report's Records, one row per
// kind of source on a source built in the test, with the undo step and the source's file.
#include "VatReportFixture.h"

#include "accounting/base/AccountingTables.h"
#include "accounting/cashbook/CashBookTables.h"
#include "accounting/cashbook/CashBookWorksheet.h"
#include "accounting/doubleentry/DoubleEntryWorksheet.h"
#include "accounting/multicurrency/MulticurrencyWorksheet.h"
#include "accounting/singleentry/SingleEntryTables.h"
#include "accounting/singleentry/SingleEntryWorksheet.h"
#include "accounting/vatreport/VatSources.h"
#include "tests/workbench/support/SheetCellsDouble.h"

#include <memory>

namespace {

namespace R = VatRecordColumn;
namespace D = RecordingColumn;
namespace S = TransactionColumn;

// A Records line as loaded: Date, Code, Doc., Amount, Acct. 1, Acct. 2, Payment Date, Net, Vat.
using Loaded = std::vector<std::string>;

// The codes of the setup supply the rates for splitting the loaded amounts, and the sources refer
// to them by name.
class VatReportLoadingTest : public VatReportTest {
protected:
    void SetUp() override {
        VatReportTest::SetUp();
        Codes({{"X", "22", "Sales"}, {"Y", "10", "Food"}});
    }
    // The Records lines after the first (the new report's empty line).
    std::vector<Loaded> LoadedLines() const {
        std::vector<Loaded> lines;
        for (int line = 1; line < m_records->LineCount(); ++line) {
            Loaded cells;
            for (const int column : {R::Date, R::Code, R::Doc, R::Amount, R::Account1, R::Account2, R::PaymentDate,
                                     R::Net, R::Vat})
                cells.push_back(Record(line, column));
            lines.push_back(cells);
        }
        return lines;
    }
};

// The debit account goes to Acct. 1 and the credit account to Acct. 2. The recording without a
// code is left out, and the "x" of the first one arrives as X, the way the chart spells it.
TEST_F(VatReportLoadingTest, ADoubleEntryBookLoadsItsCodedRecordingsWithTheirAccounts) {
    auto* book = New<DoubleEntryWorksheet>();
    ASSERT_NE(book, nullptr);
    Fill(book->FindSheetWindow(AccountingTable::Recordings),
         {{"20240105", "7", "BANK", "SALES", "122", "x", "20240201"},
          {"20240106", "8", "BANK", "SALES", "50", "", ""},
          {"20240107", "9", "COSTS", "BANK", "55", "Y", ""}},
         {D::Date, D::Doc, D::Debit, D::Credit, D::Amount, D::VatCode, D::PaymentDate});
    ASSERT_EQ(m_report->ImportVatRecords(*book), 1);
    EXPECT_EQ(LoadedLines(), (std::vector<Loaded>{
                                 {"20240105", "X", "7", "122.00", "BANK", "SALES", "20240201", "100.00", "22.00"},
                                 {"20240107", "Y", "9", "55.00", "COSTS", "BANK", "", "50.00", "5.00"},
                             }));
    // 22 of X and 5 of Y. One undo takes the loaded lines away together, and the balance then
    // reads "0.00", not empty.
    EXPECT_EQ(Balance(), "27.00");
    m_frame->Undo();
    EXPECT_EQ(m_records->LineCount(), 1);
    EXPECT_EQ(Balance(), "0.00");
}

TEST_F(VatReportLoadingTest, ACashBookLoadsCreditOrDebitAndANetOneMadeGross) {
    auto* book = New<CashBookWorksheet>();
    ASSERT_NE(book, nullptr);
    namespace C = CashColumn;
    Fill(book->FindSheetWindow(CashBookTable::Recordings),
         {{"20240105", "1", "SHOP", "100", "", "X"}, {"20240106", "2", "SHOP", "", "80", "X"}},
         {C::Date, C::Doc, C::Category, C::Credit, C::Debit, C::VatCode});
    ASSERT_EQ(m_report->ImportVatRecords(*book), 1);
    EXPECT_EQ(LoadedLines(), (std::vector<Loaded>{
                                 {"20240105", "X", "1", "100.00", "SHOP", "", "", "81.97", "18.03"},
                                 {"20240106", "X", "2", "80.00", "SHOP", "", "", "65.57", "14.43"},
                             }));
    // A book that keeps its amounts net: the amount made gross splits back into it and its VAT.
    book->Parameters().SetFlag(CashBookWorksheet::VatIncludedField, 0);
    // The first load is taken back so that index 0 below is a line of the second one. With the
    // flag off, 100 is a net amount and is loaded as 100 * 1.22 = 122.
    m_frame->Undo();
    ASSERT_EQ(m_report->ImportVatRecords(*book), 1);
    EXPECT_EQ(LoadedLines()[0], (Loaded{"20240105", "X", "1", "122.00", "SHOP", "", "", "100.00", "22.00"}));
}

TEST_F(VatReportLoadingTest, ASingleEntryBookTakesItsAccountsByTheirRule) {
    // A plain worksheet is enough as a source: the import goes by its group, type and version and
    // by the table found under the transactions' id, not by the class of the worksheet.
    Worksheet book(m_frame.get());
    book.SetGroup(SingleEntryGroup());
    book.SetType(SingleEntryType());
    book.SetVersion(SingleEntryVersion());
    ColumnList columns;
    columns.SetId(1);
    // Text columns hold the amounts just as written, without a number format applied to them.
    for (const int id : {S::Date, S::Doc, S::Description, S::Amount, S::CreditAccount, S::DebitAccount, S::Category,
                         S::PaymentDate, S::VatCode}) {
        (void)columns.InsertColumn(Column("C", id, FieldFormat(FieldFormat::Text), 100), -1);
    }
    SheetCellsDouble transactions(book, SingleEntryTable::Transactions, columns);
    Fill(&transactions,
         {{"1", "122", "BANK", "", "SALES", "x"}, {"2", "122", "BANK", "CASH", "SALES", "X"},
          {"3", "122", "", "CASH", "SALES", "X"}, {"4", "122", "BANK", "CASH", "SALES", ""}},
         {S::Doc, S::Amount, S::CreditAccount, S::DebitAccount, S::Category, S::VatCode});
    ASSERT_EQ(m_report->ImportVatRecords(book), 1);
    std::vector<std::pair<std::string, std::string>> accounts;
    for (const Loaded& line : LoadedLines())
        accounts.emplace_back(line[4], line[5]);
    // With both accounts given they are used as they are, credit first. With one of them missing,
    // the other becomes Acct. 1 and the category fills Acct. 2. The fourth transaction has no code
    // and is not loaded.
    EXPECT_EQ(accounts, (std::vector<std::pair<std::string, std::string>>{
                            {"BANK", "SALES"}, {"BANK", "CASH"}, {"CASH", "SALES"}}));
}

TEST_F(VatReportLoadingTest, ASingleEntryBookThatKeepsItsAmountsNetLoadsThemGross) {
    auto* book = New<SingleEntryWorksheet>();
    ASSERT_NE(book, nullptr);
    Fill(book->FindSheetWindow(SingleEntryTable::Transactions), {{"20240105", "1", "100", "BANK", "SHOP", "X"}},
         {S::Date, S::Doc, S::Amount, S::CreditAccount, S::Category, S::VatCode});
    // The flag is turned off before the import, which then reads the 100 as net and loads 122, so
    // the split gives back 100.00 and 22.00.
    book->Parameters().SetFlag(SingleEntryWorksheet::VatIncludedField, 0);
    ASSERT_EQ(m_report->ImportVatRecords(*book), 1);
    EXPECT_EQ(LoadedLines()[0], (Loaded{"20240105", "X", "1", "122.00", "BANK", "SHOP", "", "100.00", "22.00"}));
}

TEST_F(VatReportLoadingTest, AMulticurrencyBookLoadsItsBasicCurrencyAmount) {
    auto* book = New<MulticurrencyWorksheet>();
    ASSERT_NE(book, nullptr);
    // The two amounts differ so that the result shows which column was read: 122 is in the basic
    // currency, 500 is the currency amount.
    Fill(book->FindSheetWindow(AccountingTable::Recordings), {{"1", "122", "500", "X"}},
         {D::Doc, D::Amount, D::CurrencyAmount, D::VatCode});
    ASSERT_EQ(m_report->ImportVatRecords(*book), 1);
    // Checked with an assertion because the next line reads the first element.
    ASSERT_EQ(LoadedLines().size(), 1u);
    EXPECT_EQ(LoadedLines()[0][3], "122.00");
}

TEST_F(VatReportLoadingTest, ASourceOfAnotherKindOrWithoutCodesAddsNothing) {
    auto* other = New<VatReportWorksheet>();
    // The two sources differ in the result: a worksheet of another kind gives 0, while a book
    // without coded recordings gives 1 although it adds no line.
    EXPECT_EQ(m_report->ImportVatRecords(*other), 0);
    Records({{"X", "122"}});
    // Taken before the import, so that an import with nothing to add can be shown to leave no
    // empty undo step.
    const int steps = m_frame->GetUndoHistory().StepCount();
    auto* book = New<DoubleEntryWorksheet>();
    Fill(book->FindSheetWindow(AccountingTable::Recordings), {{"1", "100"}}, {D::Doc, D::Amount});
    EXPECT_EQ(m_report->ImportVatRecords(*book), 1);
    EXPECT_EQ(m_records->LineCount(), 1);
    EXPECT_EQ(m_frame->GetUndoHistory().StepCount(), steps);
}

// The source is read from its file: an open one as it stands, left open; one the command loaded
// is closed again; one of another kind is reported and stays open.
TEST_F(VatReportLoadingTest, ALoadedSourceIsClosedAnOpenOneStaysOpen) {
    auto* book = New<DoubleEntryWorksheet>();
    Fill(book->FindSheetWindow(AccountingTable::Recordings), {{"1", "122", "X"}}, {D::Doc, D::Amount, D::VatCode});
    ASSERT_EQ(m_frame->WriteWorksheet(PathOf("book.ac2"), book), 1);
    book->SetModified(0);
    // The book is still open under this name, so the load must use it and leave the same object in
    // the frame.
    m_report->LoadRecordsFrom(book->FileName());
    EXPECT_EQ(m_frame->FindWorksheet(PathOf("book.ac2")), book);
    // With the book removed from the frame, the same path has to be read from the file, and the
    // copy loaded for it must be gone afterwards.
    m_frame->RemoveWorksheet(book);
    m_report->LoadRecordsFrom(PathOf("book.ac2"));
    EXPECT_EQ(m_frame->FindWorksheet(PathOf("book.ac2")), nullptr);
    // The empty first line and one line from each load. Loading the same book twice adds its
    // record twice, so the running VAT reaches 22 + 22 = 44.
    EXPECT_EQ(m_records->LineCount(), 3);
    EXPECT_EQ(Record(2, R::RunningVat), "44.00");

    auto* other = New<VatReportWorksheet>();
    ASSERT_EQ(m_frame->WriteWorksheet(PathOf("other.ac2"), other), 1);
    other->SetModified(0);
    // A VAT report is no source for records: the command reports it and leaves the open report in
    // the frame.
    m_report->LoadRecordsFrom(other->FileName());
    EXPECT_TRUE(LastMessageHas(kStrVatLoadImpossible));
    EXPECT_EQ(m_frame->FindWorksheet(PathOf("other.ac2")), other);
}

} // namespace
