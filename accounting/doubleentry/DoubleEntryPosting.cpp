// The posting of the double entry family's accounts and totals, and what a recording books.
#include "accounting/base/AccountingTables.h"
#include "accounting/doubleentry/DoubleEntryFamily.h"
#include "worksheet/SheetCells.h"

#include <initializer_list>

namespace {

// Lines of Totals counted from 0. These are addressed by position and not by key, so Totals must
// keep its lines in this order.
constexpr int kDifferenceLine = 0;
constexpr int kAperturesLine = 1;
constexpr int kResult1Line = 4;
constexpr int kResult2Line = 7;
constexpr int kTotalDifferenceLine = 8;

// A class whose opening balances enter the check of Totals line 1.
int isBalanceSheetClass(const String& accountClass) {
    // Only the first character counts, so "1" and "12" both belong; the '\0' of an empty class
    // lies outside the range.
    const char first = accountClass.isEmpty() ? '\0' : accountClass.CharAt(0);
    return first >= '1' && first <= '4';
}

} // namespace

// The sign moves from the code into the result: with marker '.', "100" becomes ".100" and returns
// 0, while "-100" also becomes ".100" but returns 1. Both thus find the same account.
int DoubleEntryFamily::MarkCode(String& code, char marker) {
    if (!code.isEmpty() && code.CharAt(0) == '-') {
        (void)code.SetCharAt(marker, 0);
        return 1;
    }
    (void)code.InsertChar(marker, 0);
    return 0;
}

// Sets only the side that VAT changes, so the caller must fill both sides with the amount
// beforehand. Amount 110 with included VAT 10 gives debit 100 and leaves credit 110; amount 100
// with VAT 10 on top leaves debit 100 and gives credit 110. Debit plus VAT equals credit in both
// cases.
void DoubleEntryFamily::SideAmounts(const String& amount, const String& vat, String& debitAmount,
                                    String& creditAmount) const {
    const long double value = amount.ToReal();
    const long double tax = vat.ToReal();
    const int included = VatIncluded();
    if (tax >= 0.0L) {
        if (included)
            debitAmount = AmountText(value - tax);
        else
            creditAmount = AmountText(value + tax);
        return;
    }
    // VAT is negative here, so the signs look reversed: 110 with included VAT -10 gives credit
    // 100, and 100 with -10 on top gives debit 110.
    if (included)
        creditAmount = AmountText(value + tax);
    else
        debitAmount = AmountText(value - tax);
}

RecordingSplit DoubleEntryFamily::SplitRecording(SheetCells* transactions, int line) const {
    RecordingSplit split;
    const String amount = CellText(transactions, line, RecordingColumn::Amount);
    split.debitAccount = CellText(transactions, line, RecordingColumn::Debit);
    split.creditAccount = CellText(transactions, line, RecordingColumn::Credit);
    split.debitAmount = amount;
    split.creditAmount = amount;
    split.vat = CellText(transactions, line, RecordingColumn::VatAmount);
    if (split.vat.isEmpty()) return split;
    SideAmounts(amount, split.vat, split.debitAmount, split.creditAmount);
    // The VAT text keeps its minus sign: the amount is added to the credit VAT account as a
    // negative number, not subtracted.
    split.vatOnCredit = split.vat.Contains('-');
    split.vatAccount = split.vatOnCredit ? VatCreditAccount() : VatDebitAccount();
    return split;
}

void DoubleEntryFamily::AddToDifference(SheetCells* totals, const String& amount, int add) {
    AddTo(totals, kDifferenceLine, ChartColumn::Balance, amount, add);
}

String DoubleEntryFamily::CellText(SheetCells* window, int line, int columnId) {
    String text;
    (void)window->GetCell(line, columnId, text);
    return text;
}

int DoubleEntryFamily::isOneOf(int columnId, std::initializer_list<int> ids) {
    for (const int id : ids)
        if (id == columnId) return 1;
    return 0;
}

// A code starting with '(' counts as no account, so the period pass does not report it when it is
// not found.
int DoubleEntryFamily::NamesAccount(const String& code) {
    return !code.isEmpty() && code.CharAt(0) != '(';
}

