#pragma once
// The cash book (130, 110, 100): the simplest accounting, a journal of cash recordings
// (Recordings, 101), each a receipt (Credit) or a payment (Debit), posted to a chart of
// categories (Categories, 100, keyed on the category code) with its CA categories and its VAT
// account, and the stored definition of the category form (102), a copy of the Recordings'
// views with fixed fields. Help 4600, icon 6005.
//
// Views: 1 to 3 show tables 100 to 102. Modified state: the worksheet's flag or one of the tables
// 100 and 101. Loading needs both; the Recordings take the focus. The category form follows the
// Recordings' field changes. Parameters record 1: tag 10 the VAT account (a Categories code in
// capitals, without leading '.'), tag 11 VAT included (1 at creation: the amounts include VAT;
// 0: they are net). Both are read by the postings, so changing either advises a rebuild.
//
// Posting (CashBookPosting.cpp). A recording carries a receipt (Credit) or a payment (Debit) and
// may carry a VAT rate; its VAT amount is computed whenever Credit, Debit or the rate is stored
// (none when it carries both amounts: message 6045). Each amount is split by its VAT (VatSplit):
// the net goes to its Category and to its CA category ('.' + CA), the VAT to the VAT account,
// each on the recording's side, and the gross is what moves the cash. So the categories and the
// VAT account add up to the running cash balance. A Credit or Debit of a category moves its
// Balance. Unknown Category or VAT account: 6041 or 6042 with the code when posting; an unknown
// CA category is silent. A line that is not locked loses its lock stamps when posted.
//
// Commands (CashBookRecalculation.cpp): F9 (3609) writes the running cash balance into every
// recording and the group totals and budget differences of Categories; Shift+F9 (3610) empties
// the posted cells of Categories and posts every recording again with its VAT recomputed in the
// current mode, then runs F9.
//
// Input aids (CashBookAids.cpp): the panel shows the recording's category and CA category with
// their descriptions and balances; typing a Category lists the categories (never a CA category),
// typing a CA the CA categories, typing a Doc up to 50 example lines; F6 on a Doc copies the
// example lines of that document code. Menu 6010 "Cash" (CashBookCommands.cpp) holds the
// category form, the examples, print all forms, F9, Shift+F9, the sort by date and the lock.
//
// The category form (CashBookForms.cpp, table 102): the recordings of one category, CA category
// or the VAT account, each with what posting booked on that line and the running balance, so
// that the last balance of a form is the line's Balance.
#include "accounting/base/AccountingKinds.h"
#include "accounting/base/AccountingWorksheet.h"
#include "worksheet/ColumnRows.h"

class FieldFormat;
class LineList;
class SheetWindow;

class CashBookWorksheet : public AccountingWorksheet {
public:
    // The fields of the parameter set.
    enum Field { VatAccountField = 1, VatIncludedField };

    static int ClassGroup() { return CashBookGroup(); }
    static int ClassType() { return CashBookType(); }
    static int ClassVersion() { return CashBookVersion(); }

    // Kind, help 4600, icon 6005, an empty VAT account and VAT included; no table.
    explicit CashBookWorksheet(MainWindow* owner);

    // The title "Cash book", the Categories and the Recordings windows, the category form's
    // stored definition; both windows shown, the Recordings focused.
    void CreateTables() override;

    const String& VatAccount() const { return Parameters().Text(VatAccountField); }
    int VatIncluded() const { return Parameters().Flag(VatIncludedField); }

    // View 1 of Categories ("Basic") and of the Recordings ("Recordings"), with id 1.
    static ColumnList CategoriesColumns(int amountDecimals);
    static ColumnList RecordingsColumns(int amountDecimals);
    // The views after view 1, in the order they are put.
    static std::span<const ViewRow> CategoriesViews();
    static std::span<const ViewRow> RecordingsViews();

    // ---- posting and commands (CashBookPosting.cpp, CashBookRecalculation.cpp) ----
    // The code of a CA category: '.' followed by the CA.
    static String MakeCaKey(const String& ca);
    // The net and gross of the recording's Credit and Debit, by its VAT amount and the VAT mode.
    VatParts CreditParts(SheetCells* recordings, int line) const;
    VatParts DebitParts(SheetCells* recordings, int line) const;
    // F9: the running cash balance into every recording's Balance, then the category totals.
    void ComputeBalanceAndTotals();
    void ComputeRunningBalance();
    void ComputeCategoryTotals();
    // Shift+F9: every posting rebuilt from the recordings; the messages window is emptied first.
    void RecomputeAll();

    // ---- input aids (CashBookAids.cpp) ----
    void CellEdited(SheetCells* window, int line, int columnId, const String& text) override;
    // F6 on a Recordings Doc copies the example lines of the code; 1 when lines were copied.
    int CellAction(SheetCells* window, int line, int columnId, String& text) override;

    // ---- commands (CashBookCommands.cpp) ----
    // Nothing without the Recordings window.
    void ShowRecordingExamples();
    void SortRecordingsByDate();
    // Locks a range of recordings with today's stamps and shows them in the view "Lock".
    void LockRecordings();

    // ---- category forms (CashBookForms.cpp) ----
    static constexpr int kCategoryFormKind = 1;
    // The form of the code; an empty code is asked. 1 when shown.
    int ShowCategoryForm(const String& code);
    void AskCategoryForm();
    // Every code of Categories gets its form printed, after a question; the number printed.
    int PrintAllCategoryForms();
    // Fills the emptied form window with the recordings of the code.
    void FillCategoryForm(const String& code, SheetCells* form);

protected:
    std::unique_ptr<AccountingDataDialog> CreateDataDialog() override;
    std::span<const MenuCommandRow> CommandRows() const override;
    void PostTable(SheetCells* window, int add, int line, int columnId) override;
    void Rebuild() override;
    std::span<const InputRow> InputRows() const override;
    std::span<const ApplicationMenu> ApplicationMenus() const override;
    // A union keeps the book's own line of a category or group total; then it is rebuilt.
    std::span<const UnionRow> UnionRows() const override;
    const PanelPlan* PanelRows() const override;
    std::span<const FormRow> FormRows() const override;
    std::span<const FormClickRow> FormClickRows() const override;
    String FormCode(const FormClickRow& row, const String& text) const override;
    void FillForm(const String& code, int formKind, SheetCells* form) override;
    // The rebuild's postings added up in exact units (CashBookRebuild.cpp); 0, with nothing of
    // Categories or a message written, when an amount is no plain decimal of the amount decimals:
    // the caller then replays.
    [[nodiscard]] virtual int PostAllAtOnce(SheetCells* categories, SheetCells* recordings);

private:
    std::unique_ptr<SheetWindow> CreateCategoriesWindow();
    std::unique_ptr<SheetWindow> CreateRecordingsWindow();
    void PostRecording(SheetCells* recordings, int add, int line, int columnId);
    // F9's running balance added up in exact units (CashBookRebuild.cpp); 0 when an amount is no
    // plain decimal of the amount decimals: the caller then walks the lines.
    [[nodiscard]] int RunningBalanceAtOnce(LineList& lines, const FieldFormat& format);
    // The VAT amount of the recording from its amount and rate; emptied when it has none.
    void UpdateVatAmount(SheetCells* recordings, int line);
};
