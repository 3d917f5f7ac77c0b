// The posting of the multicurrency accounting's transactions: each line's own VAT and lock
// stamps, its sides in the basic currency and in the accounts' currencies, its VAT, its cost
// allocations and Totals line 0, with the checks of accounts, currencies and the exchange.
#include "accounting/base/AccountingTables.h"
#include "accounting/multicurrency/MulticurrencyWorksheet.h"
#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "resources/strings/StringIds.h"
#include "worksheet/SheetCells.h"

#include <utility>

namespace R = RecordingColumn;
namespace A = AccountColumn;

namespace {

// One side of a transaction: the code typed, its Accounts line (-1 when it names none) and the
// account's currency (empty without account).
struct TransactionSide {
    String code;
    // Stays -1 for a blank side as well as for a code not found, so posting tests only this number
    // before it touches an account.
    int line = -1;
    String currency;
};

// The exchange as a message shows it: the stored number without the zeros of its unused decimals.
String ShownRate(const String& rate) {
    // A whole number goes back untouched, because trimming its zeros would turn 100 into 1. With a
    // point, 0.90000 becomes 0.9, and 2.000 becomes "2." and then 2, which is why the point is
    // trimmed after the zeros.
    String shown(rate);
    if (!shown.Contains('.')) return shown;
    shown.Trim(1, '0');
    shown.Trim(1, '.');
    return shown;
}

} // namespace

// What one posting of a transaction line reads once.
struct MulticurrencyWorksheet::TransactionPosting {
    SheetCells* accounts;
    SheetCells* transactions;
    SheetCells* totals;
    // 1 books the line, 0 takes the same amounts off again; messages are given only for 1.
    int add;
    int line;
    String amount;
    String currency;
    // Emptied before anything is posted when the transaction has no Amount, so it may differ from
    // the cell.
    String currencyAmount;
    String exchange;
    TransactionSide debit;
    TransactionSide credit;
};

// The Accounts lines of the two VAT accounts (-1 when missing) and whether the transaction and
// both its accounts are in the basic currency.
struct MulticurrencyWorksheet::VatTargets {
    int debitLine;
    int creditLine;
    // A side without account has an empty currency, so it counts as basic only while the basic
    // currency is empty too.
    int basic;
};

String MulticurrencyWorksheet::SideCurrency(SheetCells* accounts, const String& code) {
    if (!NamesAccount(code)) return String();
    const int line = accounts->FindLineByKey(code);
    return line < 0 ? String() : CellText(accounts, line, A::Currency);
}

void MulticurrencyWorksheet::PostTransaction(SheetCells* transactions, int add, int line, int columnId) {
    // Runs before the amounts are posted, so that the split reads the new VAT. When a line is
    // taken off it must not run: the stored VAT is the one that was booked, and a recomputed one
    // would leave a remainder in the accounts.
    if (add) UpdateTransactionLine(transactions, line, columnId);
    if (isOneOf(columnId, {R::Debit, R::Credit, R::Amount, R::Allocation1, R::Allocation2, R::VatPercent,
                           R::Currency, R::CurrencyAmount, R::Exchange}))
        PostTransactionAmounts(transactions, add, line);
}

void MulticurrencyWorksheet::UpdateTransactionLine(SheetCells* transactions, int line, int columnId) {
    // A change of the stamps themselves must not empty them again.
    if (columnId == R::LockDate || columnId == R::LockTime) return;
    ClearLockStamps(transactions, line, R::LockDate, R::LockTime);
    if (!isOneOf(columnId, {R::Debit, R::Credit, R::Amount, R::VatPercent})) return;
    const String percent = CellText(transactions, line, R::VatPercent);
    const String vat = CellText(transactions, line, R::VatAmount);
    // Only a line with neither percentage nor VAT is left alone. A VAT whose percentage was just
    // removed still goes on to be computed anew.
    if (percent.isEmpty() && vat.isEmpty()) return;
    String computed = VatAmount(CellText(transactions, line, R::Amount), percent, VatIncluded());
    TableData* table = transactions->GetTableData();
    // Read through the const table, so that looking at the line does not ask for write access; the
    // change is made on the copy below.
    const Line* stored = table ? std::as_const(*table).Lines().At(line) : nullptr;
    if (computed == vat || !stored) return;
    Line copy(*stored);
    if (!table->SetCell(copy, R::VatAmount, computed, Line::SetOperation)) return;
    (void)table->PutLine(line, copy);
    // The repaint needs the column's place on screen, which it has only while the current view
    // shows it.
    int position = -1;
    if (transactions->DisplayColumns().FindPosition(R::VatAmount, position))
        transactions->RepaintCell(line, position);
}

