// The VAT report's derived lists in the report table (102): the code form of one code (or of one
// value of another Records column) with its running VAT and a total line, printed code after
// code; the records behind every coded line of the declaration chart; and the chart's totals.
#include "accounting/vatreport/VatReportWorksheet.h"

#include "accounting/base/RecalculationProgress.h"
#include "accounting/vatreport/VatReportTables.h"
#include "core/table/Column.h"
#include "core/table/ColumnList.h"
#include "core/table/FieldFormat.h"
#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "kit/base/StringTable.h"
#include "resources/help/HelpIds.h"
#include "resources/strings/StringIds.h"
#include "sheetview/SheetWindow.h"
#include "worksheet/SheetCells.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace {

namespace R = VatRecordColumn;
namespace G = VatTotalsColumn;

// ShowCodeForm and ExpandTotals take this row by its index 0, so a further form has to be added
// after it, not before.
constexpr FormRow kFormRows[] = {
    {VatReportWorksheet::kCodeFormKind, kStrVatCodePrompt, kHelpVatReport, VatTable::Report, 1, VatTable::Records,
     VatTable::Codes, VatCodeColumn::Code, {0, 0, 0}, kStrVatPrintQuestion, kStrVatCodeTitle},
};

// The view of the report table that shows the declaration's totals.
constexpr int kReportsView = 2;
// The style of a total line: 10 points bold.
constexpr int kTotalStyle = 1;

String CellText(SheetCells* window, int line, int columnId) {
    String text;
    (void)window->GetCell(line, columnId, text);
    return text;
}

// The title goes to the window and, as the header, to its table, with the second header left
// empty.
void SetTitles(SheetCells* window, const String& title) {
    window->SetTitle(title);
    window->GetTableData()->SetTableHeaders(title, String());
}

void ShowFilled(SheetWindow* window) {
    window->CalcLineHeights(0, window->LineCount() - 1);
    window->Refresh();
    window->ShowSheet(ShowNormal);
}

// The sums that a list of records carries: the running VAT, the gross amount and the net.
struct RunningSums {
    // The sums stay unrounded. Decimals are applied just to the text written into a cell, so
    // rounding a printed value does not feed into the next one.
    long double vat = 0.0L;
    long double amount = 0.0L;
    long double net = 0.0L;

    // Adds the copy's values and writes the running VAT into its Tot.Vat.
    void Carry(Line& copy, const FieldFormat& runningFormat) {
        // The values are read from the copy, not from the record, so a change of sign has to be
        // made on the copy before this call. With VAT cells of 8.00 and then -3.00, the running
        // cells become 8.00 and 5.00.
        String text;
        copy.GetCell(R::Vat, text);
        vat += text.ToReal();
        copy.GetCell(R::Amount, text);
        amount += text.ToReal();
        copy.GetCell(R::Net, text);
        net += text.ToReal();
        (void)copy.CellOperation(R::RunningVat, AccountingWorksheet::DecimalText(vat, runningFormat.Decimals()),
                                 runningFormat, Line::SetOperation);
    }
};

// The positions of the records of every code, in order, from one pass over the records.
class RecordsByCode {
public:
    // Positions are pushed in ascending order, so the lines of a code keep the order of the
    // records. They are plain indices into the list: inserting, deleting or sorting records after
    // this pass would make them point at other lines.
    explicit RecordsByCode(const LineList& records) {
        for (int i = 0; i < records.Count(); ++i)
            m_lines[std::string(records.At(i)->CellView(R::Code))].push_back(i);
    }
    const std::vector<int>& Lines(const String& code) const {
        // An unknown code gets this shared empty vector, so the returned reference is valid in
        // that case too and the caller's loop simply does not run. The other references point into
        // the map and last as long as this object.
        static const std::vector<int> none;
        const auto found = m_lines.find(std::string(code.View()));
        return found == m_lines.end() ? none : found->second;
    }

private:
    std::unordered_map<std::string, std::vector<int>> m_lines;
};

// A copy of a record for a list, leading back to it.
std::unique_ptr<Line> ListLine(const Line& record, int line) {
    // Working on a copy lets a list overwrite the running VAT, or the code and the signs, without
    // touching the record itself.
    auto copy = std::make_unique<Line>(record, 0);
    copy->SetSourceLine(line);
    return copy;
}

