/*
 * Connects the worksheet's operations to the rows, tables and parameters each application
 * supplies. A stored or replaced cell, or a whole line, ends in RunHook, which calls the
 * application's PostTable between the guard's Enter and Leave. The table list and the parameter
 * set are the state held here: Load and Save carry the parameters through the file, and the table
 * list answers for views and modified flags. Parameters can also change through CopyBasicData,
 * which recalculates at once when postings are affected, or EditBasicData, which only advises it.
 */
#include "accounting/base/AccountingWorksheet.h"

#include "accounting/base/AccountingDataDialog.h"
#include "accounting/base/WorksheetGroup.h"
#include "resources/strings/StringIds.h"
#include "shell/MainWindow.h"
#include "worksheet/SheetCells.h"
#include "sheetview/SheetWindow.h"
#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"

#include <string_view>
#include <utility>

AccountingWorksheet::AccountingWorksheet(MainWindow* owner, TableList tables, std::span<const ParameterRow> parameters)
    : Worksheet(owner), m_tables(tables), m_parameters(parameters) {}

// ---- stored form --------------------------------------------------------------------------

int AccountingWorksheet::Save(RecordFile& file) {
    return SaveWorksheetGroup(*this, file, [this](RecordFile& f) {
        return f.WriteRecord(m_parameters.Record(), kParametersRecord);
    });
}

int AccountingWorksheet::Load(RecordFile& file) {
    // A record of another kind counts as success with nothing read, so 0 is left to mean a load
    // that really failed.
    if (file.Code() != RecordCode()) return 1;
    // The callback answers Next whatever the code, so a record it does not know is passed over
    // instead of ending the load.
    const int read = LoadWorksheetGroup(*this, file, [this](RecordFile& f) {
        if (f.Code() == kParametersRecord) m_parameters.TakeRecord(f.Payload());
        return LoadStep::Next;
    });
    if (!read) return 0;
    return m_tables.FinishLoad(*this);
}

// ---- store hooks --------------------------------------------------------------------------

int AccountingWorksheet::RunHook(SheetCells* window, int add, int line, int columnId) {
    if (!window || !window->isAutoCalculate()) return 1;
    // A refused Enter returns without Leave; only an entered guard is left again. PostTable
    // returns nothing, so an application cannot refuse a value from there.
    if (!Enter(window, line, columnId, add ? 0 : 1)) return 0;
    PostTable(window, add, line, columnId);
    return Leave();
}

int AccountingWorksheet::WholeLineHook(SheetCells* window, int line, int add) {
    const TableRole* role = window ? m_tables.Find(window->TableId()) : nullptr;
    if (!role || role->wholeLineColumn == 0) return 1;
    return add ? CellStored(window, line, role->wholeLineColumn) : CellReplacing(window, line, role->wholeLineColumn);
}

int AccountingWorksheet::LineAdded(SheetCells* window, int line) {
    return WholeLineHook(window, line, 1);
}

int AccountingWorksheet::CellStored(SheetCells* window, int line, int columnId) {
    return RunHook(window, 1, line, columnId);
}

int AccountingWorksheet::LineDeleting(SheetCells* window, int line) {
    return WholeLineHook(window, line, 0);
}

int AccountingWorksheet::CellReplacing(SheetCells* window, int line, int columnId) {
    return RunHook(window, 0, line, columnId);
}

void AccountingWorksheet::PostTable(SheetCells*, int, int, int) {}

void AccountingWorksheet::Rebuild() {}

// ---- amounts ------------------------------------------------------------------------------

String AccountingWorksheet::AmountText(long double value) const {
    return DecimalText(value, AmountDecimals());
}

long double AccountingWorksheet::VatValue(long double amount, long double rate, int included) {
    if (!included) return amount * rate;
    // At a rate of 0.10, 110 including VAT gives 110 * 0.10 / 1.10 = 10, while 110 net gives 11.
    // At -0.10 the divisor is again 1.10 and the result -10: subtracting a negative rate keeps the
    // divisor at 1 or more.
    return rate >= 0.0L ? amount * rate / (1.0L + rate) : amount * rate / (1.0L - rate);
}

String AccountingWorksheet::VatAmount(const String& amount, const String& percent, int included) const {
    return AmountText(VatValue(amount.ToReal(), percent.ToReal() / 100.0L, included));
}

