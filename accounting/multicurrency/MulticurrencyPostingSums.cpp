#include "accounting/multicurrency/MulticurrencyPostingSums.h"

#include "accounting/base/AccountingTables.h"
#include "accounting/base/AmountUnits.h"
#include "accounting/multicurrency/MulticurrencyWorksheet.h"
#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "core/text/NumberText.h"
#include "core/text/TaggedText.h"
#include "resources/strings/StringIds.h"
#include "worksheet/SheetCells.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

namespace R = RecordingColumn;
namespace A = AccountColumn;
using namespace AmountUnits;

int NamesAccount(std::string_view code) {
    return !code.empty() && code[0] != '(';
}

// The value a text parses to (String::ToReal), read exactly where it is a plain decimal.
long double ValueOf(std::string_view text) {
    long double value = 0.0L;
    if (ExactValue(text, value)) return value;
    std::size_t used = 0;
    return ParseDecimalPrefix(text, used);
}

String TextOf(std::string_view view) {
    String text;
    if (!view.empty()) text.Assign(view.data(), static_cast<unsigned>(view.size()));
    return text;
}

} // namespace

// The cells of one transaction that its posting reads, and what they give.
struct MulticurrencyPostingSums::Transaction {
    std::string_view cells[R::Exchange + 1];
    Amount amount;
    Amount inCurrency; // the Currency Amount; not present without an Amount
    std::int64_t vat = 0;
    Side debit;
    Side credit;

    std::string_view Cell(int columnId) const { return cells[columnId]; }
};

MulticurrencyPostingSums::MulticurrencyPostingSums(MulticurrencyWorksheet& book, SheetCells* accounts,
                                                   SheetCells* transactions, SheetCells* totals)
    : PostingAccumulator(book, accounts, transactions, totals,
                         {kStrCurrencyAccountNotFound, kStrCurrencyVatAccountNotFound}),
      m_currencyBook(book), m_basicCurrency(book.BasicCurrency().View()), m_scale(std::pow(10.0L, m_decimals)),
      m_currencySums(accounts->LineCount()), m_accountCurrencies(accounts->LineCount()) {}

std::string_view MulticurrencyPostingSums::AccountCurrency(int line) {
    // The accounts' lines stay as they are until the sums are written.
    CurrencyView& known = m_accountCurrencies[line];
    if (known.read) return known.currency;
    const Line* account = std::as_const(*m_accounts->GetTableData()).Lines().At(line);
    known = {account ? account->CellView(A::Currency) : std::string_view(), 1};
    return known.currency;
}

int MulticurrencyPostingSums::FindSide(std::string_view code, Side& side) {
    if (!NamesAccount(code)) return 1;
    side.line = AccountLine(code);
    if (side.line < 0) return 0;
    side.currency = AccountCurrency(side.line);
    return 1;
}

// The VAT posts when both VAT accounts exist and the transaction, both its sides and the VAT
// account receiving it are in the basic currency (MulticurrencyWorksheet::SplitRecording); else
// the replay reports why.
int MulticurrencyPostingSums::VatPostable(const Transaction& t) {
    if (m_vatDebitLine < 0 || m_vatCreditLine < 0) return 0;
    if (!isBasic(t.Cell(R::Currency)) || !isBasic(t.debit.currency) || !isBasic(t.credit.currency)) return 0;
    return isBasic(AccountCurrency(t.vat < 0 ? m_vatCreditLine : m_vatDebitLine));
}

const MulticurrencyPostingSums::Rates* MulticurrencyPostingSums::RatesOf(std::string_view currency) {
    for (const Rates& rates : m_rates)
        if (rates.code == currency) return rates.line < 0 ? nullptr : &rates;
    const int line = m_currencyBook.FindCurrency(TextOf(currency));
    Rates rates{std::string(currency), line, String(), 0.0L, 0.0L, 0.0L};
    if (line >= 0) {
        SheetCells* exchanges = m_currencyBook.FindSheetWindow(AccountingTable::Exchanges);
        (void)exchanges->GetCell(line, ExchangeColumn::Mult, rates.mult);
        rates.units = rates.mult.ToReal();
        String bound;
        (void)exchanges->GetCell(line, ExchangeColumn::Min, bound);
        rates.minimum = bound.ToReal();
        (void)exchanges->GetCell(line, ExchangeColumn::Max, bound);
        rates.maximum = bound.ToReal();
    }
    m_rates.push_back(std::move(rates));
    return m_rates.back().line < 0 ? nullptr : &m_rates.back();
}

