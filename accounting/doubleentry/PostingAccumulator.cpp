/*
 * Posts a whole journal by summing in integer units, so that each account is written once and not
 * once per recording. Add parses a recording, splits off its VAT, adds the parts to the sums of
 * the accounts concerned and refreshes the recording's VAT cell. Write then puts the sums into the
 * accounts and the totals and hands over the messages collected on the way. A 0 from either means
 * the result is not to be used. The account lines must keep their places from construction until
 * Write, because sums and cached codes refer to them by line number.
 */
#include "accounting/doubleentry/PostingAccumulator.h"

#include "accounting/base/AccountingTables.h"
#include "accounting/base/AmountUnits.h"
#include "accounting/doubleentry/DoubleEntryFamily.h"
#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "core/text/TaggedText.h"
#include "worksheet/SheetCells.h"

#include <algorithm>
#include <utility>

namespace {

namespace R = RecordingColumn;

using namespace AmountUnits;

} // namespace

PostingAccumulator::PostingAccumulator(DoubleEntryFamily& book, SheetCells* accounts, SheetCells* recordings,
                                       SheetCells* totals, const RecordingMessages& messages)
    : m_book(book), m_accounts(accounts), m_recordings(recordings), m_totals(totals), m_messages(messages),
      m_decimals(book.AmountDecimals()), m_sums(accounts->LineCount()) {
    m_vatDebitLine = AccountLine(book.VatDebitAccount().View());
    m_vatCreditLine = AccountLine(book.VatCreditAccount().View());
}

// Looks a code up in an open-addressing hash table and asks the Accounts window only the first
// time. A code without an account is cached as well, with its negative line, so repeated misses
// stay cheap.
int PostingAccumulator::AccountLine(std::string_view code) {
    if (code.empty()) return -1;
    // FNV-1a: codes are a few bytes long.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : code)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    // The table is kept at most half full, so a probe always meets a free slot and ends. With 64
    // slots the next lookup after 32 stored codes doubles it. Growing also has to come before the
    // mask, as the table starts empty.
    if (2 * (m_codeCount + 1) > m_codes.size()) GrowCodes();
    const std::size_t mask = m_codes.size() - 1;
    std::size_t i = hash & mask;
    for (; m_codes[i].used; i = (i + 1) & mask)
        if (m_codes[i].hash == hash && m_codes[i].code == code) return m_codes[i].line;
    String key;
    key.Assign(code.data(), static_cast<unsigned>(code.size()));
    m_codes[i] = {hash, std::string(code), m_accounts->FindLineByKey(key), 1};
    ++m_codeCount;
    return m_codes[i].line;
}

void PostingAccumulator::GrowCodes() {
    // Sizes run 64, 128, 256 and so on. They must stay powers of two, since hash & mask replaces a
    // division.
    std::vector<CodeSlot> old(std::max<std::size_t>(64, 2 * m_codes.size()));
    old.swap(m_codes);
    const std::size_t mask = m_codes.size() - 1;
    for (CodeSlot& slot : old) {
        if (!slot.used) continue;
        // The stored hash gives the new place. The codes are distinct, so finding a free slot is
        // enough.
        std::size_t i = slot.hash & mask;
        while (m_codes[i].used)
            i = (i + 1) & mask;
        m_codes[i] = std::move(slot);
    }
}

// A missing account is queued and not reported at once, so a run that ends with 0 has issued no
// message.
int PostingAccumulator::PostedLine(std::string_view code, int line, int message) {
    const int target = AccountLine(code);
    if (target < 0 && message) {
        String text;
        text.Assign(code.data(), static_cast<unsigned>(code.size()));
        m_pending.push_back({line, message, text});
    }
    return target;
}

void PostingAccumulator::AddTo(int account, Side side, std::int64_t units) {
    if (units == 0) return;
    AddTo(m_sums[account].sum[side], units);
    // Keeps the order in which the two sides were last added to, which Write follows when it
    // stores them.
    m_sums[account].touched[side] = ++m_adds;
}

void PostingAccumulator::AddTo(std::int64_t& sum, std::int64_t units) {
    sum += units;
    // The absolute values are added up, not the signed ones: +5 and -5 give a sum of 0 but a
    // magnitude of 10. This bounds every intermediate sum as well as the final ones.
    m_magnitude += Magnitude(units);
    // Holding the value just above the bound stops it from growing on over a long journal, and
    // Write still sees that the bound was passed.
    if (m_magnitude > kExactBound) m_magnitude = kExactBound + 1;
}

// The VAT the replay computes when the Amount is posted (AccountingWorksheet::VatAmount).
int PostingAccumulator::VatOf(std::int64_t amount, std::string_view percent, std::int64_t& vat) const {
    return VatUnits(amount, m_decimals, percent, m_book.VatIncluded(), vat);
}

// With marker '.', the code "-120" credits account ".120" and "120" debits it. An unknown account
// is passed over without a message, as in PostRecording.
void PostingAccumulator::AddAllocation(std::string_view code, char marker, std::int64_t amount) {
    if (code.empty()) return;
    // The account code of the allocation, as DoubleEntryFamily::MarkCode makes it.
    const int credited = code[0] == '-';
    m_marked.assign(1, marker);
    m_marked.append(credited ? code.substr(1) : code);
    const int target = AccountLine(m_marked);
    if (target < 0) return;
    AddTo(target, credited ? CreditSide : DebitSide, amount);
}

