// The loading of an accounting's transactions into the Records of the VAT report: every line of
// the source's transaction table that has a VAT code is appended, filled by the kind's column map
// through the Records' input and format checks, and posted as a typed line would be.
#include "accounting/vatreport/VatReportWorksheet.h"

#include "accounting/base/AccountingTables.h"
#include "accounting/base/RecalculationProgress.h"
#include "accounting/cashbook/CashBookTables.h"
#include "accounting/cashbook/CashBookWorksheet.h"
#include "accounting/doubleentry/DoubleEntryFamily.h"
#include "accounting/singleentry/SingleEntryTables.h"
#include "accounting/singleentry/SingleEntryWorksheet.h"
#include "accounting/vatreport/VatReportTables.h"
#include "accounting/vatreport/VatSources.h"
#include "core/files/DiskFile.h"
#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "kit/base/StringTable.h"
#include "kit/gui/FileDialog.h"
#include "resources/strings/StringIds.h"
#include "sheetview/SheetWindow.h"
#include "sheetview/undo/UndoHistory.h"
#include "shell/MainWindow.h"
#include "worksheet/SheetCells.h"

#include <cmath>

namespace {

namespace R = VatRecordColumn;

// Each entry names the target column, the source column, an optional fallback and an optional
// condition column, which SourceValue evaluates. Here the amount comes from the credit, or from
// the debit when the credit is empty.
constexpr VatColumnSource kCashBookColumns[] = {
    {R::Date, CashColumn::Date},
    {R::Code, CashColumn::VatCode},
    {R::Doc, CashColumn::Doc},
    {R::Description, CashColumn::Description},
    {R::Amount, CashColumn::Credit, CashColumn::Debit},
    {R::Account1, CashColumn::Category},
};

namespace S = TransactionColumn;
// The two accounts depend on which sides are filled. With credit 1000 and debit 1020 they become
// 1000 and 1020. With debit 1020 alone, Account1 falls back to 1020 and the empty credit makes
// Account2 take the category, so 1020 is not entered twice.
constexpr VatColumnSource kSingleEntryColumns[] = {
    {R::Date, S::Date},
    {R::Code, S::VatCode},
    {R::Doc, S::Doc},
    {R::Description, S::Description},
    {R::Amount, S::Amount},
    {R::Account1, S::CreditAccount, S::DebitAccount},
    {R::Account2, S::DebitAccount, S::Category, S::CreditAccount},
    {R::PaymentDate, S::PaymentDate},
};

namespace D = RecordingColumn;
// This map serves two rows of kSources, double entry and multicurrency, so a change to it affects
// the loading of both.
constexpr VatColumnSource kDoubleEntryColumns[] = {
    {R::Date, D::Date},
    {R::Code, D::VatCode},
    {R::Doc, D::Doc},
    {R::Description, D::Description},
    {R::Amount, D::Amount},
    {R::Account1, D::Debit},
    {R::Account2, D::Credit},
    {R::PaymentDate, D::PaymentDate},
};

// A row ties one exact worksheet kind to its transaction table, its VAT code column, its parameter
// for amounts with VAT included and its column map. A source whose kind has no row here cannot be
// loaded.
constexpr VatSourceKind kSources[] = {
    {CashBookGroup(), CashBookType(), CashBookVersion(), CashBookTable::Recordings, CashColumn::VatCode,
     CashBookWorksheet::VatIncludedField, kCashBookColumns},
    {SingleEntryGroup(), SingleEntryType(), SingleEntryVersion(), SingleEntryTable::Transactions, S::VatCode,
     SingleEntryWorksheet::VatIncludedField, kSingleEntryColumns},
    {DoubleEntryGroup(), DoubleEntryType(), DoubleEntryVersion(), AccountingTable::Recordings, D::VatCode,
     DoubleEntryFamily::VatIncludedField, kDoubleEntryColumns},
    {MulticurrencyGroup(), MulticurrencyType(), MulticurrencyVersion(), AccountingTable::Recordings, D::VatCode,
     DoubleEntryFamily::VatIncludedField, kDoubleEntryColumns},
};

String CellOf(const Line& line, int columnId) {
    String text;
    line.GetCell(columnId, text);
    return text;
}

String SourceValue(const Line& source, const VatColumnSource& column) {
    // An empty condition column forces the fallback even when the primary column has a value.
    // Without that, a filled primary wins and the fallback only replaces an empty one.
    if (column.condition && source.CellView(column.condition).empty()) return CellOf(source, column.fallback);
    String value = CellOf(source, column.primary);
    if (value.isEmpty() && column.fallback) value = CellOf(source, column.fallback);
    return value;
}

// 1 when the source keeps its amounts with VAT included.
int AmountsIncludeVat(const Worksheet& source, const VatSourceKind& kind) {
    const auto* accounting = dynamic_cast<const AccountingWorksheet*>(&source);
    // Amounts count as gross unless the source is an accounting worksheet whose kind has such a
    // parameter and whose flag is off. Only then are they raised by the VAT.
    return !kind.includedField || !accounting || accounting->Parameters().Flag(kind.includedField);
}

} // namespace

