// The columns of the double entry accounting's tables, as rows (ColumnRows.h): Accounts and
// Recordings in display order, the account form's own columns, and the report table made of the
// Accounts and the Totals. Widths are in tenths of a millimetre.
#include "accounting/base/AccountingTables.h"
#include "accounting/doubleentry/DoubleEntryWorksheet.h"
#include "resources/strings/StringIds.h"

namespace {

// One-letter names keep each column row on a single line. Flags are joined with |, so S | P | H
// marks a system column with fixed protection that is hidden.
constexpr int T = FieldFormat::Text;
constexpr int A = FieldFormat::Amount;
constexpr int D = FieldFormat::Date;
constexpr unsigned S = ColumnSystem;
constexpr unsigned C = ColumnCapitals;
constexpr unsigned P = ColumnFixedProtection;
constexpr unsigned H = ColumnHidden;
constexpr unsigned L = ColumnLeftAligned;
constexpr unsigned M = ColumnCentred;

using namespace AccountColumn;

// Account codes may be 80 characters long; the recordings' account columns keep 10.
constexpr ColumnRow kAccountRows[] = {
    {TotalGroup, kStrAccountTotalGroup, T, 0, 150, S | C},
    {Account, kStrAccountCode, T, 0, 150, S | C},
    {Description, kStrAccountDescription, T, 140, 500, S},
    {Class, kStrAccountClass, T, 1, 100, S | C},
    {Group, kStrAccountGroup, T, 10, 130, S | C},
    {Group1, kStrAccountGroup1, T, 10, 130, S | C},
    {Group2, kStrAccountGroup2, T, 10, 130, S | C | H},
    {Aperture, kStrAccountAperture, A, 0, 250, S},
    {DebitTrans, kStrAccountDebitTrans, A, 0, 250, S | P | H},
    {CreditTrans, kStrAccountCreditTrans, A, 0, 250, S | P | H},
    {Balance, kStrAccountBalance, A, 0, 250, S | P},
    {Budget, kStrAccountBudget, A, 0, 250, S},
    {BudgetDiff, kStrAccountBudgetDiff, A, 0, 250, S | P | H},
    {Previous, kStrAccountPrevious, A, 0, 250, S | H},
    {PreviousDiff, kStrAccountPreviousDiff, A, 0, 250, S | P | H},
    {PartialStart, kStrAccountPartialStart, A, 0, 250, S | P | H},
    {PartialTrans, kStrAccountPartialTrans, A, 0, 250, S | P | H},
    {PartialEnd, kStrAccountPartialEnd, A, 0, 250, S | P | H},
};

namespace R = RecordingColumn;

// The order matters beyond display: kAccountFormPosition counts on Date, Doc and Description being
// the first three rows. Amount has the lower limit "0", so the side of a booking comes from the
// Debit and Credit columns and not from a sign, while VatPercent runs from "-100" to "100".
constexpr ColumnRow kRecordingRows[] = {
    {R::Date, kStrRecordingDate, D, 0, 200, S | L},
    {R::Doc, kStrRecordingDoc, T, 20, 150, S | M},
    {R::Description, kStrRecordingDescription, T, 140, 500, S | ColumnLineBreak},
    {R::Debit, kStrRecordingDebit, T, 10, 150, S | C},
    {R::Credit, kStrRecordingCredit, T, 10, 150, S | C},
    {R::Amount, kStrRecordingAmount, A, 0, 250, S, 0, "0"},
    {R::Allocation1, kStrRecordingAllocation1, T, 0, 100, S | C | M},
    {R::Allocation2, kStrRecordingAllocation2, T, 0, 100, S | C | M},
    {R::VatCode, kStrRecordingVatCode, T, 0, 100, S | C | M | H},
    {R::VatPercent, kStrRecordingVatPercent, FieldFormat::Number, 0, 150, S | H, 2, "-100", "100"},
    {R::VatAmount, kStrRecordingVatAmount, A, 0, 250, S | P | H},
    {R::DocDate, kStrRecordingDocDate, D, 0, 200, S | L | H},
    {R::ExpiringDate, kStrRecordingExpiringDate, D, 0, 200, S | L | H},
    {R::PaymentDate, kStrRecordingPaymentDate, D, 0, 200, S | L | H},
    {R::LockDate, kStrRecordingLockDate, D, 0, 200, S | L | H | P},
    {R::LockTime, kStrRecordingLockTime, FieldFormat::Time, 0, 200, S | L | H | P, 0, nullptr, nullptr,
     "hh:mm:ss:iii"},
};

// Inserted after Description.
constexpr ColumnRow kAccountFormRows[] = {
    {R::Counterpart, kStrFormCounterpart, T, 0, 150, S | C},
    {R::FormDebit, kStrFormDebit, A, 0, 250, S},
    {R::FormCredit, kStrFormCredit, A, 0, 250, S},
    {R::Carry, kStrFormCarry, A, 0, 250, S},
};
// Counted from 0: Date is 0, Doc 1 and Description 2, so 3 is the place in front of Debit. A
// column added to kRecordingRows before Debit moves that place, and this number must then change
// with it.
constexpr int kAccountFormPosition = 3;

} // namespace

// ReportColumns starts from this list too, so a row added to kAccountRows also turns up in the
// report table.
ColumnList DoubleEntryWorksheet::AccountsColumns(int amountDecimals) {
    return ColumnListOfRows(kStrAccountsTitle, kAccountRows, amountDecimals);
}

ColumnList DoubleEntryWorksheet::RecordingsColumns(int amountDecimals) {
    return ColumnListOfRows(kStrRecordingsTitle, kRecordingRows, amountDecimals);
}

// Debit, Credit and Amount are hidden rather than removed, so the form still has these columns. In
// view, Counterpart, FormDebit and FormCredit take their place and show the recording from the
// side of the form's account.
ColumnList DoubleEntryWorksheet::AccountFormColumns(int amountDecimals) const {
    return FormColumns(RecordingsColumns(amountDecimals), kAccountFormRows, kAccountFormPosition,
                       {R::Debit, R::Credit, R::Amount});
}

ColumnList DoubleEntryWorksheet::ReportColumns(int amountDecimals) const {
    namespace AC = AccountColumn;
    // The group columns of Accounts are hidden because ReportColumnsOf brings in the GR and GRT of
    // Totals, which carry the report's own grouping. The ids listed here belong to AccountColumn;
    // those of the added columns belong to ChartColumn.
    return ReportColumnsOf(AccountsColumns(amountDecimals), amountDecimals,
                           {AC::TotalGroup, AC::Group, AC::Class, AC::Group1, AC::Group2});
}
