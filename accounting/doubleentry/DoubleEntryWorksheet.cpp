/*
 * Sets up the tables, views, menus, windows and dialog of the double entry book, and posts its
 * journal to the accounts and to the debit-credit difference in the totals. Posting has two
 * routes. PostRecording handles one changed cell: it posts amounts or takes them back according to
 * add, straight in the open windows. PostRecordingsAtOnce runs the whole journal through a
 * PostingAccumulator, which sums in memory and writes at the end. Both have to reach the same
 * balances, so a change to the rules of one, such as the VAT split or the codes that are skipped,
 * belongs in the other too.
 */
#include "accounting/doubleentry/DoubleEntryWorksheet.h"

#include "accounting/base/AccountingTables.h"
#include "accounting/doubleentry/DoubleEntryDataDialog.h"
#include "accounting/doubleentry/PostingAccumulator.h"
#include "accounting/base/TableWindows.h"
#include "kit/gui/Icon.h"
#include "resources/menus/CommandIds.h"
#include "resources/help/HelpIds.h"
#include "resources/images/ImageIds.h"
#include "resources/strings/StringIds.h"
#include "sheetview/SheetWindow.h"
#include "shell/MainWindow.h"
#include "worksheet/SheetCells.h"

namespace {

using F = DoubleEntryFamily;

constexpr ParameterRow kParameters[] = {
    {1, F::ReportFile1Field, ParameterText, 0},
    {2, F::ReportFile2Field, ParameterText, 0},
    {10, F::VatDebitAccountField, ParameterText, 1},
    {11, F::VatCreditAccountField, ParameterText, 1},
    {12, F::VatIncludedField, ParameterFlag, 1},
};

// Accounts, Recordings and Totals are the three tables that posting works on, and they carry
// TableRequired and TableInModified. The account form and the report have flags 0, so a book loads
// without them and they do not count towards its modified state.
constexpr TableRole kTables[] = {
    {AccountingTable::Accounts, 1, TableRequired | TableInModified, AccountingWorksheet::kWholeLine},
    {AccountingTable::Recordings, 2, TableRequired | TableInModified | TableFocus, RecordingColumn::Amount,
     AccountingTable::AccountForm},
    {AccountingTable::Totals, 3, TableRequired | TableInModified},
    {AccountingTable::AccountForm, 4, 0},
    {AccountingTable::Report, 5, 0},
};

// Lines 0 and 1 are the two checks that must stay 0; then the class totals and their results.
constexpr TotalsLine kTotalsLines[] = {
    {0, kStrDebitCreditDifference, 0, 0, 0},
    {0, kStrInitialBalancesDifference, 0, 0, 0},
    {kStrClassCreditsCode, kStrClassCreditsText, kStrIncomeCode, 1, 1},
    {kStrClassLiabilitiesCode, kStrClassLiabilitiesText, kStrIncomeCode, 1, 1},
    {kStrIncomeCode, kStrIncomeText, kStrDifferenceCode, 1, 1},
    {kStrClassCostsCode, kStrClassCostsText, kStrLossCode, 1, 1},
    {kStrClassReceiptsCode, kStrClassReceiptsText, kStrLossCode, 1, 1},
    {kStrLossCode, kStrLossText, kStrDifferenceCode, 1, 1},
    {kStrDifferenceCode, kStrDifferenceText, 0, 1, 1},
    {kStrClassGroup5Code, kStrClassGroup5Text, 0, 1, 1},
    {kStrClassGroup6Code, kStrClassGroup6Text, 0, 1, 1},
};

using namespace AccountColumn;

// Used three times: by the Accounts window and in two places of kTexts. A row changed here changes
// all of them.
const ViewRow kAccountViews[] = {
    {2, kStrRecordingViewName, {Budget, Previous}, {DebitTrans, CreditTrans}},
    {3, kStrBudgetViewName, {}, {BudgetDiff}},
    {4, kStrPreviousViewName, {Budget}, {Previous, PreviousDiff}},
    {5, kStrPeriodViewName, {Budget, Previous}, {PartialStart, PartialTrans, PartialEnd}},
};

const ViewRow kRecordingViews[] = {
    {4, kStrVatViewName, {RecordingColumn::Allocation1, RecordingColumn::Allocation2},
     {RecordingColumn::VatCode, RecordingColumn::VatPercent, RecordingColumn::VatAmount}},
    {2, kStrExpiringViewName, {RecordingColumn::Allocation1, RecordingColumn::Allocation2},
     {RecordingColumn::DocDate, RecordingColumn::ExpiringDate, RecordingColumn::PaymentDate}},
    {3, kStrLockViewName, {RecordingColumn::Allocation1, RecordingColumn::Allocation2},
     {RecordingColumn::LockDate, RecordingColumn::LockTime}},
};

const FamilyTexts kTexts = {
    kStrDoubleEntryTitle,
    kStrAccountsTitle,
    kStrRecordingsTitle,
    kStrTotalsTitle,
    kStrAccountFormTitle,
    {kStrTotalsGroup, kStrTotalsDescription, kStrTotalsTotalGroup, kStrTotalsBalance, kStrTotalsTotalOnly,
     kStrTotalsHoldLine},
    kTotalsLines,
    kAccountViews,
    kRecordingViews,
    kAccountViews,
    {ReportChartGroup(), ReportChartType(), ReportChartVersion()},
};

} // namespace

