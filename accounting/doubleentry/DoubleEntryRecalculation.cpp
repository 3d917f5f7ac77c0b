// The full recalculation and the group totals of the double entry family.
#include "accounting/base/AccountingTables.h"
#include "accounting/base/FrameProgress.h"
#include "accounting/doubleentry/DoubleEntryFamily.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "kit/base/StringTable.h"
#include "shell/MainWindow.h"
#include "shell/windows/ProgressWindow.h"
#include "worksheet/SheetCells.h"
#include "worksheet/TotalColumn.h"

#include <array>
#include <memory>

namespace {

// The cells of Accounts that only the postings and the period and comparison commands write.
constexpr int kDerivedAccountColumns[] = {
    AccountColumn::Balance,      AccountColumn::DebitTrans,   AccountColumn::CreditTrans,  AccountColumn::BudgetDiff,
    AccountColumn::PreviousDiff, AccountColumn::PartialStart, AccountColumn::PartialTrans, AccountColumn::PartialEnd,
};

constexpr RecalculationRows kRecalculation = {kDerivedAccountColumns, AccountColumn::Aperture, {}};

// The group totals' columns: Aperture to Partial end.
constexpr int kTotalledColumns[] = {
    AccountColumn::Aperture,     AccountColumn::DebitTrans,   AccountColumn::CreditTrans, AccountColumn::Balance,
    AccountColumn::Budget,       AccountColumn::BudgetDiff,   AccountColumn::Previous,    AccountColumn::PreviousDiff,
    AccountColumn::PartialStart, AccountColumn::PartialTrans, AccountColumn::PartialEnd,
};

// The automatic calculation of the three tables, set for a pass or given back.
struct CalculationFlags {
    int accounts;
    int transactions;
    int totals;
};

// Must be read before ReplayPostings, which switches the flags for each of its passes.
CalculationFlags FlagsOf(SheetCells* accounts, SheetCells* transactions, SheetCells* totals) {
    return {accounts->isAutoCalculate(), transactions->isAutoCalculate(), totals->isAutoCalculate()};
}

void SetFlags(SheetCells* accounts, SheetCells* transactions, SheetCells* totals, const CalculationFlags& flags) {
    accounts->SetAutoCalculate(flags.accounts);
    transactions->SetAutoCalculate(flags.transactions);
    totals->SetAutoCalculate(flags.totals);
}

} // namespace

const RecalculationRows& DoubleEntryFamily::RecalculationPlan() const {
    return kRecalculation;
}

// Rebuilds the derived cells from the openings and recordings by emptying them and storing the
// source cells again, so that the postings fill them anew. The columns have to be empty first,
// because postings add to what a cell already holds.
void DoubleEntryFamily::Recalculate() {
    const RecalculationRows& plan = RecalculationPlan();
    SheetCells* accounts = FindSheetWindow(AccountingTable::Accounts);
    SheetCells* transactions = FindSheetWindow(AccountingTable::Recordings);
    SheetCells* totals = FindSheetWindow(AccountingTable::Totals);
    if (!accounts || !transactions || !totals) return;
    // Each companion table is looked for before anything is cleared, so a missing one leaves
    // messages and balances as they were.
    for (const int tableId : plan.companionTables)
        if (!FindSheetWindow(tableId)) return;
    ClearMessages();
    for (const int tableId : plan.companionTables)
        (void)FindSheetWindow(tableId)->GetTableData()->RefreshKeyIndex(1);
    const CalculationFlags remembered = FlagsOf(accounts, transactions, totals);
    int complete = 0;
    {
        const RepaintHold holdAccounts(accounts), holdTransactions(transactions), holdTotals(totals);
        for (const int column : plan.derivedColumns)
            (void)accounts->Lines().ClearColumn(column);
        (void)totals->Lines().ClearColumn(ChartColumn::Balance);
        (void)accounts->GetTableData()->RefreshKeyIndex(1);
        (void)totals->GetTableData()->RefreshKeyIndex(1);
        complete = ReplayPostings(accounts, transactions, totals, Messages().recalculation, plan.openingColumn);
        // ReplayPostings can return early with the flags of an unfinished pass, so they are given
        // back here whether it completed or not.
        SetFlags(accounts, transactions, totals, remembered);
        // Group totals of a broken-off replay would add up partial balances, so they are left out.
        if (complete) ComputeAccountTotals();
    }
    // The repaint comes after the block, when the repaint holds have ended.
    for (SheetCells* window : {transactions, totals, accounts})
        window->RepaintCells();
}

