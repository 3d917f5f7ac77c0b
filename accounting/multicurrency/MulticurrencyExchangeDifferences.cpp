// The exchange differences of the multicurrency accounting: every account revalued at the rates
// the Exchanges hold now, and the differences of the balance-sheet accounts recorded or added up.
#include "accounting/base/AccountingTables.h"
#include "accounting/base/RecalculationProgress.h"
#include "accounting/doubleentry/RecordingJournal.h"
#include "accounting/multicurrency/MulticurrencyWorksheet.h"
#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "kit/base/StringTable.h"
#include "resources/strings/StringIds.h"
#include "worksheet/SheetCells.h"

#include <optional>
#include <string_view>

namespace {

using namespace AccountColumn;

// The rate message and the class set are kept as the users of the earlier program know them.
constexpr const char* kRateNotFound = "Cambio non trovato";
// Searched as one text, so a class of several digits must be a run in this order: "23" is found,
// "13" and "21" are not.
constexpr std::string_view kBalanceSheetClasses = "1234";

// A non-empty class contained in "1234": "1", "12" or "34", never "" or "5".
int isBalanceSheetClass(const String& accountClass) {
    return !accountClass.isEmpty() && kBalanceSheetClasses.find(accountClass.View()) != std::string_view::npos;
}

// An empty value leaves the cell as RevalueAccounts cleared it.
void SetCalculated(Line& line, const String& value, const FieldFormat& format) {
    if (!value.isEmpty()) (void)line.CellOperation(CalculatedBalance, value, format, Line::SetOperation);
}

} // namespace

// With record set, each difference becomes a journal entry in the Recordings; with 0, only their
// net is added to the calculated balance of an exchange account. The tables needed are looked up
// before anything is cleared, so a missing one leaves all as it was.
void MulticurrencyWorksheet::RevalueAccounts(int record) {
    SheetCells* accounts = FindSheetWindow(AccountingTable::Accounts);
    SheetCells* exchanges = FindSheetWindow(AccountingTable::Exchanges);
    if (!accounts || !exchanges) return;
    SheetCells* transactions = record ? FindSheetWindow(AccountingTable::Recordings) : nullptr;
    if (record && !transactions) return;
    (void)accounts->Lines().ClearColumn(CalculatedBalance);
    (void)accounts->GetTableData()->RefreshKeyIndex(1);
    (void)exchanges->GetTableData()->RefreshKeyIndex(1);
    // The amount format serves only when the column has no format of its own.
    FieldFormat format(FieldFormat::Amount);
    (void)accounts->GetTableData()->GetFieldFormat(CalculatedBalance, format);
    // Exists only when recording, so the tests of the journal below also tell the two modes apart.
    std::optional<RecordingJournal> journal;
    if (transactions) journal.emplace(*this, transactions, RecordingJournal::PostAtEnd);
    const String income(kit::ResourceString(kStrIncomeExchange)), loss(kit::ResourceString(kStrLossExchange));
    long double net = 0.0L;
    {
        // The hold and the progress end with this block, before the accounts are refreshed.
        const RepaintHold hold(accounts);
        RecalculationProgress progress(GetMainWindow(), accounts->LineCount());
        for (int line = 0; line < accounts->LineCount(); ++line, progress.Step()) {
            long double difference = 0.0L;
            if (!RevalueAccount(accounts, line, format, difference)) continue;
            net += difference;
            if (!journal || difference == 0.0L) continue;
            const String code = CellText(accounts, line, Account);
            const String description = CellText(accounts, line, Description);
            // The difference is the Balance less the converted balance. 1000 against 950 gives 50,
            // recorded with the loss account; 950 against 1000 gives -50, recorded as 50 with the
            // income account, so the journal gets positive amounts.
            if (difference > 0)
                journal->Add(ExchangeLossAccount(), code, AmountText(difference), loss, description);
            else
                journal->Add(code, ExchangeIncomeAccount(), AmountText(-difference), income, description);
        }
    }
    if (!record) AddNetDifference(accounts, format, net);
    accounts->Refresh();
    // Without entries there is nothing to undo, and the Recordings are not brought up.
    if (!journal || journal->Count() == 0) return;
    journal->PostAll();
    journal->PushUndo(GetMainWindow());
    transactions->Refresh();
    (void)ShowSheetWindow(AccountingTable::Recordings, 0);
}

// Returns 1 only for a foreign account of a balance-sheet class, and sets the difference only
// then. A return of 0 can still have filled the calculated balance or given a message.
int MulticurrencyWorksheet::RevalueAccount(SheetCells* accounts, int line, const FieldFormat& format,
                                           long double& difference) {
    const String code = CellText(accounts, line, Account);
    if (code.isEmpty()) return 0;
    const String currency = CellText(accounts, line, Currency);
    const String inCurrency = CellText(accounts, line, BalanceCurrency);
    const String balance = CellText(accounts, line, Balance);
    const CellPos position(line, -1);
    Line& cells = *accounts->Lines().At(line);
    // A basic account has no rate to follow: its balance in currency is taken over unconverted,
    // and a Balance that differs is reported but not counted as an exchange difference.
    if (isBasic(currency)) {
        if (balance != inCurrency) AddMessage(accounts, currency, kStrBasicBalanceDiffers, position);
        SetCalculated(cells, inCurrency, format);
        return 0;
    }
    const int rates = FindCurrency(currency);
    if (rates < 0) {
        AddMessage(accounts, currency, kStrCurrencyNotFound, position);
        return 0;
    }
    SheetCells* exchanges = FindSheetWindow(AccountingTable::Exchanges);
    const String rate = CellText(exchanges, rates, ExchangeColumn::Exchange);
    // The calculated balance stays empty here, as a rate of 0 would turn the whole Balance into a
    // difference.
    if (rate.isEmpty() || rate.ToReal() == 0.0L) {
        AddMessage(accounts, code, String(kRateNotFound), position);
        return 0;
    }
    // Converted in place: 500 at a rate of 1.2 with no Mult becomes 600, and a Balance of 650 then
    // leaves a difference of 50.
    String converted = inCurrency;
    (void)ConvertToBasic(CellText(exchanges, rates, ExchangeColumn::Mult), rate, converted);
    // Stored before the class is tested, so accounts outside the balance sheet also show their
    // revalued balance.
    SetCalculated(cells, converted, format);
    if (!isBalanceSheetClass(CellText(accounts, line, Class))) return 0;
    // At the amount decimals, so that a remainder of the real arithmetic records nothing.
    difference = AmountText(balance.ToReal() - converted.ToReal()).ToReal();
    return 1;
}

// The net keeps its sign: -50 is added as -50 to the income account, 50 as 50 to the loss account.
void MulticurrencyWorksheet::AddNetDifference(SheetCells* accounts, const FieldFormat& format, long double net) {
    String amount;
    amount.SetNumber(net, format.Decimals());
    // Tested after rounding to the column's decimals, so a net of 0.001 at two decimals adds
    // nothing and asks for no account.
    if (amount.ToReal() == 0.0L) return;
    const String& target = net < 0 ? ExchangeIncomeAccount() : ExchangeLossAccount();
    // An exchange account left empty is not searched for and ends in the same message as an
    // unknown one.
    const int line = target.isEmpty() ? -1 : accounts->FindLineByKey(target);
    if (line < 0) {
        AddMessage(accounts, target, kStrExchangeAccountNotFound, CellPos(-1, -1));
        return;
    }
    (void)accounts->SetCell(line, CalculatedBalance, amount, SheetCells::kOperationAdd);
}
