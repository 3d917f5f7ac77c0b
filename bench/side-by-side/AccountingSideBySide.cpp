// The program's part of the accountings' side-by-side benchmark (bench/side-by-side/accounting-run),
// one step per process, so that a timed run is the whole program as a user starts it:
//
//     accounting_side_by_side generate <kind> <recordings> <book file> <journal file>
//     accounting_side_by_side recalculate <kind> <book file> [<balances file>]
//
// generate makes the book (AccountingBook.h) as an accounting of the kind holding only what a
// user types (no movement, balance, VAT amount or total), saved through the shell, and the same
// book as a journal for hledger and ledger; beside the journal it writes the balances the
// generator itself expects ("code<TAB>amount" per account). recalculate starts the frame
// offscreen, reads the file through the shell and runs the full recalculation as Shift+F9 runs
// it; with a balances file it writes every account's Balance there in the same form. Both print
// one line per figure: its name, its value and a note (the seconds from the process's start to
// the frame shown, of the load, of the recalculation and of closing the frame with the book).
//
// A kind is a row of kBookKinds: its triple, how the generated book goes into its tables and how
// its balances are read back. The cash book books the same recordings as receipts and payments
// (CashBookJournal.h); the single entry pays them out of accounts into categories
// (SingleEntryJournal.h), and its run also times F9 after Shift+F9. The multicurrency accounting
// keeps a third of them in EUR and USD (MulticurrencyJournal.h); its run also times F9 after
// Shift+F9, and its balances are the Balance, the balance in the account's currency and the
// Calculated Balance of every account.
#include "accounting/AccountingApplications.h"
#include "accounting/base/AccountingTables.h"
#include "accounting/cashbook/CashBookTables.h"
#include "accounting/cashbook/CashBookWorksheet.h"
#include "accounting/doubleentry/DoubleEntryFamily.h"
#include "accounting/doubleentry/DoubleEntryWorksheet.h"
#include "accounting/multicurrency/MulticurrencyWorksheet.h"
#include "accounting/singleentry/SingleEntryTables.h"
#include "accounting/singleentry/SingleEntryWorksheet.h"
#include "bench/side-by-side/AccountingBook.h"
#include "bench/side-by-side/CashBookJournal.h"
#include "bench/side-by-side/MulticurrencyJournal.h"
#include "bench/side-by-side/SideBySideTable.h"
#include "bench/side-by-side/SingleEntryJournal.h"
#include "core/BaseServices.h"
#include "core/table/Line.h"
#include "core/table/TableData.h"
#include "kit/gui/App.h"
#include "kit/gui/Event.h"
#include "resources/menus/CommandIds.h"
#include "resources/ProgramResources.h"
#include "sheetview/SheetWindow.h"
#include "shell/MainWindow.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

using namespace accounting_bench;
using side_by_side::Report;
using side_by_side::Seconds;

// One cell of a line, checked by its column's format as a typed value is.
int Put(TableData& table, Line& line, int columnId, const std::string& text) {
    // The text goes in through SetCell, so the column's format decides whether it is accepted. The
    // result is handed back unchanged, and the Fill functions take 0 as a refused cell and stop
    // there.
    String value(text.c_str());
    return table.SetCell(line, columnId, value, Line::SetOperation);
}

// The line at the index, appended when the table is shorter.
Line* LineAt(TableData& table, int index) {
    // At most one line is appended, so the index may be no larger than LineCount(). The loops
    // below keep to this by counting up from 0 without gaps: lines a new table already has are
    // reused first, then the table grows by one line a turn.
    return index < table.LineCount() ? table.Lines().At(index) : table.AppendLine();
}