const VatSourceKind* FindVatSource(int group, int type, int version) {
    // Group, type and version must all match. The pointer leads into the constant table, so it
    // stays valid and must not be deleted; null means an unsupported kind.
    for (const VatSourceKind& kind : kSources)
        if (kind.group == group && kind.type == type && kind.version == version) return &kind;
    return nullptr;
}

void VatReportWorksheet::LoadAccountingRecords() {
    MainWindow* frame = GetMainWindow();
    if (!frame) return;
    OpenDialog dialog(frame, kit::ResourceString(kStrWorksheetFilter));
    if (!dialog.Show() || dialog.FileName().empty()) return;
    LoadRecordsFrom(FullPath(String(dialog.FileName().c_str())));
}

void VatReportWorksheet::LoadRecordsFrom(const String& fileName) {
    MainWindow* frame = GetMainWindow();
    if (!frame) return;
    // A file that is already open is read from its open worksheet and left open afterwards. The
    // flag below remembers whether this method loaded it and so has to close it.
    Worksheet* source = frame->FindWorksheet(fileName);
    const int loaded = source == nullptr;
    if (loaded) {
        if (!frame->CanOpenWorksheet()) return;
        source = frame->LoadWorksheet(fileName);
        if (!source) return;
    }
    if (source == this || !ImportVatRecords(*source)) {
        AddMessage(nullptr, source->FileName(), kStrVatLoadImpossible, CellPos(-1, -1));
        return;
    }
    if (loaded) (void)frame->CloseWorksheet(source);
    // The totals come after the import, because posting the new records has by then changed the
    // sums of the codes that the chart is filled from.
    ComputeRunningVat();
    ComputeTotalsTable();
}

// Returns 0 when the report or the source is of the wrong kind or lacks the needed table. A
// suitable source without any coded transaction still returns 1, with nothing appended.
int VatReportWorksheet::ImportVatRecords(Worksheet& source) {
    if (!(Kind() == WorksheetKind{VatReportGroup(), VatReportType(), VatReportVersion()})) return 0;
    const WorksheetKind& sourceKind = source.Kind();
    const VatSourceKind* kind = FindVatSource(sourceKind.group, sourceKind.type, sourceKind.version);
    SheetCells* records = FindSheetWindow(VatTable::Records);
    SheetCells* from = kind ? source.FindSheetWindow(kind->tableId) : nullptr;
    if (!records || !from) return 0;
    const int included = AmountsIncludeVat(source, *kind);
    TableData& table = *records->GetTableData();
    const int first = records->LineCount();
    const LineList& lines = from->Lines();
    RecalculationProgress progress(GetMainWindow(), lines.Count());
    const RepaintHold hold(records);
    for (int i = 0; i < lines.Count(); ++i, progress.Step()) {
        const Line& transaction = *lines.At(i);
        if (transaction.CellView(kind->codeColumn).empty()) continue;
        Line line;
        for (const VatColumnSource& column : kind->columns) {
            String value = SourceValue(transaction, column);
            // Empty source values are passed over, so the cell of the new line stays unset.
            if (!value.isEmpty()) (void)table.SetCell(line, column.target, value, SheetCells::kOperationSet);
        }
        // Has to happen before the line is stored and posted, since posting treats Amount as gross
        // and splits the VAT out of it.
        if (!included) MakeGross(line);
        // A failure ends the loading but keeps the lines appended so far, and these still get
        // their undo entry below.
        if (!table.AppendLine() || !table.PutLine(table.LineCount() - 1, line)) break;
        (void)LineAdded(records, table.LineCount() - 1);
    }
    const int appended = records->LineCount() - first;
    SheetWindow* grid = GridWindowOf(records);
    // The whole load is one undo step, given as the first new line and the count less one: three
    // lines appended after ten existing ones give 10 and 2.
    if (appended > 0 && grid && GetMainWindow())
        (void)GetMainWindow()->GetUndoHistory().Push(UndoInsertedKind, grid, records->CursorPos(), first, appended - 1);
    return 1;
}

void VatReportWorksheet::MakeGross(Line& line) {
    SheetCells* codes = FindSheetWindow(VatTable::Codes);
    const String code = CellOf(line, R::Code);
    const String amount = CellOf(line, R::Amount);
    // With no code, an unknown code or no amount there is no rate to apply, and the amount stays
    // as it is.
    const int found = codes && !code.isEmpty() ? codes->FindLineByKey(code) : -1;
    if (found < 0 || amount.isEmpty()) return;
    String rate;
    (void)codes->GetCell(found, VatCodeColumn::Rate, rate);
    // A net of 200 at a rate of 8 becomes 200 + 200 * 8 / 100 = 216. The absolute value makes a
    // rate of -8 give 216 as well, because a rate's sign decides the direction in the VAT balance,
    // not the size of the gross amount.
    const long double net = amount.ToReal();
    String gross = AmountText(net + net * std::fabs(rate.ToReal()) / 100.0L);
    (void)FindSheetWindow(VatTable::Records)->GetTableData()->SetCell(line, R::Amount, gross, SheetCells::kOperationSet);
}
