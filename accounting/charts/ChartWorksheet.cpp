/*
 * Implements a report chart once for all families; a derived class supplies only a ChartDescriptor
 * with kind, icon and text ids. The table list of one row answers for views, for the check after
 * loading and for the table's part of the modified state. Saving and loading go through the
 * worksheet group helpers, with callbacks that add nothing of the chart's own.
 */
#include "accounting/charts/ChartWorksheet.h"

#include "accounting/base/AccountingTables.h"
#include "worksheet/ColumnRows.h"
#include "accounting/base/TableWindows.h"
#include "accounting/base/WorksheetGroup.h"
#include "core/table/TableData.h"
#include "kit/base/StringTable.h"
#include "kit/gui/Icon.h"
#include "sheetview/SheetWindow.h"

namespace {

constexpr TableRole kChartTables[] = {
    {AccountingTable::Chart, 1, TableRequired | TableInModified | TableFocus},
};
constexpr TableList kChartTableList{kChartTables};

} // namespace

// Only a reference to the descriptor is kept, so it must outlive the worksheet; a temporary would
// leave the later title lookups dangling.
ChartWorksheet::ChartWorksheet(MainWindow* owner, const ChartDescriptor& descriptor)
    : Worksheet(owner), m_descriptor(descriptor) {
    SetGroup(descriptor.kind.group);
    SetType(descriptor.kind.type);
    SetVersion(descriptor.kind.version);
    SetIcon(std::make_unique<Icon>(ResID(descriptor.iconId)));
}

// The callback writes no record and returns 1, so that the group is completed as a success.
int ChartWorksheet::Save(RecordFile& file) {
    return SaveWorksheetGroup(*this, file, [](RecordFile&) { return 1; });
}

// A record with another code is not an error: it returns 1 with nothing read. The required chart
// table can be checked only after the whole group is loaded, hence FinishLoad comes last.
int ChartWorksheet::Load(RecordFile& file) {
    if (file.Code() != RecordCode()) return 1;
    if (!LoadWorksheetGroup(*this, file, [](RecordFile&) { return LoadStep::Next; })) return 0;
    return kChartTableList.FinishLoad(*this);
}

void ChartWorksheet::CreateTables() {
    SetTitle(String(kit::ResourceString(m_descriptor.worksheetTitleId)));
    AddSheetWindow(CreateChartWindow());
    ShowNewWindows({AccountingTable::Chart}, AccountingTable::Chart);
}

int ChartWorksheet::TableIdOfView(int view) const {
    return kChartTableList.TableIdOfView(view);
}

int ChartWorksheet::isModified() const {
    return Worksheet::isModified() || kChartTableList.isModified(*this) ? 1 : 0;
}

// Only clearing reaches the table. Setting 1 marks the worksheet alone, which is enough because
// isModified joins both flags.
void ChartWorksheet::SetModified(int modified) {
    Worksheet::SetModified(modified);
    if (!modified) kChartTableList.ClearModified(*this);
}

std::unique_ptr<SheetWindow> ChartWorksheet::CreateChartWindow() {
    return MakeTableWindow(*this, AccountingTable::Chart, m_descriptor.tableTitleId, ChartColumns(AmountDecimals()), {},
                           0);
}

// The column ids are the same for every family and only the titles vary, so code that reads a
// chart by column id works for each kind.
ColumnList ChartWorksheet::ChartColumns(int amountDecimals) const {
    const ChartDescriptor& d = m_descriptor;
    const ColumnRow rows[] = {
        {ChartColumn::Group, d.groupTitleId, FieldFormat::Text, 0, 100, ColumnCapitals | ColumnSystem},
        {ChartColumn::Description, d.descriptionTitleId, FieldFormat::Text, 0, 500, ColumnSystem},
        {ChartColumn::TotalGroup, d.totalGroupTitleId, FieldFormat::Text, 10, 100,
         ColumnCapitals | ColumnSystem | ColumnCentred},
        {ChartColumn::TotalOnly, d.totalOnlyTitleId, FieldFormat::TrueFalse, 0, 200, 0},
        {ChartColumn::HoldLine, d.holdLineTitleId, FieldFormat::TrueFalse, 0, 200, 0},
    };
    return ColumnListOfRows(d.listNameId, rows, amountDecimals);
}