// The check of the exchange (MulticurrencyWorksheet::CheckExchange) without its messages: the
// Currency Amount converted at the Exchange gives the Amount's text, within the bounds.
int MulticurrencyPostingSums::ExchangeHolds(const Transaction& t) {
    const std::string_view currency = t.Cell(R::Currency);
    const Rates* rates = RatesOf(currency);
    if (!rates) return isBasic(currency);
    const long double rate = ValueOf(t.Cell(R::Exchange));
    // The conversion's value as ConvertCurrencyAmount computes it; away from a half unit its
    // rounding is plain, else the conversion itself decides.
    long double value = rate * ValueOf(t.Cell(R::CurrencyAmount));
    if (rates->units != 0.0L) value /= rates->units;
    const long double scaled = value * m_scale;
    const long double nearest = std::round(scaled);
    int equal = 0;
    if (rate != 0.0L && nearest != 0.0L && std::fabs(scaled - nearest) < 0.45L &&
        std::fabs(nearest) < static_cast<long double>(kExactBound)) {
        char buffer[32];
        equal = UnitsChars(static_cast<std::int64_t>(nearest), m_decimals, buffer) == t.Cell(R::Amount);
    } else {
        String converted = TextOf(t.Cell(R::CurrencyAmount));
        (void)m_currencyBook.ConvertToBasic(rates->mult, TextOf(t.Cell(R::Exchange)), converted);
        equal = converted.View() == t.Cell(R::Amount);
    }
    if (!equal) return 0;
    if (rates->minimum != 0.0L && rate < rates->minimum) return 0;
    return rates->maximum == 0.0L || rate <= rates->maximum;
}

int MulticurrencyPostingSums::AccountOfAllocation(std::string_view code, char marker, int& credited) {
    // The account code of the allocation, as DoubleEntryFamily::MarkCode makes it.
    credited = code[0] == '-';
    m_marked.assign(1, marker);
    m_marked.append(credited ? code.substr(1) : code);
    return AccountLine(m_marked);
}

// What PostTransactionAmounts would report at the transaction, looked at before anything is added.
int MulticurrencyPostingSums::isQuiet(const Transaction& t) {
    if (t.vat != 0 && !VatPostable(t)) return 0;
    const std::string_view currency = t.Cell(R::Currency);
    if (t.inCurrency.present) {
        for (const Side* side : {&t.debit, &t.credit})
            if (side->line >= 0 && !isBasic(side->currency) && side->currency != currency) return 0;
        if ((t.debit.line >= 0 || t.credit.line >= 0) && !ExchangeHolds(t)) return 0;
    }
    for (const auto& [column, marker] : {std::pair{R::Allocation1, '.'}, std::pair{R::Allocation2, ','}}) {
        if (t.Cell(column).empty()) continue;
        int credited = 0;
        const int target = AccountOfAllocation(t.Cell(column), marker, credited);
        if (target >= 0 && !isBasic(AccountCurrency(target))) return 0;
    }
    return 1;
}

void MulticurrencyPostingSums::Store(int account, SumColumn column, std::int64_t units) {
    AddTo(m_currencySums[account].sum[column], units);
    m_currencySums[account].touched[column] = ++m_adds;
}

// MulticurrencyWorksheet::PostSide: the side's amount (when its text is there) into its
// movement, the difference and, for a basic account, its balance in currency; the Currency
// Amount into a foreign account's balance in currency.
void MulticurrencyPostingSums::PostSide(const Transaction& t, const Side& side, SumColumn column,
                                        const Amount& amount, int sign) {
    if (side.line < 0) return;
    const int basic = isBasic(side.currency);
    if (amount.present) {
        Store(side.line, column, amount.units);
        AddTo(m_difference, sign * amount.units);
        if (basic) Store(side.line, CurrencySum, sign * amount.units);
    }
    if (t.inCurrency.present && !basic) Store(side.line, CurrencySum, sign * t.inCurrency.units);
}

void MulticurrencyPostingSums::PostAllocation(const Transaction& t, std::string_view code, char marker) {
    if (code.empty() || !t.amount.present) return;
    int credited = 0;
    const int target = AccountOfAllocation(code, marker, credited);
    if (target < 0) return;
    Store(target, credited ? CreditSum : DebitSum, t.amount.units);
    Store(target, CurrencySum, credited ? -t.amount.units : t.amount.units);
}

