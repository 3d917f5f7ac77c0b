// The conversion of an old accounting file (".AC1", OldAccountingFile.h) into this new double
// entry accounting, whose Accounts and Recordings hold their one empty line: the headers, the
// report chart names (".PR2", as their own conversion names them) and the password from the
// file's header, the lines of the two blocks, the name, and a full recalculation.
//
// Each old line is built detached, its fields stored as typed input would be (the worksheet's
// input check and the column's format: codes in capitals, lengths cut; dates in the national
// date order and amounts with the national decimal separator), then put into the table without
// hooks; the recalculation at the end posts every recording once. A refused field is reported
// with its value and the line keeps the others. The recalculation starts with an empty messages
// window, so the dates and amounts that their formats refuse (the only fields a format can
// refuse: texts and codes are cut, never refused) are kept out of the line and reported after
// it. The old file is only read.
#include "accounting/doubleentry/DoubleEntryWorksheet.h"

#include "accounting/base/AccountingTables.h"
#include "accounting/base/OldBlockStart.h"
#include "accounting/doubleentry/OldAccountingFile.h"
#include "core/files/DiskFile.h"
#include "core/table/Line.h"
#include "core/table/TableData.h"
#include "shell/MainWindow.h"
#include "shell/windows/CounterWindow.h"
#include "worksheet/SheetCells.h"

#include <memory>
#include <vector>

namespace {

constexpr int kCounterEvery = 15;

// The chart name as the chart's own conversion names it.
String ChartName(const String& name) {
    if (name.isEmpty()) return name;
    String converted(name);
    converted += String(".PR2");
    return converted;
}

// Normalises the typed field; the error of its format's check (FieldOk when it takes it).
int TypedFieldError(const FieldFormat& format, String& value) {
    (void)format.NormalizeInput(value);
    String checked(value);
    return format.CheckLimits(checked);
}

// The line built detached from the fields of the old line; the refused typed fields are left out
// and noted.
Line BuildOldLine(SheetCells* window, int line, const String& text, std::span<const OldLineField> fields,
                  const std::vector<FieldFormat>& formats, std::vector<OldFieldRefusal>& refusals) {
    std::vector<int> ids;
    std::vector<String> values;
    for (std::size_t f = 0; f < fields.size(); ++f) {
        String value = OldAccountingFile::FieldText(text, fields[f]);
        if (value.isEmpty()) continue;
        const String read(value);
        const int error = fields[f].typed ? TypedFieldError(formats[f], value) : FieldOk;
        if (error != FieldOk) {
            refusals.push_back({window, read, FieldFormat::ErrorTextId(error), line});
            continue;
        }
        ids.push_back(fields[f].columnId);
        values.push_back(value);
    }
    Line built;
    (void)window->GetTableData()->SetCells(built, ids, values);
    return built;
}

} // namespace

int DoubleEntryWorksheet::ImportOldHeader(OldAccountingFile& reader) {
    OldAccountingHeader header;
    if (!reader.ReadHeader(header)) return 0;
    SetHeader1(header.header1);
    SetHeader2(header.header2);
    Parameters().SetText(ReportFile1Field, ChartName(header.reportChart1));
    Parameters().SetText(ReportFile2Field, ChartName(header.reportChart2));
    if (header.password.isEmpty()) return 1;
    const int set = SetPassword(header.password);
    OldAccountingFile::Wipe(header.password);
    return set && AskPassword();
}

int DoubleEntryWorksheet::ImportOldBlock(OldAccountingFile& reader, SheetCells* window,
                                         std::span<const OldLineField> fields, std::vector<OldFieldRefusal>& refusals) {
    int count = 0;
    if (!StartOldBlock(*this, reader.Reader(), count)) return 0;
    TableData& table = *window->GetTableData();
    std::vector<FieldFormat> formats(fields.size());
    for (std::size_t f = 0; f < fields.size(); ++f)
        (void)table.GetFieldFormat(fields[f].columnId, formats[f]);
    std::unique_ptr<CounterWindow> counter;
    if (GetMainWindow()) counter = std::make_unique<CounterWindow>(GetMainWindow(), kCounterEvery);
    String text;
    for (int i = 0; i < count; ++i) {
        if (!reader.ReadLine(text)) return 0;
        (void)table.AppendLine();
        (void)table.PutLine(i, BuildOldLine(window, i, text, fields, formats, refusals));
        if (counter) counter->Step();
    }
    return 1;
}

int DoubleEntryWorksheet::ImportOldFormat(DiskFile& file) {
    SheetCells* accounts = FindSheetWindow(AccountingTable::Accounts);
    SheetCells* recordings = FindSheetWindow(AccountingTable::Recordings);
    if (!accounts || !recordings) return 0;
    OldAccountingFile reader(file);
    if (!ImportOldHeader(reader)) return 0;
    std::vector<OldFieldRefusal> refusals;
    {
        // One repaint of each table, when its window refreshes at the end.
        const RepaintHold holdAccounts(accounts);
        const RepaintHold holdRecordings(recordings);
        if (!ImportOldBlock(reader, accounts, OldAccountingFile::AccountFields(), refusals)) return 0;
        if (!ImportOldBlock(reader, recordings, OldAccountingFile::RecordingFields(), refusals)) return 0;
    }
    const String name = OldFixedFile::ConvertedName(file.Path(), ".AC1", ".AC2");
    if (!name.isEmpty()) SetFileName(name);
    recordings->Refresh();
    accounts->Refresh();
    Recalculate();
    for (const OldFieldRefusal& refusal : refusals)
        AddMessage(refusal.window, refusal.value, refusal.textId, CellPos(refusal.line, -1));
    return 1;
}
