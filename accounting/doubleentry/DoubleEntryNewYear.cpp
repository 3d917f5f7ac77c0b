// The turn of the year: the accounting carried into the next year in place, and the opening
// balances taken from another year's file.
//
// The new year deletes the transactions in one step and rewrites the accounts without hooks;
// the recalculation then rebuilds what the hooks keep. Its undo history goes first: an undo of
// an older command would bring back lines of the old year and post them into the new one.
#include "accounting/base/AccountingTables.h"
#include "accounting/base/RecalculationProgress.h"
#include "accounting/doubleentry/DoubleEntryFamily.h"
#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "sheetview/undo/UndoHistory.h"
#include "shell/MainWindow.h"
#include "worksheet/SheetCells.h"

#include <string_view>
#include <vector>

namespace {

// The columns of an account that the new year empties: the movements and the Balance.
constexpr int kYearColumns[] = {AccountColumn::DebitTrans, AccountColumn::CreditTrans, AccountColumn::Balance};

// A cost or revenue account whose Balance is empty.
int isClosedAccount(const Line& line) {
    const std::string_view accountClass = line.CellView(AccountColumn::Class);
    return (accountClass == "3" || accountClass == "4") && line.CellView(AccountColumn::Balance).empty();
}

// Carries the texts of the rows within each account line, each through its target's format.
void CarryAccounts(SheetCells* accounts, std::span<const CarryRow> carried, RecalculationProgress& progress) {
    const TableData& table = *accounts->GetTableData();
    std::vector<FieldFormat> formats(carried.size(), FieldFormat(FieldFormat::Amount));
    for (std::size_t i = 0; i < carried.size(); ++i)
        (void)table.GetFieldFormat(carried[i].to, formats[i]);
    std::vector<String> texts(carried.size());
    LineList& lines = accounts->Lines();
    for (int index = 0; index < lines.Count(); ++index, progress.Step()) {
        Line& line = *lines.At(index);
        const int closed = isClosedAccount(line);
        for (std::size_t i = 0; i < carried.size(); ++i) {
            texts[i] = String();
            if (!closed || !carried[i].emptyWhenClosed) line.GetCell(carried[i].from, texts[i]);
        }
        for (const int column : kYearColumns)
            (void)line.ClearCell(column);
        for (std::size_t i = 0; i < carried.size(); ++i)
            (void)line.CellOperation(carried[i].to, texts[i], formats[i], Line::SetOperation);
    }
}

} // namespace

void DoubleEntryFamily::CarryIntoNewYear(std::span<const CarryRow> carried) {
    SheetCells* accounts = FindSheetWindow(AccountingTable::Accounts);
    SheetCells* transactions = FindSheetWindow(AccountingTable::Recordings);
    if (!accounts || !transactions) return;
    if (GetMainWindow()) GetMainWindow()->GetUndoHistory().Clear();
    {
        RecalculationProgress progress(GetMainWindow(), accounts->LineCount() + 1);
        transactions->DeleteAllLines();
        progress.Step();
        CarryAccounts(accounts, carried, progress);
    }
    // The account form and the selections hold copies of the old year's transactions.
    DeleteSheetWindow(AccountingTable::AccountForm);
    DeleteSheetWindow(kSelectionsTableId);
    // The new year is a new, unsaved worksheet: it takes a default name, as a new one does, so
    // that saving asks for its file.
    SetFileName(GetMainWindow() ? GetMainWindow()->DefaultFileName() : String());
    // The old year's file stays the old year's: another command may read it while this one is open.
    if (GetMainWindow()) GetMainWindow()->ReleaseWorksheetFile(this);
    transactions->Refresh();
    accounts->SetModified(1);
    Rebuild();
}

void DoubleEntryFamily::TakeOpeningBalances(const OpeningRow& row) {
    Worksheet* other = ChooseUnionPartner();
    if (!other) return;
    SheetCells* accounts = FindSheetWindow(AccountingTable::Accounts);
    SheetCells* source = other->FindSheetWindow(AccountingTable::Accounts);
    if (accounts && source) {
        const RepaintHold hold(accounts);
        RecalculationProgress progress(GetMainWindow(), accounts->LineCount() + source->LineCount());
        for (int line = 0; line < accounts->LineCount(); ++line, progress.Step())
            (void)accounts->SetCell(line, row.openingColumn, String(), SheetCells::kOperationSet);
        for (int line = 0; line < source->LineCount(); ++line, progress.Step()) {
            const String balance = CellText(source, line, row.balanceColumn);
            const String accountClass = CellText(source, line, AccountColumn::Class);
            if (balance.isEmpty() || (accountClass.View() != "1" && accountClass.View() != "2")) continue;
            const String code = CellText(source, line, AccountColumn::Account);
            const int target = accounts->FindLineByKey(code);
            if (target >= 0)
                (void)accounts->SetCell(target, row.openingColumn, balance, SheetCells::kOperationSet);
            else
                AddMessage(accounts, code, row.missingMessage, CellPos(-1, -1));
        }
    }
    if (GetMainWindow()) GetMainWindow()->CloseWorksheet(other);
    (void)ShowSheetWindow(AccountingTable::Accounts, 0);
}
