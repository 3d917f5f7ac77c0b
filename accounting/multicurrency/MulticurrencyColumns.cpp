// The columns of the multicurrency accounting's tables, as rows (ColumnRows.h): Accounts,
// Transactions and Exchanges in display order, the account form's own columns, and the report
// table made of the Accounts and the Totals. Widths are in tenths of a millimetre.
#include "accounting/base/AccountingTables.h"
#include "accounting/multicurrency/MulticurrencyWorksheet.h"
#include "resources/strings/StringIds.h"

namespace {

// Short names keep each column on one row of the tables below. These four are the field types, the
// third value of a row.
constexpr int T = FieldFormat::Text;
constexpr int A = FieldFormat::Amount;
constexpr int D = FieldFormat::Date;
// A Number row brings its own decimals as the value after the flags: 2 for VatPercent, 10 for the
// rates. Amount rows leave theirs at 0, since the book's decimals arrive as the amountDecimals
// argument.
constexpr int N = FieldFormat::Number;
// The flags are bits joined with |, so S | P | H sets three at once. S is what keeps a column from
// being erased by the user: CurrencyAmount is the one row without it.
constexpr unsigned S = ColumnSystem;
constexpr unsigned C = ColumnCapitals;
constexpr unsigned P = ColumnFixedProtection;
constexpr unsigned H = ColumnHidden;
constexpr unsigned L = ColumnLeftAligned;
constexpr unsigned M = ColumnCentred;

using namespace AccountColumn;

// The rows with P are exactly the columns in kDerivedColumns of MulticurrencyCommands.cpp, which
// the recalculation rebuilds. Keep the two in step: a derived column left unprotected would take
// typed values that the next recalculation replaces. ApertureCurrency, Budget and Previous are
// typed and stay open.
constexpr ColumnRow kAccountRows[] = {
    {TotalGroup, kStrCurrencyAccountTotalGroup, T, 0, 150, S | C},
    {Account, kStrCurrencyAccountCode, T, 0, 150, S | C},
    {Description, kStrCurrencyAccountDescription, T, 140, 500, S},
    {Class, kStrCurrencyAccountClass, T, 1, 100, S | C},
    {Group, kStrCurrencyAccountGroup, T, 10, 130, S | C},
    {Group1, kStrCurrencyAccountGroup1, T, 10, 130, S | C | H},
    {Group2, kStrCurrencyAccountGroup2, T, 10, 130, S | C | H},
    {Currency, kStrCurrencyAccountCurrency, T, 10, 100, S | C},
    {ApertureCurrency, kStrCurrencyAccountApertureCurrency, A, 0, 250, S},
    {Aperture, kStrCurrencyAccountAperture, A, 0, 250, S | P},
    {DebitTrans, kStrCurrencyAccountDebitTrans, A, 0, 250, S | P | H},
    {CreditTrans, kStrCurrencyAccountCreditTrans, A, 0, 250, S | P | H},
    {BalanceCurrency, kStrCurrencyAccountBalanceCurrency, A, 0, 250, S | P},
    {Balance, kStrCurrencyAccountBalance, A, 0, 250, S | P},
    {CalculatedBalance, kStrCurrencyAccountCalculatedBalance, A, 0, 250, S | P},
    {Budget, kStrCurrencyAccountBudget, A, 0, 250, S | H},
    {BudgetDiff, kStrCurrencyAccountBudgetDiff, A, 0, 250, S | P | H},
    {Previous, kStrCurrencyAccountPrevious, A, 0, 250, S | H},
    {PreviousDiff, kStrCurrencyAccountPreviousDiff, A, 0, 250, S | P | H},
    {PartialStart, kStrCurrencyAccountPartialStart, A, 0, 250, S | P | H},
    {PartialTrans, kStrCurrencyAccountPartialTrans, A, 0, 250, S | P | H},
    {PartialEnd, kStrCurrencyAccountPartialEnd, A, 0, 250, S | P | H},
};

namespace R = RecordingColumn;

// The currency amount is the one column the user may erase; the exchange keeps 10 decimals and
// shows 4.
constexpr ColumnRow kTransactionRows[] = {
    {R::Date, kStrTransactionDate, D, 0, 200, S | L},
    {R::Doc, kStrTransactionDoc, T, 20, 150, S | M},
    {R::Description, kStrTransactionDescription, T, 140, 500, S | ColumnLineBreak},
    {R::Debit, kStrTransactionDebit, T, 10, 150, S | C},
    {R::Credit, kStrTransactionCredit, T, 10, 150, S | C},
    {R::Currency, kStrTransactionCurrency, T, 10, 150, S | C},
    {R::CurrencyAmount, kStrTransactionCurrencyAmount, A, 0, 250, 0, 0, "0"},
    {R::Exchange, kStrTransactionExchange, N, 0, 250, S, 10, "0", nullptr, "0.0000"},
    {R::Amount, kStrTransactionAmount, A, 0, 250, S, 0, "0"},
    {R::Allocation1, kStrTransactionAllocation1, T, 0, 100, S | C | M},
    {R::Allocation2, kStrTransactionAllocation2, T, 0, 100, S | C | M},
    {R::VatCode, kStrTransactionVatCode, T, 0, 100, S | C | M | H},
    {R::VatPercent, kStrTransactionVatPercent, N, 0, 150, S | H, 2, "-100", "100"},
    {R::VatAmount, kStrTransactionVatAmount, A, 0, 250, S | P | H},
    {R::DocDate, kStrTransactionDocDate, D, 0, 200, S | L | H},
    {R::ExpiringDate, kStrTransactionExpiringDate, D, 0, 200, S | L | H},
    {R::PaymentDate, kStrTransactionPaymentDate, D, 0, 200, S | L | H},
    {R::LockDate, kStrTransactionLockDate, D, 0, 200, S | L | H | P},
    {R::LockTime, kStrTransactionLockTime, FieldFormat::Time, 0, 200, S | L | H | P, 0, nullptr, nullptr,
     "hh:mm:ss:iii"},
};

// Inserted after Description.
constexpr ColumnRow kAccountFormRows[] = {
    {R::Counterpart, kStrCurrencyFormCounterpart, T, 0, 150, S | C},
    {R::FormDebit, kStrCurrencyFormDebit, A, 0, 250, S},
    {R::FormCredit, kStrCurrencyFormCredit, A, 0, 250, S},
    {R::Carry, kStrCurrencyFormCarry, A, 0, 250, S},
    {R::FormDebitCurrency, kStrCurrencyFormDebitCurrency, A, 0, 250, S},
    {R::FormCreditCurrency, kStrCurrencyFormCreditCurrency, A, 0, 250, S},
    {R::FormCurrencyBalance, kStrCurrencyFormCurrencyBalance, A, 0, 250, S},
};
// Counted from 0 in kTransactionRows: Date is 0, Doc 1 and Description 2, so 3 falls between
// Description and Debit. Adding or moving a row ahead of Debit means changing this number too.
constexpr int kAccountFormPosition = 3;

namespace E = ExchangeColumn;

// Rates keep 10 decimals and are never negative; an empty Mult counts as one unit.
constexpr ColumnRow kExchangeRows[] = {
    {E::Code, kStrExchangeCode, T, 0, 150, S | C},
    {E::Text, kStrExchangeText, T, 0, 500, S},
    {E::RoundUp, kStrExchangeRoundUp, N, 0, 200, S | H, 10, "0", nullptr, "0.0000"},
    {E::Mult, kStrExchangeMult, N, 0, 200, S, 10, "0", nullptr, "0.00"},
    {E::Exchange, kStrExchangeRate, N, 0, 200, S, 10, "0", nullptr, "0.0000"},
    {E::ApertureExchange, kStrExchangeAperture, N, 0, 200, S, 10, "0", nullptr, "0.0000"},
    {E::Min, kStrExchangeMin, N, 0, 200, S, 10, "0", nullptr, "0.0000"},
    {E::Max, kStrExchangeMax, N, 0, 200, S, 10, "0", nullptr, "0.0000"},
};

} // namespace