int DoubleEntryFamily::FindRecordingAccount(SheetCells* accounts, SheetCells* recordings, int line,
                                            const String& code, int add, int message) {
    const int target = accounts->FindLineByKey(code);
    // Taking an amount back (add 0) stays silent, as does message 0; the caller still gets the
    // negative line and has to test it.
    if (target < 0 && add && message) AddMessage(recordings, code, message, CellPos(line, -1));
    return target;
}

int DoubleEntryFamily::FindAllocation(SheetCells* accounts, SheetCells* recordings, int line, int columnId,
                                      char marker, String& code, int& credited) {
    code = CellText(recordings, line, columnId);
    // credited is left unset here, so the caller may read it only when the code is not empty.
    if (code.isEmpty()) return -1;
    credited = MarkCode(code, marker);
    return accounts->FindLineByKey(code);
}

void DoubleEntryFamily::PostTable(SheetCells* window, int add, int line, int columnId) {
    switch (window->TableId()) {
    case AccountingTable::Accounts:
        PostAccounts(window, add, line, columnId);
        return;
    case AccountingTable::Recordings:
        PostTransactions(window, add, line, columnId);
        return;
    case AccountingTable::Totals:
        PostTotalsLine(window, add, line, columnId);
        return;
    default:
        return;
    }
}

// Amounts go in with add 1 and come out with add 0. They are read from the line at the time of the
// call, so taking back must happen while the old values still stand. Aperture, DebitTrans and
// CreditTrans change only Balance of the account; the class line in Totals is served by the call
// for Balance, Class or the whole line.
void DoubleEntryFamily::PostAccountLine(SheetCells* accounts, int add, int line, int columnId,
                                        const AccountMessages& messages) {
    using namespace AccountColumn;
    if (!isOneOf(columnId,
                 {Account, Class, Aperture, DebitTrans, CreditTrans, Balance, TotalGroup, kWholeLine}))
        return;
    SheetCells* totals = FindSheetWindow(AccountingTable::Totals);
    if (!totals) return;
    const String accountClass = CellText(accounts, line, Class);
    if (add && isOneOf(columnId, {kWholeLine, Account, TotalGroup, Class})) {
        const int grouped = !CellText(accounts, line, TotalGroup).isEmpty();
        if (grouped && !CellText(accounts, line, Account).isEmpty())
            AddMessage(accounts, messages.accountWithGroup, CellPos(line, -1));
        if (grouped && !accountClass.isEmpty())
            AddMessage(accounts, messages.classWithGroup, CellPos(line, -1));
    }
    if (isOneOf(columnId, {kWholeLine, Class, Aperture}) && isBalanceSheetClass(accountClass))
        AddTo(totals, kAperturesLine, ChartColumn::Balance, CellText(accounts, line, Aperture), add);
    if (columnId == Aperture || columnId == DebitTrans)
        AddTo(accounts, line, Balance, CellText(accounts, line, columnId), add);
    // Credits count against the balance, hence the reversed add: opening 100, debit 50 and credit
    // 30 give 120.
    if (columnId == CreditTrans) AddTo(accounts, line, Balance, CellText(accounts, line, columnId), !add);
    if (!isOneOf(columnId, {kWholeLine, Class, Balance}) || accountClass.isEmpty()) return;
    // A class without a line of its own in Totals is passed over without a message.
    const int classLine = totals->FindLineByKey(accountClass);
    if (classLine >= 0)
        AddTo(totals, classLine, ChartColumn::Balance, CellText(accounts, line, Balance), add);
}

void DoubleEntryFamily::PostTotalsLine(SheetCells* totals, int add, int line, int columnId) {
    if (columnId != ChartColumn::Balance) return;
    if (line != 2 && line != 3 && line != 5 && line != 6) return;
    const String balance = CellText(totals, line, ChartColumn::Balance);
    if (balance.isEmpty()) return;
    AddTo(totals, line <= 3 ? kResult1Line : kResult2Line, ChartColumn::Balance, balance, add);
    AddTo(totals, kTotalDifferenceLine, ChartColumn::Balance, balance, add);
}
