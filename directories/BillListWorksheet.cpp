/*
 * Describes the bill listing through constant tables and adds one command of its own, the
 * selection of unpaid bills. MenuCommand routes that command to SelectUnpaidBills, which reads the
 * main table, copies the lines that isUnpaid accepts into the selections table, then sorts and
 * shows them. The main table is only read, and each copy remembers the index of the line it came
 * from. The columns, views and defaults are passed to the shared directory helpers, as in the
 * other directory applications.
 */
#include "directories/BillListWorksheet.h"

#include "core/sort/SortSpec.h"
#include "core/table/Line.h"
#include "core/table/TableData.h"
#include "directories/DirectoryColumns.h"
#include "directories/ListColumn.h"
#include "kit/base/StringTable.h"
#include "kit/gui/Event.h"
#include "resources/menus/CommandIds.h"
#include "resources/strings/StringIds.h"
#include "sheetview/SheetWindow.h"
#include "shell/MainWindow.h"
#include "shell/windows/ProgressWindow.h"
#include "worksheet/SheetMenus.h"

namespace {

constexpr int kIfNext = kListConditionalSeparator;

using B = BillListWorksheet;

constexpr int kText = FieldFormat::Text;
constexpr int kDate = FieldFormat::Date;
constexpr int kAmount = FieldFormat::Amount;

// The rows follow the order in view 1, not the ids: DateField is 10 but stands second, ClientField
// is 9 but stands fourth. Rows can be moved freely, but the cells of a line are stored under the
// ids, so renumbering a field would make existing lines show the wrong contents.
constexpr DirectoryColumn kColumns[] = {
    {B::NumberField, kStrBillNumber, kText, 80, 200, true, false, false},
    {B::DateField, kStrBillDate, kDate, 0, 180, false, false, false},
    {B::ClientCodeField, kStrBillClientCode, kText, 80, 250, true, false, false},
    {B::ClientField, kStrBillClient, kText, 80, 350, true, false, false},
    {B::ObjectField, kStrBillObject, kText, 80, 450, true, false, false},
    {B::ExpiringDateField, kStrBillExpiringDate, kDate, 0, 300, false, false, false},
    {B::AmountField, kStrBillAmount, kAmount, 0, 300, true, false, false},
    {B::PaymentDateField, kStrBillPaymentDate, kDate, 0, 300, false, false, false},
    {B::CodeField, kStrBillCode, kText, 80, 250, false, true, false},
    {DirectoryWorksheet::kSelectionCodeColumn, kStrSelectionCodeColumn, kText, 80, 300, true, false, true},
    {DirectoryWorksheet::kListColumnField, kStrListColumnTitle, kText, 1024, 700, true, true, false},
    {B::NotesField, kStrBillNotes, kText, 1024, 500, true, true, false},
};

// The client's name is not part of the list text; the list view shows ClientField in a column of
// its own.
constexpr ListEntryRow kListEntries[] = {
    {B::NumberField, ""}, {kIfNext, "; "}, {B::ClientCodeField, ""},   {kIfNext, "; "},
    {B::ObjectField, ""}, {kIfNext, "; "}, {B::ExpiringDateField, ""}, {kIfNext, "; "},
    {B::AmountField, ""}, {kIfNext, "; "}, {B::PaymentDateField, ""},
};

// Only an empty cell counts as unpaid. The date itself is not looked at, so a payment date in the
// future already makes the bill paid.
bool isUnpaid(const Line& line) {
    String date;
    line.GetCell(B::PaymentDateField, date);
    return date.isEmpty();
}

} // namespace

BillListWorksheet::BillListWorksheet(MainWindow* owner) : DirectoryWorksheet(owner) {
    SetGroup(BillListGroup);
    SetType(BillListType);
    SetVersion(BillListVersion);
}

std::unique_ptr<SheetMenus> BillListWorksheet::CreateMenus() {
    return AppendMenu(kMenuBillList, kStrBillListMenuTitle);
}

int BillListWorksheet::MenuCommand(const MenuCommandEvt& event) {
    switch (event.GetItemID()) {
    case kCmdPrintMerge:
        return CreatePrintMergeFile();
    case kCmdListColumn:
        // The column is computed again only when EditListColumn returns nonzero; otherwise the
        // command ends with 0 and the computed texts stay as they are.
        return EditListColumn() ? ComputeListColumn() : 0;
    case kCmdUnpaidBills:
        return SelectUnpaidBills();
    default:
        // Calls Worksheet directly, stepping over the command handling of DirectoryWorksheet.
        return Worksheet::MenuCommand(event);
    }
}

void BillListWorksheet::DefineColumns(ColumnList& out, int amountDecimals) {
    DefineDirectoryColumns(out, kColumns, amountDecimals);
}

std::unique_ptr<SheetWindow> BillListWorksheet::CreateMainTable() {
    return MakeMainTable(
        kStrBillListTableTitle,
        {
            {kPrintView, kStrPrintViewName, {NumberField, ClientCodeField, ClientField, ObjectField}, false},
            {kSelectionView,
             kStrSelectionViewName,
             {NumberField, ClientField, ObjectField, kSelectionCodeColumn},
             false},
            {kListView, kStrListViewName, {ClientField, kListColumnField}, true},
            {kUnpaidBillsView,
             kStrUnpaidBillsViewName,
             {NumberField, ClientField, ObjectField, ExpiringDateField, AmountField},
             false},
        });
}

void BillListWorksheet::SetDefaults() {
    SetTitle(String(kit::ResourceString(kStrBillListWorksheetTitle)));
    SetListDefinition(ListDefinition(), kListEntries);
}

int BillListWorksheet::SelectUnpaidBills() {
    SheetWindow* source = FindGridWindow(kMainTableId);
    // The selections table is opened only when table 100 is found, so a failed command leaves no
    // empty window behind.
    SheetWindow* selections = source ? OpenDerivedWindow(kSelectionsTableId, kMainTableId) : nullptr;
    if (!selections) return 0;
    String title(kit::ResourceString(kStrSelectionsTitle));
    title += String("(");
    title += source->Title();
    title += String(")");
    selections->SetTitle(title);
    const LineList& lines = source->GetTableData()->Lines();
    LineList& target = selections->GetTableData()->Lines();
    {
        // The inner block ends the progress window before the sorting and showing start.
        ProgressWindow progress(GetMainWindow(), lines.Count());
        for (int i = 0; i < lines.Count(); ++i) {
            // Stepping comes before the test because the total counts all lines, paid ones
            // included.
            progress.Step();
            const Line& line = *lines.At(i);
            if (!isUnpaid(line)) continue;
            auto copy = std::make_unique<Line>(line, 0);
            copy->SetSourceLine(i);
            copy->SetProtection(1);
            target.Append(std::move(copy));
        }
    }
    // The one sort key is the expiring date, so the bills that fall due first come before the
    // later ones.
    SortSpec order;
    order.SetKey(0, ExpiringDateField, 1);
    (void)selections->GetTableData()->SortLines(order);
    (void)selections->SelectColumnSet(kUnpaidBillsView);
    selections->Refresh();
    selections->ShowSheet(ShowNormal);
    return 1;
}
