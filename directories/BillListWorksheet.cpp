#include "directories/BillListWorksheet.h"

#include "core/Line.h"
#include "core/SortSpec.h"
#include "core/TableData.h"
#include "directories/DirectoryColumns.h"
#include "kit/base/StringTable.h"
#include "kit/gui/Event.h"
#include "sheetview/SheetWindow.h"
#include "shell/MainWindow.h"
#include "shell/ProgressWindow.h"
#include "worksheet/SheetMenus.h"

namespace {

using B = BillListWorksheet;

constexpr int kWorksheetTitle = 6480;
constexpr int kTableTitle = 6481;
constexpr int kUnpaidBillsName = 6482;
constexpr int kSelectionsTitle = 3152;
constexpr int kSelectionsTable = 1000;
constexpr int kText = FieldFormat::Text;
constexpr int kDate = FieldFormat::Date;
constexpr int kAmount = FieldFormat::Amount;

constexpr DirectoryColumn kColumns[] = {
    {B::NumberField, 6483, kText, 80, 200, true, false, false},
    {B::DateField, 6484, kDate, 0, 180, false, false, false},
    {B::ClientCodeField, 6485, kText, 80, 250, true, false, false},
    {B::ClientField, 6486, kText, 80, 350, true, false, false},
    {B::ObjectField, 6487, kText, 80, 450, true, false, false},
    {B::ExpiringDateField, 6488, kDate, 0, 300, false, false, false},
    {B::AmountField, 6489, kAmount, 0, 300, true, false, false},
    {B::PaymentDateField, 6490, kDate, 0, 300, false, false, false},
    {B::CodeField, 6491, kText, 80, 250, false, true, false},
    {DirectoryWorksheet::SelectionCodeColumn, 6403, kText, 80, 300, true, false, true},
    {DirectoryWorksheet::ListColumnField, 6404, kText, 1024, 700, true, true, false},
    {B::NotesField, 6492, kText, 1024, 500, true, true, false},
};

constexpr ListEntrySpec kListEntries[] = {
    {B::NumberField, ""},       {1010, "; "}, {B::ClientCodeField, ""}, {1010, "; "},
    {B::ObjectField, ""},       {1010, "; "}, {B::ExpiringDateField, ""}, {1010, "; "},
    {B::AmountField, ""},       {1010, "; "}, {B::PaymentDateField, ""},
};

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
    return AppendMenu(MenuId, MenuTitle);
}

int BillListWorksheet::MenuCommand(const MenuCommandEvt& event) {
    switch (event.GetItemID()) {
    case PrintMergeCommand:
        return CreatePrintMergeFile();
    case ListColumnCommand:
        return EditListColumn() ? ComputeListColumn() : 0;
    case UnpaidBillsCommand:
        return SelectUnpaidBills();
    default:
        return Worksheet::MenuCommand(event);
    }
}

void BillListWorksheet::DefineColumns(ColumnList& out, int amountDecimals) {
    DefineDirectoryColumns(out, kColumns, amountDecimals);
}

std::unique_ptr<SheetWindow> BillListWorksheet::CreateMainTable() {
    return MakeMainTable(
        kTableTitle,
        {
            {PrintView, 6406, {NumberField, ClientCodeField, ClientField, ObjectField}, false},
            {SelectionView, 6407, {NumberField, ClientField, ObjectField, SelectionCodeColumn}, false},
            {ListView, 6405, {ClientField, ListColumnField}, true},
            {UnpaidBillsView,
             kUnpaidBillsName,
             {NumberField, ClientField, ObjectField, ExpiringDateField, AmountField},
             false},
        });
}

void BillListWorksheet::SetDefaults() {
    SetTitle(String(kit::ResourceString(kWorksheetTitle)));
    SetListDefinition(ListDefinition(), kListEntries);
}

int BillListWorksheet::SelectUnpaidBills() {
    SheetWindow* source = MainSheet();
    SheetWindow* selections = source ? OpenDerivedWindow(kSelectionsTable, MainTableId) : nullptr;
    if (!selections) return 0;
    String title(kit::ResourceString(kSelectionsTitle));
    title += String("(");
    title += source->Title();
    title += String(")");
    selections->SetTitle(title);
    const LineList& lines = source->GetTableData()->Lines();
    LineList& target = selections->GetTableData()->Lines();
    {
        ProgressWindow progress(GetMainWindow(), lines.Count());
        for (int i = 0; i < lines.Count(); ++i) {
            progress.Step();
            const Line& line = *lines.At(i);
            if (!isUnpaid(line)) continue;
            auto copy = std::make_unique<Line>(line, 0);
            copy->SetSourceLine(i);
            copy->SetProtection(1);
            target.Append(std::move(copy));
        }
    }
    SortSpec order;
    order.SetKey(0, ExpiringDateField, 1);
    (void)selections->GetTableData()->SortLines(order);
    (void)selections->SelectColumnSet(UnpaidBillsView);
    selections->Refresh();
    selections->ShowSheet(ShowNormal);
    return 1;
}