// Reads everything first, then posts the VAT, both sides and the allocations. Taking a line off
// runs the same steps with add 0 and reads the accounts' currencies afresh, so it cancels the
// posting only while the line, those currencies and the VAT accounts are as they were when it was
// booked.
void MulticurrencyWorksheet::PostTransactionAmounts(SheetCells* transactions, int add, int line) {
    SheetCells* accounts = FindSheetWindow(AccountingTable::Accounts);
    SheetCells* totals = FindSheetWindow(AccountingTable::Totals);
    if (!accounts || !totals) return;
    TransactionPosting posting{accounts, transactions, totals, add, line, {}, {}, {}, {}, {}, {}};
    posting.amount = CellText(transactions, line, R::Amount);
    posting.currency = CellText(transactions, line, R::Currency);
    posting.currencyAmount = CellText(transactions, line, R::CurrencyAmount);
    posting.exchange = CellText(transactions, line, R::Exchange);
    for (auto [side, column] : {std::pair{&posting.debit, R::Debit}, std::pair{&posting.credit, R::Credit}}) {
        side->code = CellText(transactions, line, column);
        if (!NamesAccount(side->code)) continue;
        side->line =
            FindRecordingAccount(accounts, transactions, line, side->code, add, kStrCurrencyAccountNotFound);
        if (side->line >= 0) side->currency = CellText(accounts, side->line, A::Currency);
    }
    // A currency amount without Amount is dropped when booking and when taking off alike, so that
    // neither moves a balance in currency. The message is kept for lines that name a currency.
    if (!posting.currencyAmount.isEmpty() && posting.amount.isEmpty()) {
        posting.currencyAmount = String();
        if (add && !posting.currency.isEmpty())
            AddMessage(transactions, kStrBasicAmountMissing, CellPos(line, -1));
    }
    const RecordingSplit split = SplitRecording(transactions, line);
    // Comes from the cells and not from the split, whose VAT is already empty when it was refused.
    if (add) ReportVat(posting);
    PostVat(posting, split);
    PostSide(posting, 1, split.debitAmount);
    PostSide(posting, 0, split.creditAmount);
    PostAllocation(posting, R::Allocation1, '.');
    PostAllocation(posting, R::Allocation2, ',');
    if (add) CheckExchange(posting);
}

// ---- VAT ----------------------------------------------------------------------------------

MulticurrencyWorksheet::VatTargets
MulticurrencyWorksheet::FindVatTargets(SheetCells* accounts, SheetCells* transactions, int line) const {
    // With EUR as basic currency, a EUR transaction between a EUR and a USD account gives 0, and
    // so does one with only one side filled in, as the empty side has no currency to match.
    const int basic = isBasic(CellText(transactions, line, R::Currency)) &&
                      isBasic(SideCurrency(accounts, CellText(transactions, line, R::Debit))) &&
                      isBasic(SideCurrency(accounts, CellText(transactions, line, R::Credit)));
    return {accounts->FindLineByKey(VatDebitAccount()), accounts->FindLineByKey(VatCreditAccount()), basic};
}