// Sets the VAT parameters, then types the chart and the recordings cell by cell. Returns 1 when
// every cell was accepted and 0 at the first refusal, which leaves the worksheet half filled;
// Generate then gives up before writing it.
int FillDoubleEntry(Worksheet& worksheet, const Book& book) {
    // A cast to a reference throws std::bad_cast on a mismatch instead of giving null, so this
    // function may only stand in a kBookKinds row whose triple creates a worksheet of this family.
    auto& family = dynamic_cast<DoubleEntryFamily&>(worksheet);
    family.Parameters().SetText(DoubleEntryFamily::VatDebitAccountField,
                                String(book.accounts[book.vatDebitAccount].code.c_str()));
    family.Parameters().SetText(DoubleEntryFamily::VatCreditAccountField,
                                String(book.accounts[book.vatCreditAccount].code.c_str()));
    // The book's amounts contain their VAT, so the accounting has to read them the same way for
    // its VAT to match the expected figures.
    family.Parameters().SetFlag(DoubleEntryFamily::VatIncludedField, 1);
    TableData& accounts = *worksheet.FindSheetWindow(AccountingTable::Accounts)->GetTableData();
    TableData& recordings = *worksheet.FindSheetWindow(AccountingTable::Recordings)->GetTableData();
    int index = 0;
    for (const BookAccount& account : book.accounts) {
        Line& line = *LineAt(accounts, index++);
        if (!Put(accounts, line, AccountColumn::Account, account.code) ||
            !Put(accounts, line, AccountColumn::Description, "Account " + account.code) ||
            !Put(accounts, line, AccountColumn::Class, std::string(1, account.accountClass)))
            return 0;
        // An account without an opening keeps an empty cell instead of a typed 0.00, as the book
        // holds only what a user would enter.
        if (account.aperture && !Put(accounts, line, AccountColumn::Aperture, CentsText(account.aperture))) return 0;
    }
    index = 0;
    for (const BookRecording& recording : book.recordings) {
        Line& line = *LineAt(recordings, index++);
        using namespace RecordingColumn;
        if (!Put(recordings, line, Date, std::to_string(recording.date)) ||
            !Put(recordings, line, Doc, std::to_string(index)) ||
            !Put(recordings, line, Description, "Recording " + std::to_string(index)) ||
            !Put(recordings, line, Debit, book.accounts[recording.debit].code) ||
            !Put(recordings, line, Credit, book.accounts[recording.credit].code) ||
            !Put(recordings, line, Amount, CentsText(recording.amount)))
            return 0;
        // No percentage means no cell. A negative one is typed with its sign, so -22 becomes
        // "-22".
        if (recording.vatPercent && !Put(recordings, line, VatPercent, std::to_string(recording.vatPercent)))
            return 0;
    }
    // Reached only after every cell was accepted; a refusal returns earlier and leaves both tables
    // unmarked.
    accounts.SetModified(1);
    recordings.SetModified(1);
    return 1;
}

// Reads the cells back as text instead of computing anything, so the file shows what the
// recalculation left in the table, in the order of its lines.
int WriteDoubleEntryBalances(Worksheet& worksheet, std::ofstream& out) {
    const TableData& accounts = *worksheet.FindSheetWindow(AccountingTable::Accounts)->GetTableData();
    for (int line = 0; line < accounts.LineCount(); ++line) {
        String code, balance;
        (void)accounts.GetCell(line, AccountColumn::Account, code);
        (void)accounts.GetCell(line, AccountColumn::Balance, balance);
        // Lines without an account code are left out. An empty balance is written as 0.00, so an
        // account nothing was booked on still has a figure to compare with the expected one.
        if (!code.isEmpty()) out << code.View() << '\t' << (balance.isEmpty() ? "0.00" : balance.View()) << '\n';
    }
    // A file that could not be opened is noticed here too: the stream is then failed from the
    // start and the writes above do nothing.
    return out.good() ? 1 : 0;
}

