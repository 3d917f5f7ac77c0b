#pragma once
// The report chart: a worksheet whose single table (100) lists the lines of a financial report,
// each with its group code (GR 31), its text (Description 2), the code of the line it totals
// into (GRT 33) and two switches for the reports: the accounts are not listed (Tot. only 35), the
// line stays when nothing was added to it (Hold Line 36). The double entry and multicurrency
// families each have a chart of their own kind that differs only in its kind, icon and texts,
// given by a descriptor; everything else is this one class.
//
// Stored form: the worksheet's group with its base data and no record of its own. A file whose
// group has no window of table 100 does not load (the worksheet is reset). Modified state: the
// worksheet's own flag or table 100's. Views: 1 shows the chart; no other view is offered.
// No cell hooks and no application menu: a chart computes nothing.
#include "accounting/base/TableList.h"
#include "core/table/ColumnList.h"
#include "worksheet/Worksheet.h"

struct ChartDescriptor {
    WorksheetKind kind;
    int iconId;
    int worksheetTitleId; // the title of a new chart
    int tableTitleId;     // the title of the chart's window
    int listNameId;       // the name of its column list
    int groupTitleId;     // the titles of the columns 31, 2, 33, 35 and 36
    int descriptionTitleId;
    int totalGroupTitleId;
    int totalOnlyTitleId;
    int holdLineTitleId;
};

class ChartWorksheet : public Worksheet {
public:
    ChartWorksheet(MainWindow* owner, const ChartDescriptor& descriptor);

    [[nodiscard]] int Save(RecordFile& file) override;
    [[nodiscard]] int Load(RecordFile& file) override;
    // A new chart: its title and its window with one empty line, shown.
    void CreateTables() override;
    int TableIdOfView(int view) const override;
    int isModified() const override;
    void SetModified(int modified) override;

    // The chart's window: table 100 with view 1 current and one empty line.
    std::unique_ptr<SheetWindow> CreateChartWindow();
    // The list named as the descriptor says with the five chart columns (a chart has no amount
    // column, so the decimals are not used).
    ColumnList ChartColumns(int amountDecimals) const;

private:
    const ChartDescriptor& m_descriptor;
};