// The bold total line of a list: Description, Amount and Net.
void AppendTotalLine(SheetCells* form, const String& description, const RunningSums& sums, int decimals) {
    // When the line cannot be appended there is no total line. Otherwise the last index would name
    // a record's line and its cells would be overwritten.
    if (!form->AppendLine()) return;
    const int last = form->LineCount() - 1;
    form->Lines().At(last)->SetFontStyle(kTotalStyle);
    (void)form->SetCell(last, R::Description, description, SheetCells::kOperationSet);
    (void)form->SetCell(last, R::Amount, AccountingWorksheet::DecimalText(sums.amount, decimals),
                        SheetCells::kOperationSet);
    (void)form->SetCell(last, R::Net, AccountingWorksheet::DecimalText(sums.net, decimals), SheetCells::kOperationSet);
}

} // namespace

std::span<const FormRow> VatReportWorksheet::FormRows() const {
    return kFormRows;
}

// The filter here is the Code column; a form for a value of another column is filled through
// ShowCodeForm.
void VatReportWorksheet::FillForm(const String& code, int, SheetCells* form) {
    FillCodeForm(R::Code, code, form);
}

void VatReportWorksheet::AskCodeForm() {
    (void)ShowForm(String(), kCodeFormKind);
}

void VatReportWorksheet::PrintAllCodeForms() {
    (void)PrintAllForms(kCodeFormKind);
}

void VatReportWorksheet::ShowCodeForm(int columnId, const String& value) {
    // An empty value would match every record whose cell in this column is empty, so no form is
    // opened for it.
    if (value.isEmpty()) return;
    SheetWindow* form = OpenFormWindow(kFormRows[0]);
    if (!form) return;
    FillCodeForm(columnId, value, form);
    ShowFilled(form);
}

// Selects the records whose cell in the given column equals the value, in one pass over the whole
// table, and appends a copy of each with the VAT accumulated so far. The form is not emptied here,
// so the caller has to hand over one without earlier lines.
void VatReportWorksheet::FillCodeForm(int columnId, const String& value, SheetCells* form) {
    SheetCells* codes = FindSheetWindow(VatTable::Codes);
    SheetCells* records = FindSheetWindow(VatTable::Records);
    if (!codes || !records || !form) return;
    (void)codes->GetTableData()->RefreshKeyIndex(0);
    String title;
    // A code is titled by its description in the chart of codes, and one that is not found leaves
    // the title empty. A value of another column is titled by column name and value, such as "Name
    // = 1000".
    if (columnId == R::Code) {
        const int found = codes->FindLineByKey(value);
        if (found >= 0) {
            title = String(" ");
            title += CellText(codes, found, VatCodeColumn::Description);
        }
    } else {
        Column column;
        if (form->GetTableData()->ViewColumns().GetColumn(columnId, column)) {
            // Formatting for display is done on a second string, because the value itself must
            // keep its stored form for the comparison with the cells below.
            String shown(value);
            (void)column.GetFieldFormat().DisplayText(shown, column.Format());
            title = column.Name();
            title += String(" = ");
            title += shown;
        }
    }
    SetTitles(form, title);
    FieldFormat runningFormat;
    (void)form->GetTableData()->GetFieldFormat(R::RunningVat, runningFormat);
    RunningSums sums;
    const LineList& lines = records->Lines();
    for (int i = 0; i < lines.Count(); ++i) {
        String cell;
        lines.At(i)->GetCell(columnId, cell);
        // The stored texts are compared, not numbers or displayed forms, so the caller has to pass
        // the value as it is read from a cell.
        if (cell != value) continue;
        std::unique_ptr<Line> copy = ListLine(*lines.At(i), i);
        sums.Carry(*copy, runningFormat);
        form->Lines().Append(std::move(copy));
    }
    // The total line is appended even when no record matched, unlike in ExpandTotals, which leaves
    // out codes without records.
    AppendTotalLine(form, String(kit::ResourceString(kStrVatFormTotal)), sums, runningFormat.Decimals());
}