// The whole chart becomes categories, with neither classes nor openings, and each recording
// becomes one receipt or payment on a single category. There is one VAT account here, and the
// book's VAT debit account takes that part, just as CashBalances and WriteCashJournal assume.
int FillCashBook(Worksheet& worksheet, const Book& book) {
    auto& cash = dynamic_cast<CashBookWorksheet&>(worksheet);
    cash.Parameters().SetText(CashBookWorksheet::VatAccountField, String(book.accounts[book.vatDebitAccount].code.c_str()));
    cash.Parameters().SetFlag(CashBookWorksheet::VatIncludedField, 1);
    TableData& categories = *worksheet.FindSheetWindow(CashBookTable::Categories)->GetTableData();
    TableData& recordings = *worksheet.FindSheetWindow(CashBookTable::Recordings)->GetTableData();
    int index = 0;
    for (const BookAccount& account : book.accounts) {
        Line& line = *LineAt(categories, index++);
        if (!Put(categories, line, CategoryColumn::Category, account.code) ||
            !Put(categories, line, CategoryColumn::Description, "Category " + account.code))
            return 0;
    }
    index = 0;
    for (const BookRecording& recording : book.recordings) {
        // AsCash picks the category and the side, and the same function feeds the expected
        // balances and the journal, so all three agree. With debit index 3 and credit index 7 the
        // recording is a receipt on category 7, and an amount of 12200 is typed as 122.00 into
        // Credit; with the two indexes swapped it is a payment on category 3, typed into Debit.
        const CashRecording booked = AsCash(recording);
        Line& line = *LineAt(recordings, index++);
        using namespace CashColumn;
        if (!Put(recordings, line, Date, std::to_string(recording.date)) ||
            !Put(recordings, line, Doc, std::to_string(index)) ||
            !Put(recordings, line, Description, "Recording " + std::to_string(index)) ||
            !Put(recordings, line, Category, book.accounts[booked.category].code) ||
            !Put(recordings, line, booked.receipt ? Credit : Debit, CentsText(booked.amount)))
            return 0;
        if (recording.vatPercent && !Put(recordings, line, VatPercent, std::to_string(recording.vatPercent)))
            return 0;
    }
    categories.SetModified(1);
    recordings.SetModified(1);
    return 1;
}

// Works as WriteDoubleEntryBalances does, over the categories: those without a code are skipped
// and an empty balance counts as 0.00.
int WriteCashBookBalances(Worksheet& worksheet, std::ofstream& out) {
    const TableData& categories = *worksheet.FindSheetWindow(CashBookTable::Categories)->GetTableData();
    for (int line = 0; line < categories.LineCount(); ++line) {
        String code, balance;
        (void)categories.GetCell(line, CategoryColumn::Category, code);
        (void)categories.GetCell(line, CategoryColumn::Balance, balance);
        if (!code.isEmpty()) out << code.View() << '\t' << (balance.isEmpty() ? "0.00" : balance.View()) << '\n';
    }
    return out.good() ? 1 : 0;
}

