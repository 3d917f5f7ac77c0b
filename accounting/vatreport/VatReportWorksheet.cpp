/*
 * Declares the VAT report's fixed setup as constant rows and hands them to the accounting base
 * class through the constructor and small overrides. CreateTables then builds the codes, totals
 * and records windows for a new worksheet. Menu commands reach the recalculation, form and loading
 * methods through the command rows, while Rebuild leads straight to the full recalculation.
 */
#include "accounting/vatreport/VatReportWorksheet.h"

#include "accounting/base/TableWindows.h"
#include "accounting/vatreport/VatReportTables.h"
#include "kit/base/StringTable.h"
#include "kit/gui/Icon.h"
#include "resources/help/HelpIds.h"
#include "resources/images/ImageIds.h"
#include "resources/menus/CommandIds.h"
#include "resources/strings/StringIds.h"
#include "sheetview/SheetWindow.h"
#include "shell/MainWindow.h"

namespace {

using V = VatReportWorksheet;

constexpr ParameterRow kParameters[] = {
    {1, V::VatBalanceField, ParameterText, 0},
};

// The second number is the view that shows the table. The report table has no flags: a file can be
// loaded without it, and changing it does not mark the worksheet modified.
constexpr TableRole kTables[] = {
    {VatTable::Codes, 1, TableRequired | TableInModified},
    {VatTable::Records, 2, TableRequired | TableInModified | TableFocus, VatRecordColumn::Code},
    {VatTable::Totals, 3, TableRequired | TableInModified},
    {VatTable::Report, 4, 0},
};

// Codes and document numbers lose the blanks around them; so do the examples' (the examples
// window counts as Records).
constexpr InputRow kInputRows[] = {
    {VatTable::Records, VatRecordColumn::Doc, " ", " "},
    {VatTable::Records, VatRecordColumn::Code, " ", " "},
    {VatTable::Codes, VatCodeColumn::Code, " ", " "},
    // The chart's codes too: a blank typed to clear one leaves no code behind that the totals
    // would look for.
    {VatTable::Totals, VatTotalsColumn::TotalGroup, " ", " "},
    {VatTable::Totals, VatTotalsColumn::Code, " ", " "},
    {VatTable::Totals, VatTotalsColumn::Group, " ", " "},
};

constexpr ApplicationMenu kMenus[] = {{kMenuVatReport, kStrVatMenuTitle}};

// kCmdGroupTotals refreshes only the running VAT and the chart from the codes' totals as they
// stand; kCmdRecalculate first rebuilds those totals from the records.
constexpr MenuCommandRow kCommands[] = {
    {kCmdVatSortByDate, RunMember<&V::SortRecordsByDate>},
    {kCmdVatTransactionExamples, RunMember<&V::ShowTransactionExamples>},
    {kCmdVatCodeForm, RunMember<&V::AskCodeForm>},
    {kCmdVatPrintAllForms, RunMember<&V::PrintAllCodeForms>},
    {kCmdVatExpandTotals, RunMember<&V::ExpandTotals>},
    {kCmdVatDeclarationTotals, RunMember<&V::ShowDeclarationTotals>},
    {kCmdGroupTotals, RunMember<&V::RecomputeTotals>},
    {kCmdRecalculate, RunMember<&V::RecomputeAll>},
    {kCmdVatLoadRecords, RunMember<&V::LoadAccountingRecords>},
};

} // namespace

VatReportWorksheet::VatReportWorksheet(MainWindow* owner) : AccountingWorksheet(owner, TableList(kTables), kParameters) {
    // Group, type and version come from the same functions as ClassGroup, ClassType and
    // ClassVersion, so the instance and its class report one identity.
    SetGroup(VatReportGroup());
    SetType(VatReportType());
    SetVersion(VatReportVersion());
    SetHelpId(kHelpVatReport);
    SetIcon(std::make_unique<Icon>(ResID(kIconVatReport)));
}

void VatReportWorksheet::CreateTables() {
    SetTitle(String(kit::ResourceString(kStrVatReportTitle)));
    AddSheetWindow(CreateCodesWindow());
    AddSheetWindow(CreateTotalsWindow());
    AddSheetWindow(CreateRecordsWindow());
    // The windows are named by table id, so they are added first. A new worksheet starts in the
    // codes, although kTables gives the focus to Records.
    ShowNewWindows({VatTable::Codes, VatTable::Totals, VatTable::Records}, VatTable::Codes);
}

std::unique_ptr<SheetWindow> VatReportWorksheet::CreateCodesWindow() {
    return MakeTableWindow(*this, VatTable::Codes, kStrVatCodeTitle, CodeColumns(AmountDecimals()), {},
                           VatCodeColumn::Code);
}

std::unique_ptr<SheetWindow> VatReportWorksheet::CreateRecordsWindow() {
    std::unique_ptr<SheetWindow> window = MakeTableWindow(*this, VatTable::Records, kStrVatRecordsTitle,
                                                          RecordColumns(AmountDecimals()), RecordViews(),
                                                          VatRecordColumn::Code);
    // The panel carries the record's code and its total, the VAT balance and the F6 hint.
    window->SetShowsInfoPanel(1);
    return window;
}

std::unique_ptr<SheetWindow> VatReportWorksheet::CreateTotalsWindow() {
    return MakeTableWindow(*this, VatTable::Totals, kStrVatTotalsTitle, TotalsColumns(AmountDecimals()),
                           TotalsViews(), VatTotalsColumn::Code);
}

// The rows have static storage, so the returned span stays valid after the call.
std::span<const InputRow> VatReportWorksheet::InputRows() const {
    return kInputRows;
}

std::span<const ApplicationMenu> VatReportWorksheet::ApplicationMenus() const {
    return kMenus;
}

std::span<const MenuCommandRow> VatReportWorksheet::CommandRows() const {
    return kCommands;
}

void VatReportWorksheet::Rebuild() {
    // RecomputeTotals would not be enough here, since it takes the codes' totals as given and
    // leaves the balance alone.
    RecomputeAll();
}
