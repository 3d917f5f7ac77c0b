// The posting of the multicurrency accounting's accounts: the family's account rule, with the
// opening balance typed in the account's own currency.
#include "accounting/base/AccountingTables.h"
#include "accounting/multicurrency/MulticurrencyWorksheet.h"
#include "resources/strings/StringIds.h"
#include "worksheet/SheetCells.h"

namespace {

constexpr AccountMessages kAccountMessages = {kStrAccountWithTotalGroup, kStrClassWithTotalGroup};

} // namespace

void MulticurrencyWorksheet::PostAccounts(SheetCells* accounts, int add, int line, int columnId) {
    if (FindSheetWindow(AccountingTable::Exchanges)) PostAccountLine(accounts, add, line, columnId);
}

void MulticurrencyWorksheet::PostTransactions(SheetCells* transactions, int add, int line, int columnId) {
    if (FindSheetWindow(AccountingTable::Exchanges)) PostTransaction(transactions, add, line, columnId);
}

void MulticurrencyWorksheet::PostAccountLine(SheetCells* accounts, int add, int line, int columnId) {
    if (columnId != AccountColumn::ApertureCurrency) {
        DoubleEntryFamily::PostAccountLine(accounts, add, line, columnId, kAccountMessages);
        return;
    }
    if (FindSheetWindow(AccountingTable::Totals)) PostOpeningInCurrency(accounts, add, line);
}

// A basic account keeps Aperture equal to ApertureCurrency by adding and removing; a foreign one
// has its Aperture set to the converted amount. The nested stores post Balance and the Totals.
// A missing rate is reported only for an amount to convert, so clearing it reports nothing.
void MulticurrencyWorksheet::PostOpeningInCurrency(SheetCells* accounts, int add, int line) {
    using namespace AccountColumn;
    const String opening = CellText(accounts, line, ApertureCurrency);
    const CellPos position(line, -1);
    const String code = CellText(accounts, line, Account);
    if (code.isEmpty()) {
        if (add && !opening.isEmpty()) AddMessage(accounts, kStrApertureWithoutAccount, position);
        return;
    }
    const String currency = CellText(accounts, line, Currency);
    const int report = add && !opening.isEmpty();
    if (isBasic(currency)) {
        AddTo(accounts, line, BalanceCurrency, opening, add);
        AddTo(accounts, line, Aperture, opening, add);
        return;
    }
    const int rates = FindCurrency(currency);
    if (rates < 0) {
        if (report) AddMessage(accounts, code, kStrCurrencyNotFound, position);
        return;
    }
    SheetCells* exchanges = FindSheetWindow(AccountingTable::Exchanges);
    const String rate = CellText(exchanges, rates, ExchangeColumn::ApertureExchange);
    if (rate.isEmpty() || rate.ToReal() == 0.0L) {
        if (report) AddMessage(accounts, currency, kStrApertureExchangeNotFound, position);
        return;
    }
    String converted = opening;
    (void)ConvertToBasic(CellText(exchanges, rates, ExchangeColumn::Mult), rate, converted);
    AddTo(accounts, line, BalanceCurrency, opening, add);
    (void)accounts->SetCell(line, Aperture, converted, SheetCells::kOperationSet);
}
