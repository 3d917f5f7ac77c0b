#pragma once
// The single entry accounting (110, 100, 100): a journal of transactions (Transactions, 102),
// each one amount moved out of or into an account (Ct. Credit or Ct. Debit, a line of Accounts,
// 100) and booked to a category (a line of Categories, 101), with its VAT going to the VAT
// account, and the stored definition of the account and category form (103). Help 4400, icon
// 5605.
//
// Views: 1 to 4 show tables 100 to 103. Modified state: the worksheet's flag or one of the tables
// 100 to 102. Loading needs the three; the Transactions take the focus. The form follows the
// Transactions' field changes. Parameters record 1: tag 1 the Difference, tag 10 the VAT account
// (an Accounts code in capitals, without leading '.'), tag 11 VAT included (1 at creation).
//
// Posting (SingleEntryPosting.cpp). A transaction's amount is split by its VAT (VatSplit): the
// account, the money side, takes the gross, the category and the CA category ('.' + CA) the
// net, the VAT account the VAT on the other side. The Difference follows what the accounts
// receive less what the categories and the VAT account receive, so a complete transaction leaves
// it where it was; a code that names no line shows up in it. The VAT amount is computed when the
// Amount or the rate is stored; a line that is not locked loses its lock stamps when posted.
//
// Commands (SingleEntryRecalculation.cpp, SingleEntryCommands.cpp): F9 (3609) the group totals
// and budget differences of both charts; Shift+F9 (3610) empties the Difference and the posted
// cells of both charts and posts every line again, the VAT recomputed in the current mode, added
// up in exact sums where the amounts allow (SingleEntryRebuild.cpp), else replayed. Menu
// 5607 "SAccount1": the forms, the examples, print all forms, F9, Shift+F9, the expiring dates,
// the sort by date and the lock.
//
// Input aids (SingleEntryAids.cpp): the panel shows the transaction's accounts, category and CA
// category with their balances and, when not 0, the Difference; typing a code lists the codes of
// its chart (a '.' lists the CA categories), typing a Doc up to 50 example lines; F6 on a Doc
// copies the example lines of that code.
//
// Forms (SingleEntryForms.cpp, table 103): the transactions of an account or of a category, each
// with what posting booked on that line and the running balance from the opening balance, so that
// the last Saldo of a form is the line's Balance.
#include "accounting/base/AccountingKinds.h"
#include "accounting/base/AccountingWorksheet.h"
#include "worksheet/ColumnRows.h"

class SheetWindow;

class SingleEntryWorksheet : public AccountingWorksheet {
public:
    // The fields of the parameter set.
    enum Field { DifferenceField = 1, VatAccountField, VatIncludedField };
    // The form kinds.
    static constexpr int kAccountFormKind = 1;
    static constexpr int kCategoryFormKind = 2;

    static int ClassGroup() { return SingleEntryGroup(); }
    static int ClassType() { return SingleEntryType(); }
    static int ClassVersion() { return SingleEntryVersion(); }

    // Kind, help 4400, icon 5605, an empty Difference and VAT account, VAT included; no table.
    explicit SingleEntryWorksheet(MainWindow* owner);

    // The title "Single Entry Accounting", the Accounts, Categories and Transactions windows, the
    // form's stored definition; the three windows shown, the Transactions focused.
    void CreateTables() override;

    const String& Difference() const { return Parameters().Text(DifferenceField); }
    const String& VatAccount() const { return Parameters().Text(VatAccountField); }
    int VatIncluded() const { return Parameters().Flag(VatIncludedField); }

    // View 1 ("Basic") of Accounts (isCategories 0) or Categories (1), of the Transactions and
    // of the form, with id 1.
    static ColumnList ChartColumns(int isCategories, int amountDecimals);
    static ColumnList TransactionsColumns(int amountDecimals);
    static ColumnList FormColumns(int amountDecimals);
    // The views after view 1, in the order they are put.
    static std::span<const ViewRow> ChartViews();
    static std::span<const ViewRow> TransactionsViews();

    // ---- posting and recalculation (SingleEntryPosting.cpp, SingleEntryRecalculation.cpp) ----
    // The code of a CA category: '.' followed by the CA.
    static String MakeCaKey(const String& ca);
    // The net and gross of the transaction's Amount, by its VAT amount and the VAT mode.
    VatParts AmountParts(SheetCells* transactions, int line) const;
    // F9 for one chart, and for both (Accounts, then Categories).
    void ComputeTotals(SheetCells* chart);
    void ComputeAllTotals();
    // Shift+F9: every posting and the Difference rebuilt from the lines; the messages window is
    // emptied first.
    void RecomputeAll();

    // ---- input aids (SingleEntryAids.cpp) ----
    void CellEdited(SheetCells* window, int line, int columnId, const String& text) override;
    // F6 on a Transactions Doc copies the example lines of the code; 1 when lines were copied.
    int CellAction(SheetCells* window, int line, int columnId, String& text) override;

    // ---- commands (SingleEntryCommands.cpp) ----
    void ShowTransactionExamples();
    void SortTransactionsByDate();
    // Locks a range of transactions with today's stamps and shows them in the view "Lock".
    void LockRecords();
    // The unpaid transactions with an expiring date, earliest first, protected.
    void SelectExpiringDates();

    // ---- forms (SingleEntryForms.cpp) ----
    void AskAccountForm();
    void AskCategoryForm();
    int PrintAllAccountForms();
    int PrintAllCategoryForms();
    // Fill the emptied form window with the transactions of the code from the balance.
    void FillCategoryLines(const String& code, SheetCells* form, long double balance);
    void FillAccountLines(const String& code, SheetCells* form, long double balance);

protected:
    std::unique_ptr<AccountingDataDialog> CreateDataDialog() override;
    std::span<const MenuCommandRow> CommandRows() const override;
    std::span<const ApplicationMenu> ApplicationMenus() const override;
    void PostTable(SheetCells* window, int add, int line, int columnId) override;
    void Rebuild() override;
    std::span<const InputRow> InputRows() const override;
    // A union keeps the book's own line of an account, a category or a group total.
    std::span<const UnionRow> UnionRows() const override;
    const PanelPlan* PanelRows() const override;
    // Row 0: the Difference, when it is not 0.
    void PanelRowZero(InfoPanel& panel, SheetCells* window, CellPos position) override;
    std::span<const FormRow> FormRows() const override;
    std::span<const FormClickRow> FormClickRows() const override;
    String FormCode(const FormClickRow& row, const String& text) const override;
    // Title, headers and the opening line from the master line, then the form's lines.
    void FillForm(const String& code, int formKind, SheetCells* form) override;
    // Shift+F9's postings added up in exact units (SingleEntryRebuild.cpp), on charts emptied of
    // them with their key indexes at hand; 0, with nothing of the charts, the Difference or a
    // message written, when an amount is no plain decimal of the amount decimals: the caller then
    // replays.
    [[nodiscard]] virtual int PostAllAtOnce(SheetCells* accounts, SheetCells* categories, SheetCells* transactions);

private:
    void PostTransaction(SheetCells* transactions, int add, int line, int columnId);
    // The VAT amount of the transaction from its amount and rate; emptied when it has none.
    void UpdateVatAmount(SheetCells* transactions, int line);
};