// Every account of the book is entered twice, once as an account and once as a category under the
// code SingleCategoryCode gives it. A recording then uses its debit side as the account and its
// credit side as the category, so any account index can serve on either side.
int FillSingleEntry(Worksheet& worksheet, const Book& book) {
    auto& single = dynamic_cast<SingleEntryWorksheet&>(worksheet);
    single.Parameters().SetText(SingleEntryWorksheet::VatAccountField,
                                String(book.accounts[book.vatDebitAccount].code.c_str()));
    single.Parameters().SetFlag(SingleEntryWorksheet::VatIncludedField, 1);
    TableData& accounts = *worksheet.FindSheetWindow(SingleEntryTable::Accounts)->GetTableData();
    TableData& categories = *worksheet.FindSheetWindow(SingleEntryTable::Categories)->GetTableData();
    TableData& transactions = *worksheet.FindSheetWindow(SingleEntryTable::Transactions)->GetTableData();
    int index = 0;
    for (const BookAccount& account : book.accounts) {
        // Account and category share one index, which is raised only in the second call. Line n of
        // both tables therefore comes from the same book account.
        Line& line = *LineAt(accounts, index);
        Line& category = *LineAt(categories, index++);
        if (!Put(accounts, line, SingleChart::Code, account.code) ||
            !Put(accounts, line, SingleChart::Description, "Account " + account.code) ||
            !Put(categories, category, SingleChart::Code, SingleCategoryCode(account)) ||
            !Put(categories, category, SingleChart::Description, "Category " + account.code))
            return 0;
        // Only the account gets the opening; its category starts without one.
        if (account.aperture && !Put(accounts, line, SingleChart::Aperture, CentsText(account.aperture))) return 0;
    }
    index = 0;
    for (const BookRecording& recording : book.recordings) {
        // The debit index is looked up among the accounts, while the credit index passes through
        // SingleCategoryCode. The plain account code would name a line of the other table.
        Line& line = *LineAt(transactions, index++);
        using namespace TransactionColumn;
        if (!Put(transactions, line, Date, std::to_string(recording.date)) ||
            !Put(transactions, line, Doc, std::to_string(index)) ||
            !Put(transactions, line, Description, "Transaction " + std::to_string(index)) ||
            !Put(transactions, line, Amount, CentsText(recording.amount)) ||
            !Put(transactions, line, DebitAccount, book.accounts[recording.debit].code) ||
            !Put(transactions, line, Category, SingleCategoryCode(book.accounts[recording.credit])))
            return 0;
        if (recording.vatPercent && !Put(transactions, line, VatPercent, std::to_string(recording.vatPercent)))
            return 0;
    }
    accounts.SetModified(1);
    categories.SetModified(1);
    transactions.SetModified(1);
    return 1;
}

// Every account's Balance, then every category's.
int WriteSingleEntryBalances(Worksheet& worksheet, std::ofstream& out) {
    // The order of the two tables is the one SingleEntryBalanceCode gives the expected balances;
    // changing it here alone would put the lines of the two files out of step.
    for (const int table : {SingleEntryTable::Accounts, SingleEntryTable::Categories}) {
        const TableData& chart = *worksheet.FindSheetWindow(table)->GetTableData();
        for (int line = 0; line < chart.LineCount(); ++line) {
            String code, balance;
            (void)chart.GetCell(line, SingleChart::Code, code);
            (void)chart.GetCell(line, SingleChart::Balance, balance);
            if (!code.isEmpty()) out << code.View() << '\t' << (balance.isEmpty() ? "0.00" : balance.View()) << '\n';
        }
    }
    return out.good() ? 1 : 0;
}

// Like the chart of the double entry, but each account also has a currency and its opening goes
// into the column for amounts in that currency, not into the one for the basic currency.
int FillMulticurrencyAccounts(TableData& accounts, const MulticurrencyBook& book) {
    int index = 0;
    for (const BookAccount& account : book.book.accounts) {
        Line& line = *LineAt(accounts, index);
        // accountCurrency runs parallel to the accounts. The index is raised only here, after the
        // line was fetched with it, so line, account and currency stay together.
        const char* currency = kCurrencyCodes[book.accountCurrency[index++]];
        if (!Put(accounts, line, AccountColumn::Account, account.code) ||
            !Put(accounts, line, AccountColumn::Description, "Account " + account.code) ||
            !Put(accounts, line, AccountColumn::Class, std::string(1, account.accountClass)) ||
            !Put(accounts, line, AccountColumn::Currency, currency))
            return 0;
        if (account.aperture && !Put(accounts, line, AccountColumn::ApertureCurrency, CentsText(account.aperture)))
            return 0;
    }
    return 1;
}

// The rates of the first day open the year, those of the last are today's.
int FillExchanges(TableData& exchanges, const MulticurrencyBook& book) {
    for (int currency = 1; currency < kCurrencyCount; ++currency) {
        Line& line = *LineAt(exchanges, currency - 1);
        if (!Put(exchanges, line, ExchangeColumn::Code, kCurrencyCodes[currency]) ||
            !Put(exchanges, line, ExchangeColumn::Mult, "1") ||
            !Put(exchanges, line, ExchangeColumn::Exchange, RateText(book.rates[currency].back())) ||
            !Put(exchanges, line, ExchangeColumn::ApertureExchange, RateText(book.rates[currency].front())))
            return 0;
    }
    return 1;
}

