#pragma once
// The VAT report (135, 100, 100): a chart of VAT codes with their rates (VAT Code, 101, keyed on
// the code), the VAT-bearing transactions (Records, 100), typed or loaded from the accountings,
// whose gross Amount is split into net and VAT by the rate of its code as it is typed, and the
// declaration chart (Totals VAT, 103) whose lines take the totals of chosen codes and add them
// up in groups. The code forms, the expanded totals and the declaration's totals are listed in
// the transient report table (102). Help 4600, icon 6704.
//
// Views: 1 to 4 show tables 101, 100, 103 and 102. Modified state: the worksheet's flag or one
// of the tables 100, 101, 103; loading needs all three and focuses the Records. Parameters
// record 1: tag 1 the VAT balance, the signed sum of the records' VAT (a negative rate counts
// its VAT negative), as a number with the amount decimals; empty counts as 0.
//
// Running sums. Every store into Records passes the hooks: a change of Amount or Code removes
// the line's old contribution before the store and splits and adds the new one after it, a
// whole line counts as its Code. The code's Amount, Net and VAT totals and the balance follow;
// the derived cells of the line itself go into a detached copy written back, which runs no hook.
// A rate changed in VAT Code, work with automatic calculation off and loaded data reach the sums
// only through Recompute all (Shift+F9).
#include "accounting/base/AccountingKinds.h"
#include "accounting/base/AccountingWorksheet.h"
#include "worksheet/ColumnRows.h"

class Line;
class SheetWindow;

class VatReportWorksheet : public AccountingWorksheet {
public:
    enum Field { VatBalanceField = 1 };
    static constexpr int kCodeFormKind = 1;

    static int ClassGroup() { return VatReportGroup(); }
    static int ClassType() { return VatReportType(); }
    static int ClassVersion() { return VatReportVersion(); }

    // Kind, help 4600, icon 6704, an empty VAT balance; no table.
    explicit VatReportWorksheet(MainWindow* owner);

    // The title "VAT Summary" and the VAT Code, Totals VAT and Records windows, each with one
    // empty line, shown in that order; VAT Code takes the focus.
    void CreateTables() override;

    const String& VatBalance() const { return Parameters().Text(VatBalanceField); }

    static ColumnList CodeColumns(int amountDecimals);
    static ColumnList RecordColumns(int amountDecimals);
    static ColumnList TotalsColumns(int amountDecimals);
    static std::span<const ViewRow> RecordViews();
    static std::span<const ViewRow> TotalsViews();

    // ---- recalculation (VatReportRecalculation.cpp) ----
    // F9: the running VAT, then the declaration chart.
    void RecomputeTotals();
    // Tot.Vat of every record: the VAT so far, a negative rate's VAT subtracted, each step added
    // to the rounded value of the line above. Nothing without Records.
    void ComputeRunningVat();
    // The chart: every coded line takes the Amount, Net and VAT totals of its code (negated for
    // '-' and the code; 6766 for an unknown code), the TotGR lines the sums of their groups, every
    // line its rate; 6783 for a coded line without GR, 6784 for one with a TotGR. Clears no
    // messages: the command that runs it does. Nothing without Totals VAT and VAT Code.
    void ComputeTotalsTable();
    // Shift+F9: the messages cleared, every record split anew by the rate of its code (6766 for an
    // unknown one) and the codes' totals, their rates and the balance rebuilt from the records,
    // as posting each record again would leave them; then the running VAT and the chart. Nothing
    // without Records and VAT Code.
    void RecomputeAll();
    // The effective rate of a VAT and a net in percent with 2 decimals; empty unless both are
    // not 0.
    static String RateOfTotals(const String& vat, const String& net);
    // The records by date, rising; equal dates keep their order. The sums do not change.
    void SortRecordsByDate();

    // ---- input aids (VatReportAids.cpp) ----
    // Typing a Code of the Records lists the VAT codes that begin with it, typing a Doc the
    // example lines (at most 50) whose Doc begins with it.
    void CellEdited(SheetCells* window, int line, int columnId, const String& text) override;
    // F6 on a record's Amount: GrossFromNet; on its Doc the examples of the code typed there.
    int CellAction(SheetCells* window, int line, int columnId, String& text) override;
    // The amount taken as net becomes gross at the line's rate made positive (net + net x |rate|
    // / 100), stored through the hooks, one undo step. 1.
    int GrossFromNet(SheetCells* window, int line, const String& text);
    // Opens the examples window of Records.
    void ShowTransactionExamples();

