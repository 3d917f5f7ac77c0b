// The single entry's rebuild added up instead of replayed. Replaying it stores every opening
// balance and every transaction's Amount through the store path, each posting a number read,
// added and written as text, the Difference among them; here the transactions' amounts are read in
// place as whole units of the amount decimals and added into both charts' exact sums (ChartSums)
// and one for the Difference, each written once. The result is the replay's to the byte, with its
// messages in the replay's order; what the replay writes into a transaction is written the same
// way: the VAT amount by the same formula in the present mode, the lock stamps of a line that is
// not locked cleared.
//
// A book holding an amount that is no plain decimal of the amount decimals, or whose columns keep
// other decimals, is left to the replay before anything of the charts, the Difference or a
// message was written.
#include "accounting/base/AmountUnits.h"
#include "accounting/base/ChartSums.h"
#include "accounting/base/FrameProgress.h"
#include "accounting/singleentry/SingleEntryTables.h"
#include "accounting/singleentry/SingleEntryWorksheet.h"
#include "core/table/FieldFormat.h"
#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "resources/strings/StringIds.h"
#include "worksheet/SheetCells.h"

#include <algorithm>

namespace {

using namespace AmountUnits;
using namespace TransactionColumn;

// An amount as the posting hands it on: its units, and whether its text is not empty.
struct Part {
    std::int64_t units = 0;
    int posted = 0;
};

// The cells of a transaction that its posting reads and its rebuild looks at, in one walk over
// the line; they hold until the line changes.
struct TransactionCells {
    std::string_view cell[LockDate + 1];

    explicit TransactionCells(const Line& line) {
        line.Cells().ForEachSegment([this](int tag, const char* content, unsigned length) {
            if (tag >= Amount && tag <= LockDate) cell[tag] = std::string_view(content, length);
        });
    }
};

class TransactionSums {
public:
    TransactionSums(const SingleEntryWorksheet& book, SheetCells* accounts, SheetCells* categories)
        : m_book(book), m_decimals(book.AmountDecimals()), m_included(book.VatIncluded()),
          m_accounts(accounts, m_decimals, SingleChart::Aperture),
          m_categories(categories, m_decimals, SingleChart::Aperture) {}

    // 0 when a chart keeps other decimals or an opening balance is no plain decimal of them.
    int Start() {
        if (!m_accounts.Start() || !m_categories.Start()) return 0;
        m_vatLine = m_accounts.LineOf(m_book.VatAccount().View());
        return 1;
    }
    // 0 when the transaction holds an amount the sums cannot follow. The VAT amount it posts is
    // the one it is given.
    int Add(const TransactionCells& cells, int index, std::int64_t& vat) {
        const std::string_view amountText = cells.cell[Amount];
        std::int64_t amount = 0;
        if (!ParseUnits(amountText, m_decimals, amount)) return 0;
        if (!amountText.empty() && !VatUnits(amount, m_decimals, cells.cell[VatPercent], m_included, vat)) return 0;
        // VatSplit: the typed amount as it stands, what it computes only when not 0.
        const Part typed{amount, !amountText.empty()};
        Part net = typed, gross = typed;
        if (typed.posted && vat != 0) {
            if (m_included) net = {amount - vat, amount != vat};
            else gross = {amount + vat, amount + vat != 0};
        }
        const std::string_view credit = cells.cell[CreditAccount], debit = cells.cell[DebitAccount];
        const Part none;
        if (!credit.empty()) Post(m_accounts, credit, gross, none, index, kStrSingleAccountNotFound, 1);
        if (!debit.empty()) Post(m_accounts, debit, none, gross, index, kStrSingleAccountNotFound, 1);
        const Part netCredit = credit.empty() ? none : net, netDebit = debit.empty() ? none : net;
        const std::string_view category = cells.cell[Category];
        if (!category.empty()) Post(m_categories, category, netCredit, netDebit, index, kStrSingleCategoryNotFound, -1);
        // The VAT goes to the VAT account on the side opposite to the money's.
        if (vat != 0) {
            const Part tax{vat, 1};
            PostTo(m_accounts, m_vatLine, debit.empty() ? none : tax, credit.empty() ? none : tax, index,
                   kStrSingleVatAccountNotFound, m_book.VatAccount().View(), 1);
        }
        const std::string_view ca = cells.cell[CostAllocation];
        if (!ca.empty()) {
            m_caKey.assign(1, '.');
            m_caKey.append(ca);
            Post(m_categories, m_caKey, netCredit, netDebit, index, 0, 0);
        }
        return m_accounts.isExact() && m_categories.isExact() && m_magnitude < kExactBound;
    }
    void Write(SingleEntryWorksheet& book, SheetCells* transactions) {
        m_accounts.Write();
        m_categories.Write();
        m_messages.Post(book, transactions);
    }
    std::int64_t Difference() const { return m_difference; }

private:
    void Post(ChartSums& chart, std::string_view code, Part onCredit, Part onDebit, int index, int message,
              int counted) {
        PostTo(chart, chart.LineOf(code), onCredit, onDebit, index, message, code, counted);
    }
    // The amounts on the credit and the debit side of the line; what is posted to an account
    // counts into the Difference as credit less debit, to a category the other way (counted 0: a
    // CA category). A code that names no line is reported.
    void PostTo(ChartSums& chart, int target, Part onCredit, Part onDebit, int index, int message,
                std::string_view code, int counted) {
        if (target < 0) {
            if (message) m_messages.Keep(index, message, code);
            return;
        }
        if (onCredit.posted) chart.Add(target, ChartSums::CreditCell, onCredit.units);
        if (onDebit.posted) chart.Add(target, ChartSums::DebitCell, onDebit.units);
        const std::int64_t moved = counted * (onCredit.units - onDebit.units);
        m_difference += moved;
        m_magnitude = std::min(m_magnitude + Magnitude(moved), kExactBound);
    }