// Types each recording with its currency data, taken from the list that runs parallel to the
// recordings. Returns 0 at the first refused cell, as the other Fill functions do.
int FillMulticurrencyTransactions(TableData& transactions, const MulticurrencyBook& book) {
    int index = 0;
    for (const BookRecording& recording : book.book.recordings) {
        // Has to be read before the index is raised on the next line; afterwards it would be the
        // currency of the following recording.
        const CurrencyRecording& currency = book.currencies[index];
        Line& line = *LineAt(transactions, index++);
        using namespace RecordingColumn;
        if (!Put(transactions, line, Date, std::to_string(recording.date)) ||
            !Put(transactions, line, Doc, std::to_string(index)) ||
            !Put(transactions, line, Description, "Transaction " + std::to_string(index)) ||
            !Put(transactions, line, Debit, book.book.accounts[recording.debit].code) ||
            !Put(transactions, line, Credit, book.book.accounts[recording.credit].code) ||
            !Put(transactions, line, Currency, kCurrencyCodes[currency.currency]) ||
            !Put(transactions, line, Amount, CentsText(recording.amount)))
            return 0;
        // Recordings in currency 0 carry only Amount. The others also get the amount in their own
        // currency and the rate, both from the generated book, so the accounting is given them and
        // need not derive one from the other.
        if (currency.currency != 0 &&
            (!Put(transactions, line, CurrencyAmount, CentsText(currency.currencyAmount)) ||
             !Put(transactions, line, Exchange, RateText(currency.rate))))
            return 0;
        if (recording.vatPercent && !Put(transactions, line, VatPercent, std::to_string(recording.vatPercent)))
            return 0;
    }
    return 1;
}

// The whole multicurrency book: accounts, rates, transactions, the journal and the balances the
// generator expects ("code<TAB>Balance<TAB>in currency<TAB>Calculated Balance").
int GenerateMulticurrency(Worksheet& worksheet, int size, const std::string& journalFile) {
    // This one book feeds the worksheet, the journal and the expected balances, so the three can
    // differ only in how they compute.
    const MulticurrencyBook book = GenerateMulticurrencyBook(size);
    auto& currency = dynamic_cast<MulticurrencyWorksheet&>(worksheet);
    ParameterSet& parameters = currency.Parameters();
    parameters.SetText(MulticurrencyWorksheet::BasicCurrencyField, String("CHF"));
    parameters.SetText(MulticurrencyWorksheet::VatDebitAccountField,
                       String(book.book.accounts[book.book.vatDebitAccount].code.c_str()));
    parameters.SetText(MulticurrencyWorksheet::VatCreditAccountField,
                       String(book.book.accounts[book.book.vatCreditAccount].code.c_str()));
    parameters.SetFlag(MulticurrencyWorksheet::VatIncludedField, 1);
    // Exchange differences need an account for gains and one for losses. Both come from the
    // generated chart, so they must be accounts that FillMulticurrencyAccounts enters below.
    parameters.SetText(MulticurrencyWorksheet::ExchangeIncomeAccountField,
                       String(book.book.accounts[book.incomeAccount].code.c_str()));
    parameters.SetText(MulticurrencyWorksheet::ExchangeLossAccountField,
                       String(book.book.accounts[book.lossAccount].code.c_str()));
    TableData& accounts = *worksheet.FindSheetWindow(AccountingTable::Accounts)->GetTableData();
    TableData& exchanges = *worksheet.FindSheetWindow(AccountingTable::Exchanges)->GetTableData();
    TableData& transactions = *worksheet.FindSheetWindow(AccountingTable::Recordings)->GetTableData();
    // The calls run from left to right and stop at the first failure, before any table is marked
    // modified or any journal is written.
    if (!FillMulticurrencyAccounts(accounts, book) || !FillExchanges(exchanges, book) ||
        !FillMulticurrencyTransactions(transactions, book))
        return 0;
    for (TableData* table : {&accounts, &exchanges, &transactions})
        table->SetModified(1);
    if (!WriteMulticurrencyJournal(book, journalFile)) return 0;
    // The expected figures come from the generator's own calculation and not from the worksheet,
    // which has not been recalculated at this point. Reading them from its cells would leave
    // nothing independent to compare with.
    std::ofstream out(journalFile + ".balances");
    const std::vector<CurrencyBalance> balances = MulticurrencyBalances(book);
    // Balance i belongs to account i. The three amounts stand in the same order as the columns
    // WriteMulticurrencyBalances reads.
    for (std::size_t i = 0; i < balances.size(); ++i)
        out << book.book.accounts[i].code << '\t' << CentsText(balances[i].balance) << '\t'
            << CentsText(balances[i].inCurrency) << '\t' << CentsText(balances[i].calculated) << '\n';
    return out.good() ? 1 : 0;
}