    // ---- code forms and views (VatReportForms.cpp) ----
    // The code form asked for (6776), of the code in capitals.
    void AskCodeForm();
    // The code form of every code of VAT Code, one print job each, after the question 6777.
    void PrintAllCodeForms();
    // The records whose cell in the column equals the value, each with the running VAT, and a
    // bold "Total" line with the summed Amount and Net; titled by the code's description (column
    // Code) or by "COLUMN_NAME = value". Nothing without VAT Code and Records.
    void FillCodeForm(int columnId, const String& value, SheetCells* form);
    // The code form of a column's value in the report table, shown.
    void ShowCodeForm(int columnId, const String& value);
    // For every coded line of the chart the records of its code as they enter the declaration
    // (negated for '-'), each group ending with a bold total line and an empty line.
    void ExpandTotals();
    // The chart's lines without code (its totals and texts), in view "Reports".
    void ShowDeclarationTotals();
    // A code cell (VAT Code and Totals VAT Code, Records and report Code) opens its code form,
    // another Records cell the form of its value; anything else the base.
    void CellDoubleClicked(SheetCells* window, int line, int columnId) override;

    // ---- loading of accounting records (VatReportLoading.cpp) ----
    // Asks an accounting file (an open one is read as it stands), appends its coded transactions
    // to Records and recomputes the running VAT and the chart; a worksheet this command loaded is
    // closed again. 6785 with the file's name for a source it cannot read.
    void LoadAccountingRecords();
    // Appends to Records, posted, every line of the source's transaction table that has a VAT
    // code, in order, as one undo step (none when nothing was appended); an amount kept net by
    // the source is made gross at the code's rate. 0 for a source of another kind or without its
    // table, or without Records.
    int ImportVatRecords(Worksheet& source);
    // LoadAccountingRecords for the file named.
    void LoadRecordsFrom(const String& fileName);

protected:
    void PostTable(SheetCells* window, int add, int line, int columnId) override;
    void Rebuild() override;
    std::span<const InputRow> InputRows() const override;
    std::span<const ApplicationMenu> ApplicationMenus() const override;
    std::span<const MenuCommandRow> CommandRows() const override;
    // Row 1 the code of the record with its description and Amount total.
    const PanelPlan* PanelRows() const override;
    // Row 0 the VAT balance under its label; row 3 the F6 hint on the Amount column.
    void PanelRowZero(InfoPanel& panel, SheetCells* window, CellPos position) override;
    std::span<const FormRow> FormRows() const override;
    // The code form of the code (column Code).
    void FillForm(const String& code, int formKind, SheetCells* form) override;

private:
    // The code of a chart line: without its leading '-', negated when it had one, and the line of
    // the code in VAT Code; -1 for an empty code, and for an unknown one after 6766 at the line.
    struct ChartCode {
        String code;
        int negated = 0;
        int codeLine = -1;
    };
    ChartCode FindChartCode(SheetCells* totals, SheetCells* codes, int line);

    // ---- posting (VatReportPosting.cpp) ----
    // A record's split and its contribution to its code and the balance (Amount and Code only).
    void PostRecord(int add, int line, int columnId);
    // The code's effective rate after its Net or VAT total changed.
    void UpdateCodeRate(int add, int line, int columnId);
    // A chart line's description after its code was typed.
    void TotalsCodeEntered(int add, int line, int columnId);
    void AddToBalance(const String& vat, const String& rate, int add);
    // RecomputeAll's rebuild of the records' splits, the codes' totals and the balance
    // (VatReportRebuild.cpp).
    void RebuildSums(SheetCells* records, SheetCells* codes);
    // A loaded net amount made gross at its code's rate (GrossFromNet's arithmetic).
    void MakeGross(Line& line);

    std::unique_ptr<SheetWindow> CreateCodesWindow();
    std::unique_ptr<SheetWindow> CreateRecordsWindow();
    std::unique_ptr<SheetWindow> CreateTotalsWindow();
};
