#pragma once
// The base of the four accountings and the VAT report: what they share of the worksheet's
// contract, described by each application's rows instead of written again by each.
//
// Store hooks. The accountings keep their derived cells (balances, totals, VAT) up to date as
// values are stored: CellReplacing removes a cell's old contribution, CellStored posts the new
// one, LineDeleting and LineAdded do the same for a whole line, which a table of the table list
// posts as one of its columns (wholeLineColumn; 0: a whole line posts nothing). Every hook does
// nothing (and accepts) while its table's automatic calculation is off; otherwise it enters the
// recursion guard with its window, line, column and kind (0 for a store, 1 for a replacement),
// refuses (0) when the guard refuses, lets the application post (PostTable) and gives the
// guard's Leave: 0 when an endless recursion was found below it.
//
// Table list (TableList.h): views, modified state, tables a file must hold, focus after loading
// and the stored definitions that follow a table's fields.
//
// Stored form: the worksheet's group (WorksheetGroup.h) with the base data group 1115 and then
// the parameters record 1 (ParameterSet.h). A file without record 1 keeps the values the
// constructor set; a group without one of the required tables resets the worksheet and fails.
//
// Basic data: the application's dialog from rows (AccountingDataDialog); on OK the headers and
// every parameter are taken and, when a parameter that the postings read changed, message 3115
// advises a full recalculation. Copying the basic data of a worksheet of the same kind takes
// the headers and every parameter, and recalculates when a parameter the postings read changed
// (the shell's rebuild of an old file unions the lines first, under the constructor's values).
#include "accounting/base/FormRows.h"
#include "accounting/base/ChartPosting.h"
#include "accounting/base/ParameterSet.h"
#include "accounting/base/TableList.h"
#include "worksheet/Worksheet.h"

#include <memory>
#include <span>

class AccountingDataDialog;
class AccountingWorksheet;
class LineList;

// A typed value's normalisation: in the column of the table every leading character of the set
// is removed, repeatedly, and so is every trailing character of the second set (an examples
// window counts as the table it shows the examples of).
struct InputRow {
    int tableId;
    int columnId;
    const char* leading;
    const char* trailing = "";
};

// An application menu appended to the worksheet menu bar: its resource and its title's string.
struct ApplicationMenu {
    int menuId;
    int titleId;
};

// A command of the application's menus and keys and what runs it (RunMember below). A row
// without runner keeps its item disabled until its command is built: enabling it is giving the
// row its member.
struct MenuCommandRow {
    int commandId;
    void (*run)(AccountingWorksheet& worksheet);
};

// The information panel of a transaction table: for the line under the cursor each row shows a
// code the line names, looked up in the key of another table, and cells of the line found.
// A cell's place, x and width in characters, and its form: right-aligned, and for an amount
// with thousands separators (and red by its sign where the row says so).
struct PanelCellLayout {
    int x;
    int width;
    int right;
    int amount;
};

// One row of the panel. The code is the cell of the cursor line in the column; with a marker it
// is put in front, or takes the place of a leading '-' when replacesMinus (the cost allocations'
// rule). Slot 0 shows the code, the slots from 1 the cells of the line found (0 ends them). A
// code that no line of the table has leaves the row empty.
struct PanelRow {
    static constexpr int kMaxCells = 4;
    int row;
    int columnId;
    char marker;
    int replacesMinus;
    int tableId;
    int cells[kMaxCells];
    int redWhenNegative; // 1: an amount with a '-' in red, else in the panel's colour
};

// The panel of an application: the table whose cursor fills it, the layout of the slots (0 the
// code) and the rows. The panel is filled only while the windows of the rows' tables are open,
// and that of the further table too when it names one (the totals of row 0; 0 names none).
struct PanelPlan {
    int tableId;
    std::span<const PanelCellLayout> cells;
    std::span<const PanelRow> rows;
    int furtherTableId = 0;
};

// A field of a suggested example line: the column and the width it is cut or padded to; width 0
// takes the whole text. The first field is the matched one, padded but never cut.
struct ExampleField {
    int columnId;
    int width;
};