// Writes one line per account with three amounts instead of one; the order of the columns in the
// inner loop must stay that of the expected file.
int WriteMulticurrencyBalances(Worksheet& worksheet, std::ofstream& out) {
    const TableData& accounts = *worksheet.FindSheetWindow(AccountingTable::Accounts)->GetTableData();
    for (int line = 0; line < accounts.LineCount(); ++line) {
        String code;
        (void)accounts.GetCell(line, AccountColumn::Account, code);
        // Skipped before anything is written, so a line without a code leaves no stray tabs or
        // line break in the file.
        if (code.isEmpty()) continue;
        out << code.View();
        for (const int column : {AccountColumn::Balance, AccountColumn::BalanceCurrency, AccountColumn::CalculatedBalance}) {
            String amount;
            (void)accounts.GetCell(line, column, amount);
            out << '\t' << (amount.isEmpty() ? "0.00" : amount.View());
        }
        out << '\n';
    }
    return out.good() ? 1 : 0;
}

// A row takes one of two routes through Generate. Without a generate function it needs fill,
// writeJournal and balances, which all work on the common Book; with one, those three are not
// called and may be null. writeBalances is needed on both routes, since Recalculate uses it for
// any kind.
struct BookKind {
    const char* name;
    // Passed together to NewWorksheetOfKind, and must name the worksheet class that the row's
    // functions cast to.
    int group, type, version;
    // Gives 1 when the whole book was entered and 0 otherwise, like the other int functions of a
    // row; the steps below turn that into an exit code.
    int (*fill)(Worksheet&, const Book&);
    int (*writeBalances)(Worksheet&, std::ofstream&);
    // The journal of the same book and the balances the generator expects of it.
    int (*writeJournal)(const Book&, const std::string&);
    std::vector<std::int64_t> (*balances)(const Book&);
    // The code of the index-th of those balances; null: the index-th account's.
    std::string (*balanceCode)(const Book&, std::size_t index) = nullptr;
    // A kind with a book of its own generates, fills and writes it all here instead (1 when done).
    int (*generate)(Worksheet&, int size, const std::string& journalFile) = nullptr;
    // Whether the run times F9 after Shift+F9.
    int timesTotals = 0;
};

// The accounts, then the categories, of the single entry.
std::string SingleEntryBalanceCode(const Book& book, std::size_t index) {
    // The expected list is twice as long as the chart. With 200 accounts, indexes 0 to 199 name
    // the accounts and 200 is the category of account 0; an index of 400 or more would read past
    // the end.
    const std::size_t count = book.accounts.size();
    return index < count ? book.accounts[index].code : SingleCategoryCode(book.accounts[index - count]);
}

