// The closing recordings of the cost and revenue accounts, the comparison columns against budget
// and previous year, and the lock of the transactions.
#include "accounting/base/AccountingTables.h"
#include "accounting/base/RecalculationProgress.h"
#include "accounting/doubleentry/DoubleEntryFamily.h"
#include "accounting/doubleentry/RecordingJournal.h"
#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "core/text/Calendar.h"
#include "kit/base/StringTable.h"
#include "sheetview/SheetWindow.h"
#include "sheetview/undo/UndoHistory.h"
#include "sheetview/dialogs/ValueDialog.h"
#include "shell/MainWindow.h"
#include "worksheet/SheetCells.h"

#include <cmath>

namespace {

// A cost or revenue account: its class is exactly "3" or "4". A cost allocation account (a code
// with the '.' or ',' marker) takes no part: the input check of Ct Debit and Ct Credit removes
// the marker, so its closing recording would post to another account.
int isClosedAccount(const String& code, const String& accountClass) {
    if (accountClass.View() != "3" && accountClass.View() != "4") return 0;
    return code.isEmpty() || (code.CharAt(0) != '.' && code.CharAt(0) != ',');
}

// The own account's name; 0 for Cancel or an empty name.
int AskOwnAccount(Window* parent, const ClosingTexts& texts, String& own) {
    ValueDialog dialog(parent, String(kit::ResourceString(texts.promptId)));
    dialog.SetHelpId(texts.helpId);
    dialog.Show();
    if (dialog.Result() != 1) return 0;
    own = dialog.Value();
    return own.isEmpty() ? 0 : 1;
}

} // namespace

void DoubleEntryFamily::CloseAccounts(const ClosingTexts& texts) {
    SheetCells* accounts = FindSheetWindow(AccountingTable::Accounts);
    SheetCells* recordings = FindSheetWindow(AccountingTable::Recordings);
    if (!accounts || !recordings) return;
    String own;
    if (!AskOwnAccount(GetMainWindow(), texts, own)) return;
    RecordingJournal journal(*this, recordings);
    const String label(kit::ResourceString(texts.labelId));
    long double sum = 0.0L;
    {
        const RepaintHold holdAccounts(accounts), holdRecordings(recordings);
        const RepaintHold holdTotals(FindSheetWindow(AccountingTable::Totals));
        RecalculationProgress progress(GetMainWindow(), accounts->LineCount());
        for (int line = 0; line < accounts->LineCount(); ++line, progress.Step()) {
            const String balance = CellText(accounts, line, AccountColumn::Balance);
            const long double value = balance.ToReal();
            if (value == 0.0L) continue;
            const String code = CellText(accounts, line, AccountColumn::Account);
            if (!isClosedAccount(code, CellText(accounts, line, AccountColumn::Class))) continue;
            sum += value;
            journal.Add(value > 0 ? String() : code, value > 0 ? code : String(), value > 0 ? balance : AmountText(-value),
                        label, CellText(accounts, line, AccountColumn::Description));
        }
        // The sum as the amounts show it, so that a rounding remainder decides no side.
        const long double result = AmountText(sum).ToReal();
        journal.Add(result > 0 ? own : String(), result > 0 ? String() : own, AmountText(std::fabs(result)), label,
                    String());
    }
    journal.PushUndo(GetMainWindow());
    recordings->Refresh();
    (void)ShowSheetWindow(AccountingTable::Recordings, 0);
}

void DoubleEntryFamily::UpdateMatches() {
    using namespace AccountColumn;
    SheetCells* accounts = FindSheetWindow(AccountingTable::Accounts);
    if (!accounts) return;
    const TableData& table = *accounts->GetTableData();
    FieldFormat budgetFormat(FieldFormat::Amount), previousFormat(FieldFormat::Amount);
    (void)table.GetFieldFormat(BudgetDiff, budgetFormat);
    (void)table.GetFieldFormat(PreviousDiff, previousFormat);
    LineList& lines = accounts->Lines();
    {
        RecalculationProgress progress(GetMainWindow(), lines.Count());
        for (int i = 0; i < lines.Count(); ++i, progress.Step()) {
            Line& line = *lines.At(i);
            (void)line.ClearCell(BudgetDiff);
            (void)line.ClearCell(PreviousDiff);
            String balance, budget, previous;
            line.GetCell(Balance, balance);
            line.GetCell(Budget, budget);
            line.GetCell(Previous, previous);
            if (!balance.isEmpty()) {
                (void)line.CellOperation(BudgetDiff, balance, budgetFormat, Line::SetOperation);
                (void)line.CellOperation(PreviousDiff, balance, previousFormat, Line::SetOperation);
            }
            if (!budget.isEmpty()) (void)line.CellOperation(BudgetDiff, budget, budgetFormat, Line::SubtractOperation);
            if (!previous.isEmpty())
                (void)line.CellOperation(PreviousDiff, previous, previousFormat, Line::SubtractOperation);
        }
    }
    // The new differences are worth the save question.
    accounts->SetModified(1);
    accounts->RepaintCells();
}

void DoubleEntryFamily::LockRecordings() {
    if (SheetCells* recordings = FindSheetWindow(AccountingTable::Recordings))
        (void)LockLines(recordings, RecordingColumn::Date, RecordingColumn::LockDate, RecordingColumn::LockTime);
    (void)ShowSheetWindow(AccountingTable::Recordings, 3);
}