class InfoPanel;

// A table whose lines, after a union, lose the appended ones whose key already occurred in the
// lines it had before, key column by key column in the order given (0 ends the list; an empty
// key never counts as a duplicate).
struct UnionRow {
    int tableId;
    int keyColumns[3];
};

class AccountingWorksheet : public Worksheet {
public:
    static constexpr int kParametersRecord = 1;
    // The column a whole line of an account table is posted as.
    static constexpr int kWholeLine = -2;

    AccountingWorksheet(MainWindow* owner, TableList tables, std::span<const ParameterRow> parameters);

    // ---- the worksheet's operations ----
    [[nodiscard]] int Save(RecordFile& file) override;
    [[nodiscard]] int Load(RecordFile& file) override;
    int LineAdded(SheetCells* window, int line) override;
    int CellStored(SheetCells* window, int line, int columnId) override;
    int LineDeleting(SheetCells* window, int line) override;
    int CellReplacing(SheetCells* window, int line, int columnId) override;
    int CopyBasicData(Worksheet& other) override;
    // ---- union (AccountingUnion.cpp) ----
    // The base union (null: the user chooses and loads the partner); after a merge the full
    // recalculation posts the combined lines. The base union's result: 0 when nothing was merged,
    // and then nothing is recalculated.
    int Union(Worksheet* other) override;
    // The base union of the table; for a table of the union rows, the target's key index is
    // brought up to date first and the appended lines whose key occurred before them are removed
    // afterwards, key by key. 0 when the base refused the table.
    int UnionTable(SheetCells* source, SheetCells* target) override;
    // The application's dialog (CreateDataDialog); the dialog's result.
    int EditBasicData() override;
    int TableIdOfView(int view) const override;
    int isModified() const override;
    void SetModified(int modified) override;
    void FieldsRedefined(SheetCells* window, const ColumnList& columns) override;
    // Normalises the value by the application's input rows; nothing is refused.
    int ValidateInput(SheetCells* window, int columnId, String& value) override;

    ParameterSet& Parameters() { return m_parameters; }
    const ParameterSet& Parameters() const { return m_parameters; }
    const TableList& Tables() const { return m_tables; }

    // Copies the example lines of a document code (F6 on the Doc column of a transaction table,
    // which each application's CellAction hands here with the ids of its Doc and Date columns):
    // every example line whose Doc in capitals is the code goes in at the current line, in order,
    // with the Date of the current line and as Doc the number after the Doc of the line above
    // (empty when that is not a number other than 0), and is posted as a new line. The first
    // match asks whether to go on (3119); No copies nothing. One undo step removes the copies.
    // 1 when lines were copied; 0 for No, or when no example has the code (message 3067 at the
    // cursor with the code).
    int CopyExampleLines(SheetCells* window, int line, const String& code, int docColumn, int dateColumn);

    // The VAT of an amount at a percentage: A*r/(1+r) (A*r/(1-r) for a negative rate) when the
    // VAT is included in the amount, A*r when the amount is net; rounded half away from zero at
    // the amount decimals, empty when zero.
    String VatAmount(const String& amount, const String& percent, int included) const;
    // The unrounded VAT of an amount at a rate (the percentage divided by 100), by the rule above.
    static long double VatValue(long double amount, long double rate, int included);
    // A line that is not locked keeps no lock stamp: its date and time cells are emptied.
    static void ClearLockStamps(SheetCells* window, int line, int dateColumn, int timeColumn);
    // An amount with the amount decimals, rounded half away from zero; empty when zero.
    String AmountText(long double value) const;