RecordingSplit MulticurrencyWorksheet::SplitRecording(SheetCells* transactions, int line) const {
    RecordingSplit split = DoubleEntryFamily::SplitRecording(transactions, line);
    if (split.vat.isEmpty()) return split;
    SheetCells* accounts = FindSheetWindow(AccountingTable::Accounts);
    // Without an Accounts window the made-up targets fail the next test, so the line falls back to
    // the whole Amount on both sides.
    const VatTargets targets =
        accounts ? FindVatTargets(accounts, transactions, line) : VatTargets{-1, -1, 0};
    // The VAT account is emptied along with the VAT, so that nobody reading the split takes the
    // line for one that books VAT.
    if (targets.debitLine < 0 || targets.creditLine < 0 || !targets.basic) {
        split.debitAmount = CellText(transactions, line, R::Amount);
        split.creditAmount = split.debitAmount;
        split.vat = String();
        split.vatAccount = String();
        return split;
    }
    // Only the account that takes this VAT has to be in the basic currency; the other one merely
    // has to exist. The side amounts stay as the family split them.
    const int receiver = split.vatOnCredit ? targets.creditLine : targets.debitLine;
    if (isBasic(CellText(accounts, receiver, A::Currency))) return split;
    split.vat = String();
    split.vatAccount = String();
    return split;
}

// Why the VAT of the line is not posted, as SplitRecording decided it.
void MulticurrencyWorksheet::ReportVat(const TransactionPosting& posting) {
    const String vat = CellText(posting.transactions, posting.line, R::VatAmount);
    if (vat.isEmpty()) return;
    const CellPos position(posting.line, -1);
    // Looks the targets up again by the rules of SplitRecording; the two must be changed together,
    // or the messages would no longer match what is booked. One line can give several messages,
    // for instance both VAT accounts missing and a foreign currency.
    const VatTargets targets = FindVatTargets(posting.accounts, posting.transactions, posting.line);
    if (targets.debitLine < 0)
        AddMessage(posting.transactions, VatDebitAccount(), kStrVatAccountNotBasic, position);
    if (targets.creditLine < 0)
        AddMessage(posting.transactions, VatCreditAccount(), kStrVatAccountNotBasic, position);
    if (!targets.basic) AddMessage(posting.transactions, kStrVatNeedsBasicCurrency, position);
    if (targets.debitLine < 0 || targets.creditLine < 0 || !targets.basic) return;
    // The sign picks the receiver: -22.00 goes to the credit VAT account, 22.00 to the debit one.
    const int onCredit = vat.Contains('-');
    if (isBasic(CellText(posting.accounts, onCredit ? targets.creditLine : targets.debitLine, A::Currency)))
        return;
    AddMessage(posting.transactions, onCredit ? VatCreditAccount() : VatDebitAccount(),
               kStrVatAccountNotBasic, position);
}

// A negative VAT subtracted from the credit raises it; the balance in currency and the difference
// take it with its sign.
void MulticurrencyWorksheet::PostVat(const TransactionPosting& posting, const RecordingSplit& split) {
    if (split.vat.isEmpty()) return;
    const int target = posting.accounts->FindLineByKey(split.vatAccount);
    if (target < 0) return;
    const int add = posting.add;
    AddTo(posting.accounts, target, split.vatOnCredit ? A::CreditTrans : A::DebitTrans, split.vat,
          split.vatOnCredit ? !add : add);
    AddTo(posting.accounts, target, A::BalanceCurrency, split.vat, add);
    AddToDifference(posting.totals, split.vat, add);
}

// ---- sides and allocations ----------------------------------------------------------------

