// The conversion of an old report file (".PR1") into a new report chart. The file holds a block
// of chart lines (OldFixedFile.h): the count, the mark "V1000", a heading and one line of 81
// characters per chart line, whose fields stand at fixed positions. Every field is stored through
// the chart window's store path, also when empty, so that it passes the column's format (codes in
// capitals, GRT cut to 10 characters) as typed input would.
#include "accounting/base/AccountingTables.h"
#include "accounting/base/OldBlockStart.h"
#include "accounting/charts/ReportChartWorksheet.h"
#include "core/files/OldFixedFile.h"
#include "worksheet/SheetCells.h"

namespace {

struct OldField {
    int columnId;
    unsigned first;
    unsigned last;
};

constexpr OldField kTextFields[] = {
    {ChartColumn::Group, 4, 7},
    {ChartColumn::Description, 9, 33},
    {ChartColumn::TotalGroup, 35, 38},
};

struct OldFlag {
    int columnId;
    unsigned position;
};

constexpr OldFlag kFlagFields[] = {
    {ChartColumn::TotalOnly, 40},
    {ChartColumn::HoldLine, 42},
};

void StoreChartLine(SheetCells& window, int line, const String& text) {
    for (const OldField& field : kTextFields)
        (void)window.SetCell(line, field.columnId, OldFixedFile::Field(text, field.first, field.last), 0);
    for (const OldFlag& flag : kFlagFields)
        (void)window.SetCell(line, flag.columnId, String(OldFixedFile::Flag(text, flag.position) ? "1" : ""), 0);
}

} // namespace

int ReportChartWorksheet::ImportOldFormat(DiskFile& file) {
    auto* window = FindSheetWindow(AccountingTable::Chart);
    if (!window) return 0;
    OldFixedFile reader(file);
    int count = 0;
    if (!StartOldBlock(*this, reader, count)) return 0;
    String text;
    // One repaint for the whole conversion, when the window refreshes at the end.
    const RepaintHold hold(window);
    for (int line = 0; line < count; ++line) {
        if (!reader.ReadLine(text)) return 0;
        (void)window->AppendLine();
        StoreChartLine(*window, line, text);
    }
    window->Refresh();
    const String name = OldFixedFile::ConvertedName(file.Path(), ".PR1", ".PR2");
    if (!name.isEmpty()) SetFileName(name);
    return 1;
}
