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
#include "accounting/base/AccountingKinds.h"
#include "accounting/base/AccountingWorksheet.h"
#include "worksheet/ColumnRows.h"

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

protected:
    std::unique_ptr<AccountingDataDialog> CreateDataDialog() override;

private:
    std::unique_ptr<SheetWindow> CreateCategoriesWindow();
    std::unique_ptr<SheetWindow> CreateRecordingsWindow();
};
