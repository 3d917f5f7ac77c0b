// F6 on the multicurrency transactions: the example lines of a document code, and the currency
// fields of a transaction completed from its accounts and the exchange rates, so that the user
// types one value and the program fills the others.
#include "accounting/base/AccountingTables.h"
#include "accounting/multicurrency/MulticurrencyWorksheet.h"
#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "resources/strings/StringIds.h"
#include "sheetview/SheetWindow.h"
#include "sheetview/undo/UndoHistory.h"
#include "shell/MainWindow.h"
#include "worksheet/SheetCells.h"

namespace {

namespace R = RecordingColumn;
namespace E = ExchangeColumn;

// The two texts of the completion that have no string of their own.
constexpr const char* kExchangeMissing = "Cambio non trovato";
constexpr const char* kBasicAmountsDiffer = "divisa base importi devono essere uguali";

// 1 when the text reads as a number other than 0.
int isNonZero(const String& text) {
    return !text.isEmpty() && text.ToReal() != 0.0L;
}

// The columns each completion writes back, in the order they are stored.
struct WrittenColumns {
    int column;
    // A 0 ends the list early, as WriteCompletion stops at the first one.
    int writes[4];
};
// Completing the Currency or the Currency Amount rewrites all four fields, while the Amount and
// the Exchange write only themselves. Debit and Credit are read to find the currency but never
// written.
constexpr WrittenColumns kWritten[] = {
    {R::Currency, {R::CurrencyAmount, R::Currency, R::Exchange, R::Amount}},
    {R::CurrencyAmount, {R::CurrencyAmount, R::Currency, R::Exchange, R::Amount}},
    {R::Amount, {R::Amount, 0, 0, 0}},
    {R::Exchange, {R::Exchange, 0, 0, 0}},
};

} // namespace

// The cells of the transaction that the completion reads and writes.
struct MulticurrencyWorksheet::CurrencyFields {
    // A copy of the stored line: changes to it reach the table only when WriteCompletion puts it
    // back.
    Line line;
    String amount, debit, credit, currency, currencyAmount, exchange;

    // Any id without a case of its own gives the exchange, so Debit and Credit must not be asked
    // for here; CompleteCurrency picks them out before it calls this.
    String& Field(int columnId) {
        switch (columnId) {
        case R::Amount:
            return amount;
        case R::Currency:
            return currency;
        case R::CurrencyAmount:
            return currencyAmount;
        default:
            return exchange;
        }
    }
};

// Gives 0 when the table or the column has no completion, else what the chosen completion returns.
// The four currency columns let through here are the ones CompleteCurrency and kWritten provide
// for.
int MulticurrencyWorksheet::CellAction(SheetCells* window, int line, int columnId, String& text) {
    if (!window || window->TableId() != AccountingTable::Recordings) return 0;
    if (columnId == R::Doc) return CopyExampleLines(window, line, text, R::Doc, R::Date);
    if (!isOneOf(columnId, {R::Amount, R::Currency, R::CurrencyAmount, R::Exchange})) return 0;
    return CompleteCurrency(window, line, columnId, text);
}

// Reads the cells into the fields, lets one of the three completions change them in memory, then
// stores the result. Both the Accounts and the Exchanges must be found first, because the
// completions use the Exchanges window without testing it again.
int MulticurrencyWorksheet::CompleteCurrency(SheetCells* transactions, int line, int columnId, const String& text) {
    if (!transactions || !FindSheetWindow(AccountingTable::Accounts) || !FindSheetWindow(AccountingTable::Exchanges))
        return 0;
    const Line* current = transactions->Lines().At(line);
    if (!current) return 0;
    CurrencyFields fields{*current, {}, {}, {}, {}, {}, {}};
    for (const int id : {R::Amount, R::Debit, R::Credit, R::Currency, R::CurrencyAmount, R::Exchange}) {
        String value;
        (void)fields.line.GetCell(id, value);
        (id == R::Debit ? fields.debit : id == R::Credit ? fields.credit : fields.Field(id)) = value;
    }
    // Only the Currency Amount is taken from the text handed in; the other columns are completed
    // from what the line already holds.
    if (columnId == R::CurrencyAmount) fields.currencyAmount = text;
    if (columnId == R::Currency || columnId == R::CurrencyAmount) CompleteFromCurrency(fields, transactions, line);
    else if (columnId == R::Amount) CompleteAmount(fields, transactions, line);
    else CompleteExchange(fields, transactions, line);
    // Reached also after a completion that gave a message, so fields it emptied are stored empty.
    return WriteCompletion(transactions, line, columnId, fields);
}

// The accounts decide the currency: two basic sides give the basic one, else a foreign debit side
// goes before a foreign credit side. With CHF as basic currency, a debit account in CHF and a
// credit account in EUR give EUR. When no side decides, the currency of the line stays.
void MulticurrencyWorksheet::CompleteFromCurrency(CurrencyFields& fields, SheetCells* transactions, int line) {
    SheetCells* accounts = FindSheetWindow(AccountingTable::Accounts);
    const String debit = SideCurrency(accounts, fields.debit);
    const String credit = SideCurrency(accounts, fields.credit);
    if (isBasic(debit) && isBasic(credit)) fields.currency = BasicCurrency();
    else if (!debit.isEmpty() && !isBasic(debit)) fields.currency = debit;
    else if (!credit.isEmpty() && !isBasic(credit)) fields.currency = credit;
    // A basic line needs no lookup: the rate is 1 and the Amount repeats the Currency Amount.
    if (isBasic(fields.currency)) {
        fields.exchange = String("1");
        fields.amount = fields.currencyAmount;
        return;
    }
    const CellPos position(line, -1);
    const int rate = FindCurrency(fields.currency);
    // Exchange and Amount are emptied so that values of an earlier currency do not stay beside one
    // that has no rate.
    if (rate < 0) {
        fields.exchange = String();
        fields.amount = String();
        AddMessage(transactions, fields.currency, kStrCurrencyNotFound, position);
        return;
    }
    SheetCells* exchanges = FindSheetWindow(AccountingTable::Exchanges);
    // The rate of the Exchanges replaces the one on the line; CompleteAmount, in contrast, keeps
    // the line's own.
    fields.exchange = CellText(exchanges, rate, E::Exchange);
    if (!isNonZero(fields.exchange)) {
        AddMessage(transactions, fields.currency, String(kExchangeMissing), position);
        return;
    }
    // ConvertToBasic works in place, so the Amount has to start as the Currency Amount.
    fields.amount = fields.currencyAmount;
    (void)ConvertToBasic(CellText(exchanges, rate, E::Mult), fields.exchange, fields.amount);
}