    const SingleEntryWorksheet& m_book;
    int m_decimals;
    int m_included;
    ChartSums m_accounts;
    ChartSums m_categories;
    int m_vatLine = -1;
    PendingMessages m_messages;
    std::int64_t m_difference = 0;
    std::int64_t m_magnitude = 0;
    std::string m_caKey; // the CA category's code, reused
};

// The VAT amount and lock stamps the replay leaves in the transaction, whose cells were read
// before; 1 when the line changed. The text is the caller's, so that its buffer serves every line.
int WriteTransaction(Line& line, const TransactionCells& cells, std::int64_t vat, int decimals,
                     const FieldFormat& vatFormat, String& text) {
    int changed = 0;
    const int hadVat = !cells.cell[Vat].empty();
    if (line.Protection() != Line::Locked && !cells.cell[LockDate].empty()) {
        line.ClearCell(LockDate);
        line.ClearCell(LockTime);
        changed = 1;
    }
    char buffer[32];
    const std::string_view chars = UnitsChars(vat, decimals, buffer);
    if (chars.empty() && !hadVat) return changed;
    text.Assign(chars.data(), static_cast<unsigned>(chars.size()));
    (void)line.CellOperation(Vat, text, vatFormat, Line::SetOperation);
    return 1;
}

} // namespace

int SingleEntryWorksheet::PostAllAtOnce(SheetCells* accounts, SheetCells* categories, SheetCells* transactions) {
    TableData& journal = *transactions->GetTableData();
    FieldFormat vatFormat;
    if (!journal.GetFieldFormat(Vat, vatFormat) || vatFormat.Decimals() != AmountDecimals()) return 0;
    TransactionSums sums(*this, accounts, categories);
    if (!sums.Start()) return 0;
    LineList& lines = journal.Lines();
    FrameProgress progress(GetMainWindow(), lines.Count());
    int changed = 0;
    String text;
    for (int i = 0; i < lines.Count(); ++i, progress.Step()) {
        Line& line = *lines.At(i);
        const TransactionCells cells(line);
        std::int64_t vat = 0;
        if (!sums.Add(cells, i, vat)) return 0;
        changed |= WriteTransaction(line, cells, vat, AmountDecimals(), vatFormat, text);
    }
    sums.Write(*this, transactions);
    if (lines.Count() > 0) Parameters().SetText(DifferenceField, UnitsText(sums.Difference(), AmountDecimals()));
    if (changed) transactions->SetModified(1);
    return 1;
}