DoubleEntryWorksheet::DoubleEntryWorksheet(MainWindow* owner)
    : DoubleEntryFamily(owner, kTexts, TableList(kTables), kParameters) {
    SetGroup(DoubleEntryGroup());
    SetType(DoubleEntryType());
    SetVersion(DoubleEntryVersion());
    SetHelpId(kHelpDoubleEntry);
    SetIcon(std::make_unique<Icon>(ResID(kIconDoubleEntry)));
}

// The account code is the key column because posting finds an account's line by its code.
std::unique_ptr<SheetWindow> DoubleEntryWorksheet::CreateAccountsWindow() {
    return MakeTableWindow(*this, AccountingTable::Accounts, kStrAccountsTitle, AccountsColumns(AmountDecimals()),
                           kAccountViews, AccountColumn::Account);
}

// The 0 in the key's place leaves the journal without a key, so recordings are addressed by line
// number.
std::unique_ptr<SheetWindow> DoubleEntryWorksheet::CreateRecordingsWindow() {
    std::unique_ptr<SheetWindow> window = MakeTableWindow(
        *this, AccountingTable::Recordings, kStrRecordingsTitle, RecordingsColumns(AmountDecimals()), kRecordingViews, 0);
    window->SetShowsInfoPanel(1);
    return window;
}

std::unique_ptr<SheetWindow> DoubleEntryWorksheet::CreateTotalsWindow() {
    return MakeTotalsWindow();
}

std::unique_ptr<AccountingDataDialog> DoubleEntryWorksheet::CreateDataDialog() {
    return std::make_unique<DoubleEntryDataDialog>(GetMainWindow());
}

int DoubleEntryWorksheet::CellAction(SheetCells* window, int line, int columnId, String& text) {
    if (!window || window->TableId() != AccountingTable::Recordings || columnId != RecordingColumn::Doc) return 0;
    return CopyExampleLines(window, line, text, RecordingColumn::Doc, RecordingColumn::Date);
}

// ---- posting ------------------------------------------------------------------------------

namespace {

constexpr AccountMessages kAccountMessages = {kStrAccountWithGroupTotal, kStrClassWithGroupTotal};
// A '.' or ',' in front of a code marks a cost allocation account, and posting skips a debit or
// credit code that begins with '('. Taking these marks off typed codes keeps ordinary accounts,
// allocations and skipped codes apart.
constexpr InputRow kInputRows[] = {
    {AccountingTable::Recordings, RecordingColumn::Debit, ".,"},
    {AccountingTable::Recordings, RecordingColumn::Credit, ".,"},
    {AccountingTable::Accounts, AccountColumn::Account, "("},
};
constexpr ApplicationMenu kMenus[] = {{kMenuDoubleEntry1, kStrDoubleEntryMenu1}, {kMenuDoubleEntry2, kStrDoubleEntryMenu2}};

} // namespace

void DoubleEntryWorksheet::PostAccounts(SheetCells* accounts, int add, int line, int columnId) {
    PostAccountLine(accounts, add, line, columnId, kAccountMessages);
}

std::span<const InputRow> DoubleEntryWorksheet::InputRows() const {
    return kInputRows;
}

void DoubleEntryWorksheet::FilterAccountForm(int columnId, const String& value) {
    FilterForm(kAccountFormKind, columnId, value);
}

std::span<const ApplicationMenu> DoubleEntryWorksheet::ApplicationMenus() const {
    return kMenus;
}