// Computes the Amount from the Currency Amount at the Exchange written on the line, which may
// differ from the rate in the table; the Exchanges supply only the Mult.
void MulticurrencyWorksheet::CompleteAmount(CurrencyFields& fields, SheetCells* transactions, int line) {
    if (isBasic(fields.currency)) {
        // An empty Exchange of a basic line counts 1, as the posting reads it.
        const long double rate = fields.exchange.isEmpty() ? 1.0L : fields.exchange.ToReal();
        fields.amount = AmountText(rate * fields.currencyAmount.ToReal());
        return;
    }
    const int rate = FindCurrency(fields.currency);
    if (rate < 0) {
        fields.amount = String();
        AddMessage(transactions, fields.currency, kStrCurrencyNotFound, CellPos(line, -1));
        return;
    }
    fields.amount = fields.currencyAmount;
    (void)ConvertToBasic(CellText(FindSheetWindow(AccountingTable::Exchanges), rate, E::Mult), fields.exchange,
                         fields.amount);
}

// The reverse of the conversion: the Exchange that leads from the Currency Amount to the Amount.
// It changes nothing but the exchange field.
void MulticurrencyWorksheet::CompleteExchange(CurrencyFields& fields, SheetCells* transactions, int line) {
    const CellPos position(line, -1);
    // Without both amounts there is no rate to find, and a Currency Amount of 0 would be a divisor
    // below. The Exchange is emptied without a message.
    if (fields.currencyAmount.isEmpty() || fields.amount.isEmpty() || !isNonZero(fields.currencyAmount)) {
        fields.exchange = String();
        return;
    }
    if (isBasic(fields.currency)) {
        // A basic line can only have the rate 1, so differing amounts leave the Exchange empty and
        // give the message.
        fields.exchange = fields.amount == fields.currencyAmount ? String("1") : String();
        if (fields.exchange.isEmpty()) AddMessage(transactions, fields.currency, String(kBasicAmountsDiffer), position);
        return;
    }
    const int rate = FindCurrency(fields.currency);
    if (rate < 0) {
        fields.exchange = String();
        AddMessage(transactions, fields.currency, kStrCurrencyNotFound, position);
        return;
    }
    // The rate counts for Mult units of the currency: 150 for 100 gives 1.5, and with a Mult of
    // 100 it becomes 150. An empty or 0 Mult leaves the quotient as it is.
    long double value = fields.amount.ToReal() / fields.currencyAmount.ToReal();
    const String mult = CellText(FindSheetWindow(AccountingTable::Exchanges), rate, E::Mult);
    if (isNonZero(mult)) value *= mult.ToReal();
    FieldFormat format;
    // The decimals are those of the Exchange column, or 0 when the table gives no format for it.
    const int decimals = transactions->GetTableData()->GetFieldFormat(R::Exchange, format) ? format.Decimals() : 0;
    fields.exchange = DecimalText(value, decimals);
}

// Replaces the line between LineDeleting and LineAdded, so that its postings follow the new
// values. Returns 1 once the line is written, 0 when the old postings could not be taken out and
// nothing was changed.
int MulticurrencyWorksheet::WriteCompletion(SheetCells* transactions, int line, int columnId,
                                            const CurrencyFields& fields) {
    // The old postings leave first; a posting that refuses keeps the line as it was.
    if (!LineDeleting(transactions, line)) return 0;
    SheetWindow* grid = GridWindowOf(transactions);
    UndoHistory* undo = grid && GetMainWindow() ? &GetMainWindow()->GetUndoHistory() : nullptr;
    // The line has to be saved before PutLine replaces it, as it is read from the table here.
    if (undo && undo->Push(UndoModifiedKind, grid, transactions->CursorPos(), transactions->CursorPos().GetLine(), 0))
        undo->SaveLine(*transactions->Lines().At(line), line);
    if (undo) undo->CloseRecord();
    // Field gives a reference that can be written through, so it cannot be called on the const
    // fields.
    CurrencyFields written = fields;
    TableData& table = *transactions->GetTableData();
    const RepaintHold hold(transactions);
    for (const WrittenColumns& row : kWritten) {
        if (row.column != columnId) continue;
        for (const int id : row.writes) {
            if (!id) break;
            String value = written.Field(id);
            (void)table.SetCell(written.line, id, value, SheetCells::kOperationSet);
            int position = -1;
            // A column that is not displayed has no position and needs no repaint; its value is
            // stored all the same.
            if (transactions->DisplayColumns().FindPosition(id, position)) transactions->RepaintCell(line, position);
        }
    }
    (void)table.PutLine(line, written.line);
    transactions->SetModified(1);
    (void)LineAdded(transactions, line);
    return 1;
}