// Three passes, told apart by which tables calculate. Openings are posted first; then the
// recordings are added up while Accounts and Totals stand still; last, the debit and credit sums
// of each account are stored once to carry them on. An account with 1000 recordings thus passes
// its sums to Balance in one step instead of 1000. The first cell that cannot be stored ends the
// replay with a message and 0.
int DoubleEntryFamily::ReplayPostings(SheetCells* accounts, SheetCells* transactions, SheetCells* totals,
                                      const RecalculationMessages& messages, int openingColumn) {
    FrameProgress progress(GetMainWindow(), transactions->LineCount() + 2 * accounts->LineCount());
    SetFlags(accounts, transactions, totals, {1, 0, 1});
    for (int line = 0; line < accounts->LineCount(); ++line, progress.Step())
        if (!CellStored(accounts, line, openingColumn)) {
            AddMessage(accounts, messages.suspended, CellPos(line, -1));
            return 0;
        }
    // Accounts must not calculate here: the last pass carries the sums into Balance, and amounts
    // carried on already during this pass would count twice.
    SetFlags(accounts, transactions, totals, {0, 1, 0});
    const int added = PostRecordingsAtOnce(accounts, transactions, totals, [&progress] { progress.Step(); });
    // A nonzero result from PostRecordingsAtOnce means the recordings are already in, and the loop
    // is skipped entirely.
    for (int line = 0; !added && line < transactions->LineCount(); ++line, progress.Step())
        if (!CellStored(transactions, line, RecordingColumn::Amount)) {
            AddMessage(transactions, messages.suspended, CellPos(line, -1));
            return 0;
        }
    SetFlags(accounts, transactions, totals, {1, 1, 1});
    for (int line = 0; line < accounts->LineCount(); ++line, progress.Step())
        if (!CellStored(accounts, line, AccountColumn::DebitTrans) ||
            !CellStored(accounts, line, AccountColumn::CreditTrans)) {
            AddMessage(accounts, messages.accountNotFound, CellPos(line, -1));
            return 0;
        }
    return 1;
}

// Returning 0 tells ReplayPostings that nothing was added. An implementation that adds the
// recordings must add all of them and return nonzero, or none and return 0; otherwise some are
// booked twice or lost.
int DoubleEntryFamily::PostRecordingsAtOnce(SheetCells*, SheetCells*, SheetCells*, const std::function<void()>&) {
    return 0;
}

void DoubleEntryFamily::ComputeAccountTotals() {
    TotalAccountGroups(kTotalledColumns);
}

void DoubleEntryFamily::TotalAccountGroups(std::span<const int> columnIds) {
    SheetCells* accounts = FindSheetWindow(AccountingTable::Accounts);
    if (!accounts) return;
    TotalColumns columns{};
    // The array has a fixed size: ids beyond it are not totalled, and places without an id stay
    // zero.
    for (std::size_t i = 0; i < columnIds.size() && i < columns.size(); ++i)
        columns[i] = {columnIds[i], AmountDecimals()};
    const RepaintHold hold(accounts);
    ComputeGroupTotals(accounts, AccountColumn::TotalGroup, AccountColumn::Group, columns);
}

void DoubleEntryFamily::SearchDifference() {
    const DifferenceMessages& messages = Messages().difference;
    SheetCells* accounts = FindSheetWindow(AccountingTable::Accounts);
    SheetCells* transactions = FindSheetWindow(AccountingTable::Recordings);
    if (!accounts || !transactions) return;
    ClearMessages();
    long double sum = 0.0L;
    int candidate = -1;
    {
        FrameProgress progress(GetMainWindow(), transactions->LineCount());
        for (int line = 0; line < transactions->LineCount(); ++line, progress.Step()) {
            const RecordingSplit split = SplitRecording(transactions, line);
            // An empty debit or credit code books nothing; an empty VAT account is not found.
            const auto book = [&](const String& code, const String& amount, int sign, int message) {
                if (code.isEmpty() && message != messages.vatAccountNotFound) return;
                // An amount whose account is not found is left out of the sum, so its recording
                // becomes one-sided and shows up as a difference.
                if (accounts->FindLineByKey(code) >= 0) sum += sign * amount.ToReal();
                else AddMessage(transactions, code, message, CellPos(line, -1));
            };
            if (!split.vat.isEmpty()) book(split.vatAccount, split.vat, 1, messages.vatAccountNotFound);
            book(split.debitAccount, split.debitAmount, 1, messages.accountNotFound);
            book(split.creditAccount, split.creditAmount, -1, messages.accountNotFound);
            // Going through the amount text drops tiny remainders of the floating-point sum, which
            // would otherwise defeat the comparisons with zero below.
            sum = AmountText(sum).ToReal();
            if (candidate < 0 && sum != 0.0L) candidate = line;
            else if (candidate >= 0 && sum == 0.0L) candidate = -1;
        }
    }
    if (candidate < 0) {
        AddMessage(transactions, messages.notFound, CellPos(-1, -1));
        return;
    }
    AddMessage(transactions, messages.found, CellPos(candidate, -1));
    (void)transactions->GoToCell(candidate, transactions->CursorPos().GetColumn());
}

void DoubleEntryFamily::SearchDuplicateAccounts() {
    SheetCells* accounts = FindSheetWindow(AccountingTable::Accounts);
    if (!accounts) return;
    (void)accounts->GetTableData()->RefreshKeyIndex(1);
    ClearMessages();
    const String text(kit::ResourceString(Messages().duplicateAccount));
    int first = -1;
    {
        FrameProgress progress(GetMainWindow(), accounts->LineCount());
        for (int line = 0; line < accounts->LineCount(); ++line, progress.Step()) {
            String code;
            (void)accounts->GetCell(line, AccountColumn::Account, code);
            // Lines without a code are no duplicates of one another.
            if (code.isEmpty() || accounts->FindLineByKey(code) == line) continue;
            String message(code);
            message += text;
            AddMessage(accounts, message, CellPos(line, -1));
            if (first < 0) first = line;
        }
    }
    // The cursor goes to the first line reported and keeps its column; without duplicates it stays
    // where it is.
    if (first >= 0) (void)accounts->GoToCell(first, accounts->CursorPos().GetColumn());
}