// With add 1 the recording is posted, with add 0 the same path runs with the signs turned. Taking
// back works from the cells as they stand, so it has to happen while they still hold the values
// that were posted. Passing Amount as the column posts everything: the VAT, both sides and both
// allocations.
void DoubleEntryWorksheet::PostRecording(SheetCells* recordings, int add, int line, int columnId) {
    using namespace RecordingColumn;
    // A stamp being stored must not reach ClearLockStamps below, which would remove it again.
    if (columnId == LockDate || columnId == LockTime) return;
    SheetCells* accounts = FindSheetWindow(AccountingTable::Accounts);
    SheetCells* totals = FindSheetWindow(AccountingTable::Totals);
    if (!accounts || !totals) return;
    // This comes before the range test, so a change in a column that moves no money still clears
    // the lock.
    ClearLockStamps(recordings, line, LockDate, LockTime);
    // The test needs the ids of Debit, Credit, Amount, both allocations and VatPercent to lie
    // between these two bounds. Renumbering the columns could silently stop some of them from
    // posting.
    if (columnId < Debit || columnId > VatPercent) return;
    String amount;
    (void)recordings->GetCell(line, Amount, amount);
    // The VAT is computed only when posting. Taking back uses the stored VAT, which is the one the
    // accounts received, even if the percentage or the VAT included setting has changed since. It
    // is stored before SplitRecording, which works from the recording's line.
    if (add && (columnId == Amount || columnId == VatPercent)) {
        String percent;
        (void)recordings->GetCell(line, VatPercent, percent);
        (void)recordings->SetCell(line, RecordingColumn::VatAmount, VatAmount(amount, percent, VatIncluded()),
                                  SheetCells::kOperationSet);
    }
    const RecordingSplit split = SplitRecording(recordings, line);
    const auto post = [&](const String& code, int column, const String& value, int sign, int message) {
        const int target = FindRecordingAccount(accounts, recordings, line, code, add, message);
        if (target < 0) return 0;
        AddTo(accounts, target, column, value, add == sign);
        return 1;
    };
    // No column is tested here: when only Ct Debit changes, the VAT is taken back with add 0 and
    // posted again with add 1, which cancels out. For a VAT of -10 on the credit side and add 1,
    // the -10 is subtracted, so CreditTrans rises by 10 and the difference falls by 10.
    if (!split.vat.isEmpty()) {
        // A negative VAT subtracted from the credit raises it; the difference takes it with its sign.
        if (post(split.vatAccount, split.vatOnCredit ? AccountColumn::CreditTrans : AccountColumn::DebitTrans,
                 split.vat, split.vatOnCredit ? 0 : 1, kStrVatAccountNotFound))
            AddToDifference(totals, split.vat, add);
    }
    // A change of Ct Credit or of an allocation leaves this side as posted. VatPercent counts
    // because the VAT can alter the side's amount.
    if ((columnId == Debit || columnId == Amount || columnId == VatPercent) &&
        NamesAccount(split.debitAccount)) {
        if (post(split.debitAccount, AccountColumn::DebitTrans, split.debitAmount, 1, kStrAccountNotFound))
            AddToDifference(totals, split.debitAmount, add);
    }
    // The credit enters the difference with the opposite sign of the debit, so a complete
    // recording adds up to 0 there.
    if ((columnId == Credit || columnId == Amount || columnId == VatPercent) &&
        NamesAccount(split.creditAccount)) {
        if (post(split.creditAccount, AccountColumn::CreditTrans, split.creditAmount, 1, kStrAccountNotFound))
            AddToDifference(totals, split.creditAmount, !add);
    }
    const struct {
        int column;
        char marker;
    } allocations[] = {{Allocation1, '.'}, {Allocation2, ','}};
    // Allocations take the recording's whole amount, not a side reduced or raised by the VAT, so
    // VatPercent does not touch them. They also stay out of the difference, having no counterpart
    // that would balance them.
    for (const auto& allocation : allocations) {
        if (columnId != Amount && columnId != allocation.column) continue;
        String code;
        int credited = 0;
        const int target = FindAllocation(accounts, recordings, line, allocation.column, allocation.marker, code,
                                          credited);
        if (target >= 0) AddTo(accounts, target, credited ? AccountColumn::CreditTrans : AccountColumn::DebitTrans,
                               amount, add);
    }
}

// A 0 means the sums could not be kept exactly or a VAT could not be stored. The accounts and
// totals are then unchanged, because sums reach them only in Write, but lines already added may
// have a new VAT amount and cleared lock stamps.
int DoubleEntryWorksheet::PostRecordingsAtOnce(SheetCells* accounts, SheetCells* recordings, SheetCells* totals,
                                               const std::function<void()>& step) {
    PostingAccumulator sums(*this, accounts, recordings, totals, {kStrAccountNotFound, kStrVatAccountNotFound});
    for (int line = 0; line < recordings->LineCount(); ++line, step())
        if (!sums.Add(line)) return 0;
    return sums.Write();
}