int MulticurrencyPostingSums::Add(int line) {
    const Line* stored = std::as_const(*m_recordings->GetTableData()).Lines().At(line);
    if (!stored) return 1;
    Transaction t;
    stored->Cells().ForEachSegment([&t](int tag, const char* content, unsigned length) {
        if (tag >= R::Debit && tag <= R::Exchange) t.cells[tag] = std::string_view(content, length);
    });
    t.amount.present = !t.Cell(R::Amount).empty();
    if (!ParseUnits(t.Cell(R::Amount), m_decimals, t.amount.units) || !VatOf(t.amount.units, t.Cell(R::VatPercent), t.vat))
        return 0;
    if (!t.Cell(R::CurrencyAmount).empty() && !t.amount.present && !t.Cell(R::Currency).empty()) return 0;
    t.inCurrency.present = t.amount.present && !t.Cell(R::CurrencyAmount).empty();
    if (t.inCurrency.present && !ParseUnits(t.Cell(R::CurrencyAmount), m_decimals, t.inCurrency.units)) return 0;
    if (!FindSide(t.Cell(R::Debit), t.debit) || !FindSide(t.Cell(R::Credit), t.credit) || !isQuiet(t)) return 0;
    // In the replay's order: the VAT, the two sides, the two allocations.
    Amount debitSide = t.amount, creditSide = t.amount;
    if (t.vat != 0) {
        const int onCredit = t.vat < 0;
        const int target = onCredit ? m_vatCreditLine : m_vatDebitLine;
        Store(target, onCredit ? CreditSum : DebitSum, onCredit ? -t.vat : t.vat);
        Store(target, CurrencySum, t.vat);
        AddTo(m_difference, t.vat);
        // DoubleEntryFamily::SideAmounts in units; a side of 0 is written as no text.
        Amount& side = (t.vat > 0) == (m_book.VatIncluded() != 0) ? debitSide : creditSide;
        side.units = &side == &debitSide ? t.amount.units - t.vat : t.amount.units + t.vat;
        side.present = side.units != 0;
    }
    PostSide(t, t.debit, DebitSum, debitSide, 1);
    PostSide(t, t.credit, CreditSum, creditSide, -1);
    PostAllocation(t, t.Cell(R::Allocation1), '.');
    PostAllocation(t, t.Cell(R::Allocation2), ',');
    return UpdateRecording(line, t.vat, t.Cell(R::VatAmount), !t.Cell(R::LockDate).empty());
}

int MulticurrencyPostingSums::Write() {
    // The balances in currency start from the openings: each step of the replay stays exact.
    std::int64_t largest = 0;
    for (int line = 0; line < static_cast<int>(m_currencySums.size()); ++line) {
        if (!m_currencySums[line].touched[CurrencySum]) continue;
        std::int64_t opening = 0;
        String text;
        (void)m_accounts->GetCell(line, A::BalanceCurrency, text);
        if (!ParseUnits(text.View(), m_decimals, opening)) return 0;
        largest = std::max(largest, Magnitude(opening));
    }
    if (m_magnitude > kExactBound - largest) return 0;
    constexpr int kColumns[SumColumns] = {A::DebitTrans, A::CreditTrans, A::BalanceCurrency};
    for (int line = 0; line < static_cast<int>(m_currencySums.size()); ++line) {
        const CurrencySums& sums = m_currencySums[line];
        for (const int column : sums.Order()) {
            if (!sums.touched[column]) continue;
            // Stored even when it adds 0, as the replay's last store moved the cell to the end.
            const String amount = sums.sum[column] ? UnitsText(sums.sum[column], m_decimals) : String("0");
            (void)m_accounts->SetCell(line, kColumns[column], amount, SheetCells::kOperationAdd);
        }
    }
    WriteSum(m_totals, 0, ChartColumn::Balance, m_difference);
    if (m_recordings->LineCount() > 0) m_recordings->GetTableData()->SetModified(1);
    return 1;
}

int MulticurrencyWorksheet::PostRecordingsAtOnce(SheetCells* accounts, SheetCells* transactions, SheetCells* totals,
                                                 const std::function<void()>& step) {
    MulticurrencyPostingSums sums(*this, accounts, transactions, totals);
    for (int line = 0; line < transactions->LineCount(); ++line, step())
        if (!sums.Add(line)) return 0;
    return sums.Write();
}