// ProspectColumns starts from this list as well, so a change to kAccountRows also reaches the
// report table.
ColumnList MulticurrencyWorksheet::AccountsColumns(int amountDecimals) {
    return ColumnListOfRows(kStrCurrencyAccountsTitle, kAccountRows, amountDecimals);
}

// The amounts and the exchange have a minimum of 0, so the direction of a recording lies in its
// Debit and Credit accounts and not in a sign. VatPercent runs from -100 to 100 and can make the
// VAT negative, which is why VatAmount sets no minimum.
ColumnList MulticurrencyWorksheet::TransactionsColumns(int amountDecimals) {
    return ColumnListOfRows(kStrTransactionsTitle, kTransactionRows, amountDecimals);
}

ColumnList MulticurrencyWorksheet::ExchangesColumns() {
    // The 0 stands in for the amount decimals: no exchange row is of the Amount type, and each
    // numeric one states its own 10.
    return ColumnListOfRows(kStrExchangesTitle, kExchangeRows, 0);
}

// The stored form hides the currency columns too, in every view.
ColumnList MulticurrencyWorksheet::AccountFormColumns(int amountDecimals) const {
    // The form's rows go in by position but the hidden columns are named by id, so reordering
    // kTransactionRows can upset only the first. With 7 rows inserted at 3, Counterpart takes
    // place 3 and Debit moves from 3 to 10, still in the list but hidden.
    return FormColumns(TransactionsColumns(amountDecimals), kAccountFormRows, kAccountFormPosition,
                       {R::Debit, R::Credit, R::Amount, R::Currency, R::CurrencyAmount, R::Exchange});
}

ColumnList MulticurrencyWorksheet::ProspectColumns(int amountDecimals) const {
    namespace AC = AccountColumn;
    // The column ids come through a local alias AC because A already names the amount type in this
    // file. They are matched by id, so the order of kAccountRows can change without touching this
    // list.
    return ReportColumnsOf(AccountsColumns(amountDecimals), amountDecimals,
                           {AC::TotalGroup, AC::Group, AC::Class, AC::Group1, AC::Group2});
}