// The VAT, the debit and the credit side of a recording, as PostRecording posts them.
void PostingAccumulator::AddSides(int line, std::string_view debit, std::string_view credit, std::int64_t amount,
                                  std::int64_t vat) {
    std::int64_t debitAmount = amount, creditAmount = amount;
    if (vat != 0) {
        // DoubleEntryFamily::SideAmounts in units.
        const int included = m_book.VatIncluded();
        // Each case keeps the recording balanced. Amount 110 with 10 VAT included gives debit 100,
        // VAT 10 and credit 110; amount 100 with 10 VAT on top gives debit 100, VAT 10 and credit
        // 110. With a VAT of -10 the debit is 110, the credit 100, and the VAT account is credited
        // with 10.
        if (vat >= 0 && included) debitAmount = amount - vat;
        else if (vat >= 0) creditAmount = amount + vat;
        else if (included) creditAmount = amount + vat;
        else debitAmount = amount - vat;
        const int onCredit = vat < 0;
        const String& code = onCredit ? m_book.VatCreditAccount() : m_book.VatDebitAccount();
        const int target = PostedLine(code.View(), line, m_messages.vatAccountNotFound);
        if (target >= 0) {
            AddTo(target, onCredit ? CreditSide : DebitSide, onCredit ? -vat : vat);
            AddTo(m_difference, vat);
        }
    }
    if (!debit.empty() && debit[0] != '(') {
        const int target = PostedLine(debit, line, m_messages.accountNotFound);
        if (target >= 0) {
            AddTo(target, DebitSide, debitAmount);
            AddTo(m_difference, debitAmount);
        }
    }
    if (!credit.empty() && credit[0] != '(') {
        const int target = PostedLine(credit, line, m_messages.accountNotFound);
        if (target >= 0) {
            AddTo(target, CreditSide, creditAmount);
            AddTo(m_difference, -creditAmount);
        }
    }
}

int PostingAccumulator::Add(int line) {
    TableData& table = *m_recordings->GetTableData();
    const Line* recording = std::as_const(table).Lines().At(line);
    // A line that is not there counts as done, not as a failure.
    if (!recording) return 1;
    // The cells the posting reads, in one walk over the line's cells.
    std::string_view cells[R::LockDate + 1];
    recording->Cells().ForEachSegment([&cells](int tag, const char* content, unsigned length) {
        // The array is indexed by column id and ends at LockDate, so the test also guards its
        // bounds. Absent cells stay empty views.
        if (tag >= R::Debit && tag <= R::LockDate) cells[tag] = std::string_view(content, length);
    });
    const std::string_view debit = cells[R::Debit], credit = cells[R::Credit], amountText = cells[R::Amount];
    const std::string_view allocation1 = cells[R::Allocation1], allocation2 = cells[R::Allocation2];
    const std::string_view percent = cells[R::VatPercent], storedVat = cells[R::VatAmount];
    const int stamped = !cells[R::LockDate].empty();
    std::int64_t amount = 0, vat = 0;
    // Both values are settled before anything is added, so a refused recording leaves no part of
    // itself in the sums.
    if (!ParseUnits(amountText, m_decimals, amount) || !VatOf(amount, percent, vat)) return 0;
    AddSides(line, debit, credit, amount, vat);
    AddAllocation(allocation1, '.', amount);
    AddAllocation(allocation2, ',', amount);
    return UpdateRecording(line, vat, storedVat, stamped);
}

// Once the views of the recording's cells are done with.
int PostingAccumulator::UpdateRecording(int line, std::int64_t vat, std::string_view storedVat, int stamped) {
    char buffer[32];
    const std::string_view vatText = UnitsChars(vat, m_decimals, buffer);
    // Compared before the stamps are cleared, because storedVat still points into the line's
    // cells.
    const int vatChanged = storedVat != vatText;
    if (stamped) AccountingWorksheet::ClearLockStamps(m_recordings, line, R::LockDate, R::LockTime);
    if (!vatChanged) return 1;
    // The lines are taken for the store; the Recordings have no key index to go stale.
    TableData& table = *m_recordings->GetTableData();
    String value;
    if (!vatText.empty()) value.Assign(vatText.data(), static_cast<unsigned>(vatText.size()));
    return table.SetCell(*table.Lines().At(line), R::VatAmount, value, Line::SetOperation);
}

// The sum is added to what the cell already holds, so the posted columns must be at their starting
// values beforehand, and a second Write would count everything twice.
void PostingAccumulator::WriteSum(SheetCells* window, int line, int columnId, std::int64_t units) {
    if (units == 0) return;
    (void)window->SetCell(line, columnId, UnitsText(units, m_decimals), SheetCells::kOperationAdd);
}

int PostingAccumulator::Write() {
    // Tested before the first store, so the accounts and totals get all the sums or none.
    if (m_magnitude > kExactBound) return 0;
    const int columns[] = {AccountColumn::DebitTrans, AccountColumn::CreditTrans};
    for (int line = 0; line < static_cast<int>(m_sums.size()); ++line) {
        const AccountSums& sums = m_sums[line];
        for (const int side : sums.Order())
            WriteSum(m_accounts, line, columns[side], sums.sum[side]);
    }
    WriteSum(m_totals, 0, ChartColumn::Balance, m_difference);
    for (const Pending& pending : m_pending)
        m_book.AddMessage(m_recordings, pending.code, pending.textId, CellPos(pending.line, -1));
    // UpdateRecording stores the VAT through the table data and not through the window, so the
    // table is marked as modified here, once for all lines.
    if (m_recordings->LineCount() > 0) m_recordings->GetTableData()->SetModified(1);
    return 1;
}