// The Amount's side in the basic currency, and the balance in currency: the side amount for a
// basic account, the Currency Amount for an account in the transaction's currency.
void MulticurrencyWorksheet::PostSide(const TransactionPosting& posting, int debit,
                                      const String& sideAmount) {
    const TransactionSide& side = debit ? posting.debit : posting.credit;
    if (side.line < 0) return;
    const int add = posting.add;
    // Debits count as plus and credits as minus in the balance and the difference, while Debit
    // trans. and Credit trans. both grow when booking. Taking off turns each of these around.
    const int raises = debit ? add : !add;
    const int basic = isBasic(side.currency);
    // Example with EUR as basic currency: 100.00 USD worth 90.00, from a EUR account to a USD one.
    // The USD account gets 90.00 in Debit trans. and 100.00 in its balance in currency, the EUR
    // account 90.00 in Credit trans. and -90.00 in its balance, and the difference ends at 0.
    if (!posting.amount.isEmpty()) {
        AddTo(posting.accounts, side.line, debit ? A::DebitTrans : A::CreditTrans, sideAmount, add);
        AddToDifference(posting.totals, sideAmount, raises);
        if (basic) AddTo(posting.accounts, side.line, A::BalanceCurrency, sideAmount, raises);
    }
    // A basic account had its balance moved above by the side amount; going on would count it
    // twice or report a currency that need not match.
    if (posting.currencyAmount.isEmpty() || basic) return;
    if (side.currency == posting.currency)
        AddTo(posting.accounts, side.line, A::BalanceCurrency, posting.currencyAmount, raises);
    else if (add)
        AddMessage(posting.transactions, side.code, kStrCurrencyAccountDiffers, CellPos(posting.line, -1));
}

void MulticurrencyWorksheet::PostAllocation(const TransactionPosting& posting, int columnId, char marker) {
    String code;
    int credited = 0;
    const int target = FindAllocation(posting.accounts, posting.transactions, posting.line, columnId, marker,
                                      code, credited);
    if (target < 0) return;
    const int add = posting.add;
    // The same test skips the account when the line is taken off, so nothing is subtracted that
    // was never added.
    if (!isBasic(CellText(posting.accounts, target, A::Currency))) {
        if (add) AddMessage(posting.transactions, code, kStrAllocationNotBasic, CellPos(posting.line, -1));
        return;
    }
    AddTo(posting.accounts, target, credited ? A::CreditTrans : A::DebitTrans, posting.amount, add);
    AddTo(posting.accounts, target, A::BalanceCurrency, posting.amount, credited ? !add : add);
}

// ---- the exchange -------------------------------------------------------------------------

// The Currency Amount converted at the transaction's Exchange must give the Amount, and the
// Exchange lie within the currency's Min and Max (a zero bound is none).
void MulticurrencyWorksheet::CheckExchange(const TransactionPosting& posting) {
    if (posting.currencyAmount.isEmpty() || posting.amount.isEmpty()) return;
    // Without an account on either side nothing was booked in a currency, so there is no exchange
    // to judge.
    if (posting.debit.line < 0 && posting.credit.line < 0) return;
    const CellPos position(posting.line, -1);
    const int rates = FindCurrency(posting.currency);
    // The basic currency normally has no line in the Exchanges, so it passes without message;
    // another code missing there is reported.
    if (rates < 0) {
        if (!isBasic(posting.currency))
            AddMessage(posting.transactions, posting.currency, kStrCurrencyNotFound, position);
        return;
    }
    SheetCells* exchanges = FindSheetWindow(AccountingTable::Exchanges);
    // Works on a copy because the conversion writes in place. Without exchange it empties the
    // copy, which then differs from the Amount and is reported as a wrong exchange.
    String converted = posting.currencyAmount;
    (void)ConvertToBasic(CellText(exchanges, rates, ExchangeColumn::Mult), posting.exchange, converted);
    // Compared as texts, so there is no tolerance: a converted 90.01 against an Amount of 90.00 is
    // reported. The bounds are checked only for an exchange that passes here.
    if (converted != posting.amount) {
        AddMessage(posting.transactions, ShownRate(posting.exchange), kStrWrongExchange, position);
        return;
    }
    const long double rate = posting.exchange.ToReal();
    const long double minimum = CellText(exchanges, rates, ExchangeColumn::Min).ToReal();
    const long double maximum = CellText(exchanges, rates, ExchangeColumn::Max).ToReal();
    // With Min 0.80 and Max 0, a rate of 0.75 is reported as too low, while 5.00 passes. Rates
    // equal to a bound are accepted.
    if (minimum != 0.0L && rate < minimum)
        AddMessage(posting.transactions, ShownRate(posting.exchange), kStrExchangeBelowMinimum, position);
    else if (maximum != 0.0L && rate > maximum)
        AddMessage(posting.transactions, ShownRate(posting.exchange), kStrExchangeAboveMaximum, position);
}