    // ---- input aids (AccountingAids.cpp) ----
    // With the cursor on a line of the plan's table and the windows of every row's table there:
    // the panel leaves list mode, is cleared, shows the rows and the application's row 0
    // (PanelRowZero) and is repainted. Nothing without a frame or a plan.
    void CursorMoved(SheetCells* window, CellPos position) override;
    // The most lines a list of suggested keys or examples shows in the panel.
    static constexpr int kSuggestionCap = 50;
    // Lists in the panel the keys of the table that begin with the prefix (every key for an empty
    // one) and that the filter lets through (null: all), each padded to 11 characters and
    // followed by the text of its line in the column, in the order of the lines; at most cap
    // lines (0: no limit). Nothing without the window or a key index.
    void SuggestKeys(SheetCells* window, int textColumn, const String& prefix, int cap,
                     int (*filter)(std::string_view key));
    // Lists in the panel the example lines of the window's table whose first field, in
    // capitals, begins with the prefix (every one for an empty prefix; with skipEmpty none whose
    // first field is empty), laid out by the fields; at most cap lines (0: no limit).
    void SuggestExamples(SheetCells* window, const String& prefix, std::span<const ExampleField> layout, int cap,
                         int skipEmpty = 0);
    // The frame's information panel; null without frame.
    InfoPanel* Panel() const;

    // ---- application menus (AccountingMenus.cpp) ----
    // The worksheet menu bar with the application's menus appended under their titles (at most
    // two), the items of the rows without runner disabled; the bar's key hints reach them.
    std::unique_ptr<SheetMenus> CreateMenus() override;
    // A command of the application's rows runs (a row without runner does nothing) and gives 1;
    // any other goes to the base (the views).
    int MenuCommand(const MenuCommandEvt& event) override;

    // ---- commands over a table of the application (AccountingCommands.cpp) ----
    // Opens the examples window of the table with its example lines; nothing without its window.
    void ShowTableExamples(int tableId);
    // Sorts the lines of the transaction table by Date (column 1), rising, lines of one date in
    // their order and lines without date first, and refreshes its window; the undo history is
    // emptied first. Nothing without the window.
    void SortRecordingsByDate(int tableId);

    // ---- forms (AccountingForms.cpp; the application's rows in FormRows.h) ----
    // Opens the form of the code: an empty code is asked (the form's prompt and help page, the
    // text under the cursor of the active table window proposed; a cancelled or empty answer does
    // nothing), the code goes into capitals, the form window is opened empty with its source
    // table, FillForm fills it, and it is shown with its line heights. 1 when shown; 0 for an
    // unknown kind, no code or no form window.
    int ShowForm(String code, int formKind);
    // Asks the kind's question; on Yes fills and prints the form of every code of the master
    // table in turn, one print job each, every page, stopping at the first job that does not run
    // to its end (cancelled or failed). The number of forms printed to the end.
    int PrintAllForms(int formKind);
    // Narrows the form of the kind to the lines whose cell in the column equals the value, in one
    // pass, and carries the remaining lines anew from 0, rounded at every line. Nothing without a
    // form window.
    void FilterForm(int formKind, int columnId, const String& value);
    // The selections window derived from the table, with a protected copy of every line that has
    // an expiring date and no payment date (each leading back to its line), sorted by the
    // expiring date and shown in view 2. Nothing without the table's window.
    void ShowExpiringDates(int tableId, int expiringColumn, int paidColumn);
    // The copies of ShowExpiringDates appended to target; the number copied.
    static int CopyExpiringLines(const LineList& source, LineList& target, int expiringColumn, int paidColumn,
                                 MainWindow* frame);
    // A double click on a cell of a click row opens the form of its code; on another cell of a
    // form (column above 0) narrows that form to the cell's value; anywhere else the base.
    void CellDoubleClicked(SheetCells* window, int line, int columnId) override;
    // The row of the form kind; null when the application has none.
    const FormRow* FindFormRow(int formKind) const;
    // The code a double-clicked cell names by the row's rule. Base: the Code and Allocation
    // rules; VatAccount gives the text as Code does.
    virtual String FormCode(const FormClickRow& row, const String& text) const;