// Walks the declaration chart from top to bottom and, for each line whose code is known, lists
// that code's records, a total and a blank line. A code that stands on two chart lines is
// therefore listed twice, each time with its own sign.
void VatReportWorksheet::ExpandTotals() {
    SheetCells* codes = FindSheetWindow(VatTable::Codes);
    SheetCells* totals = FindSheetWindow(VatTable::Totals);
    SheetCells* records = FindSheetWindow(VatTable::Records);
    // The report window is opened only when all three tables are there, so a missing one leaves no
    // empty report behind.
    SheetWindow* report = codes && totals && records ? OpenFormWindow(kFormRows[0]) : nullptr;
    if (!report) return;
    SetTitles(report, String(kit::ResourceString(kStrVatExpandedTitle)));
    const TableData& table = *report->GetTableData();
    FieldFormat runningFormat, codeFormat, formats[3];
    (void)table.GetFieldFormat(R::RunningVat, runningFormat);
    (void)table.GetFieldFormat(R::Code, codeFormat);
    // The formats array runs parallel to this one: formats[c] belongs to columns[c], and the
    // negation below relies on that.
    const int columns[3] = {R::Amount, R::Net, R::Vat};
    for (int i = 0; i < 3; ++i)
        (void)table.GetFieldFormat(columns[i], formats[i]);
    (void)codes->GetTableData()->RefreshKeyIndex(0);
    RecalculationProgress progress(GetMainWindow(), totals->LineCount());
    const LineList& lines = records->Lines();
    // Built once before the loop, so each chart line looks its records up instead of scanning the
    // whole table again.
    const RecordsByCode byCode(lines);
    for (int line = 0; line < totals->LineCount(); ++line, progress.Step()) {
        // The call has already reported a code that is not in the chart of codes, so such a line
        // is just skipped. The progress still advances, since the step is part of the loop header.
        const ChartCode chart = FindChartCode(totals, codes, line);
        if (chart.codeLine < 0) continue;
        const String& code = chart.code;
        const int negated = chart.negated;
        const int found = chart.codeLine;
        // Declared inside the loop so that the running VAT and the totals start from zero for each
        // chart line.
        RunningSums sums;
        int matched = 0;
        for (const int i : byCode.Lines(code)) {
            std::unique_ptr<Line> copy = ListLine(*lines.At(i), i);
            // A chart code with a leading '-' takes its records with the opposite sign. For "-V1",
            // a record of V1 with VAT 8.00 is listed as "-V1" with -8.00. This must precede Carry,
            // which adds up what the copy holds.
            if (negated) {
                String minus("-");
                minus += code;
                (void)copy->CellOperation(R::Code, minus, codeFormat, Line::SetOperation);
                for (int c = 0; c < 3; ++c) {
                    String value;
                    copy->GetCell(columns[c], value);
                    (void)copy->CellOperation(columns[c], DecimalText(-value.ToReal(), formats[c].Decimals()),
                                              formats[c], Line::SetOperation);
                }
            }
            sums.Carry(*copy, runningFormat);
            report->Lines().Append(std::move(copy));
            ++matched;
        }
        // A code without records gets neither a total nor a separating line.
        if (!matched) continue;
        String description(kit::ResourceString(kStrVatFormTotal));
        description += String(" ");
        description += code;
        description += String(" ");
        description += CellText(codes, found, VatCodeColumn::Description);
        AppendTotalLine(report, description, sums, runningFormat.Decimals());
        (void)report->AppendLine();
    }
    ShowFilled(report);
}

void VatReportWorksheet::ShowDeclarationTotals() {
    SheetCells* totals = FindSheetWindow(VatTable::Totals);
    SheetWindow* report = totals ? OpenDerivedWindow(VatTable::Report, VatTable::Totals) : nullptr;
    if (!report) return;
    // The list is built by appending, so lines already in the window have to go first or they
    // would stand above the new ones.
    report->DeleteAllLines();
    // The source positions given to the copies below are line numbers in the Totals table, not in
    // Records as for the code forms, so the window has to be told which table they refer to.
    report->SetSourceTableId(VatTable::Totals);
    SetTitles(report, String(kit::ResourceString(kStrVatDeclarationTitle)));
    RecalculationProgress progress(GetMainWindow(), totals->LineCount());
    const LineList& lines = totals->Lines();
    for (int i = 0; i < lines.Count(); ++i, progress.Step()) {
        String code;
        lines.At(i)->GetCell(G::Code, code);
        // Only chart lines without a code are copied. Each keeps its position i in the full chart,
        // not its position in this shorter list.
        if (code.isEmpty()) report->Lines().Append(ListLine(*lines.At(i), i));
    }
    (void)report->SelectColumnSet(kReportsView);
    ShowFilled(report);
}

// A double click on a code opens that code's form, and one on another Records cell lists the
// records sharing its value. Whatever is left goes to the base class.
void VatReportWorksheet::CellDoubleClicked(SheetCells* window, int line, int columnId) {
    if (!window) return;
    const int table = window->TableId();
    const int codeCell = ((table == VatTable::Codes || table == VatTable::Totals) && columnId == VatCodeColumn::Code) ||
                         ((table == VatTable::Records || table == VatTable::Report) && columnId == R::Code);
    if (codeCell) {
        (void)ShowForm(CellText(window, line, columnId), kCodeFormKind);
        return;
    }
    // The code cells were handled above, so this covers the other columns. An empty cell ends here
    // too: ShowCodeForm returns without a form and the base class is not called.
    if (table == VatTable::Records && columnId > 0) {
        ShowCodeForm(columnId, CellText(window, line, columnId));
        return;
    }
    Worksheet::CellDoubleClicked(window, line, columnId);
}