// The values are matched to the members of BookKind by position, so a new member in the middle
// shifts every row. Members left out at the end keep their defaults: double-entry and cash-book
// have no balanceCode, no generate and no timing of the totals.
const BookKind kBookKinds[] = {
    {"double-entry", DoubleEntryWorksheet::ClassGroup(), DoubleEntryWorksheet::ClassType(),
     DoubleEntryWorksheet::ClassVersion(), FillDoubleEntry, WriteDoubleEntryBalances, WriteJournal, Balances},
    {"cash-book", CashBookWorksheet::ClassGroup(), CashBookWorksheet::ClassType(), CashBookWorksheet::ClassVersion(),
     FillCashBook, WriteCashBookBalances, WriteCashJournal, CashBalances},
    {"single-entry", SingleEntryWorksheet::ClassGroup(), SingleEntryWorksheet::ClassType(),
     SingleEntryWorksheet::ClassVersion(), FillSingleEntry, WriteSingleEntryBalances, WriteSingleEntryJournal,
     SingleEntryBalances, SingleEntryBalanceCode, nullptr, 1},
    {"multicurrency", MulticurrencyWorksheet::ClassGroup(), MulticurrencyWorksheet::ClassType(),
     MulticurrencyWorksheet::ClassVersion(), nullptr, WriteMulticurrencyBalances, nullptr, nullptr, nullptr,
     GenerateMulticurrency, 1},
};

// Compares the characters exactly, upper and lower case included. The pointer leads into the
// constant table and stays valid for the whole run; an unknown name gives null, which Run answers
// with the usage text.
const BookKind* FindKind(std::string_view name) {
    for (const BookKind& kind : kBookKinds)
        if (name == kind.name) return &kind;
    return nullptr;
}

// Writes what the generator expects, computed from the book alone. Without a balanceCode the
// balances must be in the order of the accounts and no more numerous than they are.
int WriteExpectedBalances(const BookKind& kind, const Book& book, const std::string& path) {
    std::ofstream out(path);
    const std::vector<std::int64_t> balances = kind.balances(book);
    for (std::size_t i = 0; i < balances.size(); ++i)
        out << (kind.balanceCode ? kind.balanceCode(book, i) : book.accounts[i].code) << '\t'
            << CentsText(balances[i]) << '\n';
    return out.good() ? 1 : 0;
}

// Returns an exit code, so 0 is success here, the reverse of the functions it calls. It sends no
// recalculation command: the computing is left to the timed recalculate step.
int Generate(MainWindow& frame, const BookKind& kind, int size, const std::string& bookFile,
             const std::string& journalFile) {
    Worksheet* worksheet = frame.NewWorksheetOfKind(kind.group, kind.type, kind.version);
    if (!worksheet) return 1;
    // On this route the size is handed on instead of a Book, and the journal and the expected
    // balances are written before the worksheet is saved; on the common route below they come
    // after it.
    if (kind.generate) {
        if (!kind.generate(*worksheet, size, journalFile)) return 1;
        if (!frame.WriteWorksheet(String(bookFile.c_str()), worksheet)) return 1;
        Report("generated", static_cast<double>(size), "recordings");
        return 0;
    }
    const Book book = GenerateBook(size);
    if (!kind.fill(*worksheet, book)) return 1;
    if (!frame.WriteWorksheet(String(bookFile.c_str()), worksheet)) return 1;
    // The expected balances go beside the journal: "book.journal" gets "book.journal.balances".
    // They are not written when the journal failed.
    if (!kind.writeJournal(book, journalFile) || !WriteExpectedBalances(kind, book, journalFile + ".balances"))
        return 1;
    Report("generated", static_cast<double>(book.recordings.size()), "recordings");
    return 0;
}

