/*
 * Builds what a new accounting of the family starts with: its windows, column lists and stored
 * definitions. CreateTables sets the order and calls the application's virtual builders, while
 * titles, views and default lines come from m_texts. That member is a reference, so the
 * FamilyTexts given to the constructor must outlive the object. TotalsColumns serves both the
 * Totals window and the report table, and the form and report lists are changed copies of the
 * lists passed in, which stay as they were.
 */
#include "accounting/doubleentry/DoubleEntryFamily.h"

#include "accounting/base/AccountingTables.h"
#include "accounting/base/TableWindows.h"
#include "core/table/ColumnSetList.h"
#include "core/table/Line.h"
#include "core/table/TableData.h"
#include "kit/base/StringTable.h"
#include "sheetview/SheetWindow.h"

namespace {

// Id 0 stands for no text and gives an empty string without a resource lookup; the default Totals
// lines use it for cells that stay empty.
String ResourceText(int id) {
    return id ? String(kit::ResourceString(id)) : String();
}

} // namespace

DoubleEntryFamily::DoubleEntryFamily(MainWindow* owner, const FamilyTexts& texts, TableList tables,
                                     std::span<const ParameterRow> parameters)
    : AccountingWorksheet(owner, tables, parameters), m_texts(texts), m_formRow(AccountFormRow(texts.worksheetTitleId)) {
    Parameters().SetFlag(VatIncludedField, 1);
}

void DoubleEntryFamily::CreateTables() {
    SetTitle(ResourceText(m_texts.worksheetTitleId));
    AddSheetWindow(CreateAccountsWindow());
    AddSheetWindow(CreateRecordingsWindow());
    // Does nothing in this class; an application that overrides it adds its companion windows
    // here, right after the transaction window.
    AddTransactionCompanions();
    AddStoredDefinition(*this, AccountingTable::AccountForm, AccountFormColumns(AmountDecimals()),
                        m_texts.transactionViews, 0);
    AddSheetWindow(CreateTotalsWindow());
    AddStoredDefinition(*this, AccountingTable::Report, ReportColumns(AmountDecimals()), m_texts.reportViews,
                        ChartColumn::Group);
    NarrowWindows();
    ShowNewWindows({AccountingTable::Accounts, AccountingTable::Recordings, AccountingTable::Totals},
                   AccountingTable::Recordings);
}

void DoubleEntryFamily::AddTransactionCompanions() {}

// Works on the current size, so each call takes off one more unit: a width of 600 becomes 599,
// then 598. Windows that are not found are skipped.
void DoubleEntryFamily::NarrowWindows() {
    for (const int id : {AccountingTable::Accounts, AccountingTable::Recordings, AccountingTable::Totals}) {
        SheetWindow* window = FindGridWindow(id);
        if (!window) continue;
        const Dimension size = window->GetSize();
        window->ChangeSize(Dimension(size.Width() - 1, size.Height()));
    }
}

// ---- table builders -----------------------------------------------------------------------

ColumnList DoubleEntryFamily::TotalsColumns(int amountDecimals) const {
    // Titles are taken by position, so the six ids in the family's texts must follow the order of
    // the rows below.
    const int* t = m_texts.totalsColumnTitleIds;
    const ColumnRow rows[] = {
        {ChartColumn::Group, t[0], FieldFormat::Text, 0, 150, ColumnCapitals | ColumnSystem | ColumnFixedProtection},
        {ChartColumn::Description, t[1], FieldFormat::Text, 0, 800, ColumnSystem},
        {ChartColumn::TotalGroup, t[2], FieldFormat::Text, 10, 100,
         ColumnCapitals | ColumnSystem | ColumnFixedProtection | ColumnCentred},
        {ChartColumn::Balance, t[3], FieldFormat::Amount, 0, 250, ColumnSystem | ColumnFixedProtection},
        {ChartColumn::TotalOnly, t[4], FieldFormat::TrueFalse, 0, 200, ColumnHidden},
        {ChartColumn::HoldLine, t[5], FieldFormat::TrueFalse, 0, 200, ColumnHidden},
    };
    return ColumnListOfRows(m_texts.totalsTitleId, rows, amountDecimals);
}

ColumnList DoubleEntryFamily::FormColumns(const ColumnList& transactions, std::span<const ColumnRow> inserted,
                                          int position, std::initializer_list<int> hidden) const {
    ColumnList form(transactions);
    // The copy still carries the transactions' name, so the form gets its own.
    form.SetName(ResourceText(m_texts.accountFormTitleId), 1);
    for (const int id : hidden)
        form.SetVisible(id, 0);
    InsertColumnRows(form, position, inserted, AmountDecimals());
    return form;
}

ColumnList DoubleEntryFamily::ReportColumnsOf(const ColumnList& accounts, int amountDecimals,
                                              std::initializer_list<int> hidden) const {
    ColumnList report(accounts);
    const ColumnList totals = TotalsColumns(amountDecimals);
    // Copies one Totals column into the report and makes it system and protected there, whatever
    // its flags in Totals: TotalOnly and HoldLine have neither flag in TotalsColumns. An id that
    // Totals lacks is passed over.
    const auto takeFromTotals = [&report, &totals](int id, int position) {
        Column column;
        if (!totals.GetColumn(id, column)) return;
        column.SetSystem(1);
        column.SetProtectionFixed(1);
        report.CreateColumn(column, position);
    };
    // Position 0 puts GR first, and -1 appends, so the other three end up last in the order
    // listed.
    takeFromTotals(ChartColumn::Group, 0);
    for (const int id : {ChartColumn::TotalGroup, ChartColumn::TotalOnly, ChartColumn::HoldLine})
        takeFromTotals(id, -1);
    for (const int id : hidden)
        report.SetVisible(id, 0);
    return report;
}

std::unique_ptr<SheetWindow> DoubleEntryFamily::MakeTotalsWindow() {
    std::unique_ptr<SheetWindow> window = MakeTableWindow(*this, AccountingTable::Totals, m_texts.totalsTitleId,
                                                          TotalsColumns(AmountDecimals()), {}, ChartColumn::Group);
    TableData* table = window->GetTableData();
    const int count = static_cast<int>(m_texts.totalsLines.size());
    // Starts at 1 because the new window already holds one line: nine default lines need eight
    // more.
    for (int line = 1; line < count; ++line)
        (void)window->AppendLine();
    for (int line = 0; line < count; ++line) {
        const TotalsLine& defaults = m_texts.totalsLines[line];
        const std::pair<int, String> cells[] = {
            {ChartColumn::Group, ResourceText(defaults.groupId)},
            {ChartColumn::Description, ResourceText(defaults.descriptionId)},
            {ChartColumn::TotalGroup, ResourceText(defaults.totalGroupId)},
            {ChartColumn::HoldLine, String(defaults.holdLine ? "1" : "")},
        };
        for (const auto& [column, text] : cells)
            if (!text.isEmpty()) (void)window->SetCell(line, column, text, 0);
        table->Lines().At(line)->SetFontStyle(defaults.style);
    }
    // The index is refreshed once, after every line has its GR code, and the table is protected
    // only when the default texts are in place.
    table->RefreshKeyIndex(1);
    table->SetProtected(1);
    return window;
}