void AccountingWorksheet::ClearLockStamps(SheetCells* window, int line, int dateColumn, int timeColumn) {
    const TableData* table = window->GetTableData();
    const Line* stored = table ? std::as_const(*table).Lines().At(line) : nullptr;
    if (!stored || stored->Protection() == Line::Locked) return;
    String date;
    // The date cell alone decides whether there is a stamp to clear, so a line without one is not
    // stored to again. The window itself must not be null.
    if (!window->GetCell(line, dateColumn, date) || date.isEmpty()) return;
    (void)window->SetCell(line, dateColumn, String(), SheetCells::kOperationSet);
    (void)window->SetCell(line, timeColumn, String(), SheetCells::kOperationSet);
}

// ---- basic data ---------------------------------------------------------------------------

int AccountingWorksheet::CopyBasicData(Worksheet& other) {
    if (!Worksheet::CopyBasicData(other)) return 0;
    const auto* source = dynamic_cast<const AccountingWorksheet*>(&other);
    if (!source) return 0;
    // Compared before the assignment, since afterwards both sets would be equal. Rebuild has to
    // wait until after it, so that the lines are posted under the new parameters.
    const int postingsChange = m_parameters.PostingsDiffer(source->m_parameters);
    m_parameters = source->m_parameters;
    if (postingsChange) Rebuild();
    return 1;
}

std::unique_ptr<AccountingDataDialog> AccountingWorksheet::CreateDataDialog() {
    return nullptr;
}

int AccountingWorksheet::EditBasicData() {
    std::unique_ptr<AccountingDataDialog> dialog = CreateDataDialog();
    if (!dialog) return Worksheet::EditBasicData();
    dialog->SetHeader1(Header1());
    dialog->SetHeader2(Header2());
    dialog->SetValues(m_parameters);
    dialog->Show();
    if (dialog->Result() != 1) return 0;
    // The comparison needs the old parameters, so it comes before they are overwritten. Nothing is
    // recalculated here: existing postings keep the values made under the old parameters until a
    // full recalculation is run.
    if (m_parameters.PostingsDiffer(dialog->Values()))
        AddMessage(nullptr, kStrGlobalRebuildAdvice, CellPos(-1, -1));
    m_parameters = dialog->Values();
    TakeHeaders(dialog->Header1(), dialog->Header2());
    return 1;
}

// ---- table list ---------------------------------------------------------------------------

int AccountingWorksheet::TableIdOfView(int view) const {
    const int table = m_tables.TableIdOfView(view);
    // The application's own views come first; table id 0 means it has none for this view and the
    // base decides.
    return table ? table : Worksheet::TableIdOfView(view);
}

int AccountingWorksheet::isModified() const {
    return Worksheet::isModified() || m_tables.isModified(*this) ? 1 : 0;
}

void AccountingWorksheet::SetModified(int modified) {
    Worksheet::SetModified(modified);
    // Clearing must reach the tables as well, or isModified would go on answering 1 through them.
    // Setting the flag marks the worksheet alone.
    if (!modified) m_tables.ClearModified(*this);
}

std::span<const InputRow> AccountingWorksheet::InputRows() const {
    return {};
}

int AccountingWorksheet::ValidateInput(SheetCells* window, int columnId, String& value) {
    if (!window) return 1;
    const int tableId = window->ExamplesOfTableId() ? window->ExamplesOfTableId() : window->TableId();
    for (const InputRow& row : InputRows()) {
        // The search does not stop at a match, so several rows for one column apply in turn, each
        // to what the previous one left.
        if (row.tableId != tableId || row.columnId != columnId) continue;
        const std::string_view leading(row.leading);
        // The empty test comes first because a value made up solely of characters from the set
        // shrinks to nothing, and CharAt would then have no character to read.
        while (!value.isEmpty() && leading.find(value.CharAt(0)) != std::string_view::npos)
            value.DeleteFirstChar();
        const std::string_view trailing(row.trailing);
        while (!value.isEmpty() && trailing.find(value.CharAt(value.Length() - 1)) != std::string_view::npos)
            value.SetLength(value.Length() - 1);
    }
    return 1;
}

void AccountingWorksheet::FieldsRedefined(SheetCells* window, const ColumnList& columns) {
    if (window) m_tables.FollowFieldChanges(*this, window->TableId(), columns);
}