// Times each stage on its own and returns an exit code. Writing the balances comes last, after all
// figures of this step are reported, so asking for them does not change the times measured here.
int Recalculate(MainWindow& frame, const BookKind& kind, const std::string& bookFile, const char* balancesFile) {
    auto start = std::chrono::steady_clock::now();
    Worksheet* worksheet = frame.LoadWorksheet(String(bookFile.c_str()));
    if (!worksheet) return 1;
    Report("load", Seconds(start));
    // The clock starts again, so the load and the printing of its figure are not counted in the
    // recalculation.
    start = std::chrono::steady_clock::now();
    MenuCommandEvt command(kCmdRecalculate, 1);
    (void)worksheet->MenuCommand(command);
    Report("recalculate", Seconds(start));
    // Runs on the worksheet just recalculated, so this is the cost of the totals alone and not of
    // a first calculation.
    if (kind.timesTotals) {
        start = std::chrono::steady_clock::now();
        MenuCommandEvt totals(kCmdGroupTotals, 1);
        (void)worksheet->MenuCommand(totals);
        Report("totals", Seconds(start));
    }
    // VmHWM is the peak resident memory Linux keeps for a process, so the figure covers the start
    // and the load as well as the recalculation. It is taken before the balances are written;
    // 204800 KB are reported as 200.
    Report("peak-mb", static_cast<double>(side_by_side::MemoryKb("VmHWM:")) / 1024.0);
    if (!balancesFile) return 0;
    std::ofstream out(balancesFile);
    return kind.writeBalances(*worksheet, out) ? 0 : 1;
}

// The 64 sets a wrong call apart from the 1 of a step that failed, so a calling script can tell
// them apart.
int Usage(const char* program) {
    std::fprintf(stderr,
                 "usage: %s generate <kind> <recordings> <book file> <journal file>\n"
                 "       %s recalculate <kind> <book file> [<balances file>]\n",
                 program, program);
    return 64;
}

// Reads argv[1] and argv[2] unchecked, relying on main having turned away calls with fewer than
// three arguments. An unknown kind is found only here, after the frame was started.
int Run(int argc, char** argv, MainWindow& frame) {
    const std::string step = argv[1];
    const BookKind* kind = FindKind(argv[2]);
    if (!kind) return Usage(argv[0]);
    // The counts include the program name: generate with its four values makes 6, recalculate
    // makes 4, or 5 with a balances file. Any other count ends in the usage text.
    if (step == "generate" && argc == 6) return Generate(frame, *kind, std::atoi(argv[3]), argv[4], argv[5]);
    if (step == "recalculate" && (argc == 4 || argc == 5))
        return Recalculate(frame, *kind, argv[3], argc == 5 ? argv[4] : nullptr);
    return Usage(argv[0]);
}

} // namespace

int main(int argc, char** argv) {
    // Taken before anything else, so that the start figure includes the services, the
    // registrations and the frame.
    const auto start = std::chrono::steady_clock::now();
    if (argc < 4) return Usage(argv[0]);
    // The last argument 0 keeps a value the caller has already set, so a run can still be shown on
    // a real display. It has to be set before App is constructed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // mkdtemp replaces the six X in place with a unique ending and creates the folder, so the
    // string must be writable and afterwards holds the real path.
    std::string folder = (std::filesystem::temp_directory_path() / "lumera-accounting-XXXXXX").string();
    if (!mkdtemp(folder.data())) return 1;
    // Here the last argument 1 replaces the caller's values. Settings and runtime files looked up
    // through these variables then come from a new, empty folder, so a user's own setup does not
    // alter the timings.
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    int result = 0;
    // Declared outside the block because it is read after the block has ended; the initial value
    // only gives it its type and is replaced before use.
    auto closing = start;
    {
        // The order matters in both directions: the services come first, then App, then the
        // registrations, and the frame last. At the end of the block they are destroyed in
        // reverse, the frame before App and App before the services.
        BaseServices services(argv[0]);
        App app(argc, argv, [](int) {});
        RegisterProgramResources();
        RegisterAccountingApplications();
        MainWindow frame;
        frame.ChangeSize(Dimension(1200, 900));
        frame.Show();
        Report("start", Seconds(start));
        result = Run(argc, argv, frame);
        // Stamped as the last statement of the block, so the time reported after it is that of the
        // destructors: closing the frame with its book, then App and the services.
        closing = std::chrono::steady_clock::now();
    }
    Report("close", Seconds(closing));
    // Only after the block, when the objects that may still use the folder are gone.
    std::filesystem::remove_all(folder);
    return result;
}