    // ---- the charts of the single-sided books (AccountingChartPosting.cpp, ChartPosting.h) ----
    // A value with the decimals, rounded half away from zero; empty when zero.
    static String DecimalText(long double value, int decimals);
    // The net and gross parts of an amount with the VAT it carries (an empty VAT: none).
    VatParts VatSplit(const String& amount, const String& vat, int included) const;
    // Adds (add 1) or subtracts (add 0) the amount at the cell; an empty amount stores nothing.
    static void AddTo(SheetCells* window, int line, int columnId, const String& amount, int add);
    // Posts (add 1) or removes (add 0) the contribution of a chart cell to its line's Balance:
    // Credit and the opening balance (apertureColumn; 0 when the chart has none) add, Debit
    // subtracts. A posted Code or TotGR on a line that has both reports messageId at the line;
    // the value stays.
    void PostChartLine(int add, SheetCells* window, int line, int columnId, int apertureColumn, int messageId);
    // The group totals of a chart (F9): the total columns of every TotGR line rebuilt from the
    // lines whose GR names it, then Budget diff. rewritten, without hooks, on every line with a
    // Balance or a Budget. Repaints are held; the window is refreshed.
    void ComputeChartTotals(SheetCells* window, std::span<const int> totalColumns);
    // Posts every line of each step's window again as a store of the step's column, steps in
    // order, with the automatic calculation of every table of the table list on meanwhile and
    // the windows' own flags given back afterwards. 1 when complete; 0 at the first refusal,
    // after message 3123 at that line.
    [[nodiscard]] int ReplayPostings(std::span<const ReplayStep> steps);

protected:
    // The application's information panel. Base: none.
    virtual const PanelPlan* PanelRows() const;
    // After the rows: what the application shows in row 0 for the line. Base: nothing.
    virtual void PanelRowZero(InfoPanel& panel, SheetCells* window, CellPos position);
    // Shows the text in the slot of the panel's row with the layout (an amount formatted, red
    // when it has a '-' and redWhenNegative).
    static void ShowPanelCell(InfoPanel& panel, int row, int slot, const PanelCellLayout& layout, const String& text,
                              int redWhenNegative);

    // The application's menus and the commands of its menus and keys. Base: none.
    virtual std::span<const ApplicationMenu> ApplicationMenus() const;
    virtual std::span<const MenuCommandRow> CommandRows() const;

    // Posts (add 1) or removes (add 0) the contribution of the cell, or of the whole line for
    // the table's whole-line column, inside the recursion guard. Base: nothing.
    virtual void PostTable(SheetCells* window, int add, int line, int columnId);
    // The full recalculation, which posts every line anew. Base: nothing.
    virtual void Rebuild();
    // The application's input rows. Base: none.
    virtual std::span<const InputRow> InputRows() const;
    // The application's de-duplication rows of a union. Base: none.
    virtual std::span<const UnionRow> UnionRows() const;
    // The application's basic data dialog; null keeps the base dialog with the two headers.
    virtual std::unique_ptr<AccountingDataDialog> CreateDataDialog();

    // ---- forms ----
    // The application's form kinds and double-click rows. Base: none.
    virtual std::span<const FormRow> FormRows() const;
    virtual std::span<const FormClickRow> FormClickRows() const;
    // Fills the emptied form window of the kind with the form of the code: title, headers, lines.
    // Base: nothing.
    virtual void FillForm(const String& code, int formKind, SheetCells* form);
    // The form window of the row, opened empty (stored or derived) with its source table; null
    // when there is none.
    SheetWindow* OpenFormWindow(const FormRow& row);

private:
    int RunHook(SheetCells* window, int add, int line, int columnId);
    int WholeLineHook(SheetCells* window, int line, int add);

    TableList m_tables;
    ParameterSet m_parameters;
};

// The runner of a command row: a member of the application's class without arguments, as in
// {kCmdSearchDifference, RunMember<&DoubleEntryFamily::SearchDifference>}.
template <class> struct MemberClass;
template <class Result, class Class> struct MemberClass<Result (Class::*)()> {
    using Type = Class;
};
template <auto Member> void RunMember(AccountingWorksheet& worksheet) {
    using Application = typename MemberClass<decltype(Member)>::Type;
    (void)(static_cast<Application&>(worksheet).*Member)();
}
