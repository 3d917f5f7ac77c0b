// The multicurrency accounting's account forms: the family's ledger card with a second running
// balance in the account's own currency. Both balances book what posting booked, so a form's
// last Carry is the account's Balance and its last Currency Balance the BalanceCurrency: an
// allocation or basic-currency account moves both alike, a foreign account moves the second by
// the Currency Amount of the transactions in its currency that have an Amount.
#include "accounting/base/AccountingTables.h"
#include "accounting/multicurrency/MulticurrencyWorksheet.h"
#include "core/table/Line.h"
#include "resources/strings/StringIds.h"
#include "worksheet/SheetCells.h"

namespace {

namespace R = RecordingColumn;

constexpr FormAmounts kBasicAmounts = {R::FormDebit, R::FormCredit, R::Carry};
constexpr FormAmounts kCurrencyAmounts = {R::FormDebitCurrency, R::FormCreditCurrency, R::FormCurrencyBalance};
constexpr int kHeaderColumns[] = {AccountColumn::Currency, AccountColumn::Description};
constexpr int kOpeningColumns[] = {AccountColumn::Aperture, AccountColumn::ApertureCurrency};
constexpr AccountFormHead kFormHead = {kStrCurrencyAccountFormTitle, kStrCurrencyInitialBalance, kHeaderColumns,
                                       kOpeningColumns};

// The Currency Amount on the sides the recording books the account on, when the recording is in
// the currency and has an Amount; nothing otherwise.
FormBooking CurrencyBooking(const Line& recording, const FormBooking& booked, const String& currency) {
    String text;
    recording.GetCell(R::Currency, text);
    if (recording.CellView(R::Amount).empty() || text != currency) return {};
    recording.GetCell(R::CurrencyAmount, text);
    const long double amount = text.ToReal();
    return {booked.debitSide ? amount : 0.0L, booked.creditSide ? amount : 0.0L, booked.debitSide,
            booked.creditSide};
}

} // namespace

std::span<const FormRow> MulticurrencyWorksheet::FormRows() const {
    static const FormRow kRow =
        AccountFormRow(kStrCurrencyAccountPrompt, kStrCurrencyPrintAllFormsQuestion, kStrMulticurrencyTitle);
    return {&kRow, 1};
}

void MulticurrencyWorksheet::FillAccountForm(const String& account, SheetCells* form) {
    FormCarry carries[] = {{kBasicAmounts, 0.0L, {}}, {kCurrencyAmounts, 0.0L, {}}};
    const int found = StartAccountForm(account, form, kFormHead, carries);
    SheetCells* accounts = FindSheetWindow(AccountingTable::Accounts);
    const String currency = found >= 0 ? CellText(accounts, found, AccountColumn::Currency) : String();
    const char marker = account.isEmpty() ? '\0' : account.CharAt(0);
    if (marker == '.' || marker == ',' || isBasic(currency))
        FillFormLines(account, form, carries);
    else
        FillCurrencyFormLines(account, form, carries, currency);
}

void MulticurrencyWorksheet::FillCurrencyFormLines(const String& account, SheetCells* form,
                                                   std::span<FormCarry> carries, const String& currency) {
    for (std::size_t i = 1; i < carries.size(); ++i)
        carries[i].reading = [&currency](const Line& recording, const FormBooking& booked) {
            return CurrencyBooking(recording, booked, currency);
        };
    FillAccountFormLines(account, form, carries, R::Counterpart);
}

void MulticurrencyWorksheet::CellDoubleClicked(SheetCells* window, int line, int columnId) {
    if (window && window->TableId() == AccountingTable::AccountForm) {
        int opensForm = 0;
        for (const FormClickRow& row : FormClickRows())
            opensForm |= row.tableId == AccountingTable::AccountForm && row.columnId == columnId;
        if (!opensForm) {
            Worksheet::CellDoubleClicked(window, line, columnId);
            return;
        }
    }
    DoubleEntryFamily::CellDoubleClicked(window, line, columnId);
}
