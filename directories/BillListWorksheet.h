#pragma once
// The bill listing: a directory of issued bills (number, date, client, object, expiring date,
// amount, payment date, code and notes), one bill per line of table 100. Its own command gathers
// the unpaid bills into the selections table, sorted by expiring date, read-only. It prints no
// labels and copies no row. Kind (400, 150, 100).
#include "directories/DirectoryWorksheet.h"

class BillListWorksheet : public DirectoryWorksheet {
public:
    static constexpr int BillListGroup = 400;
    static constexpr int BillListType = 150;
    static constexpr int BillListVersion = 100;
    static constexpr int kUnpaidBillsView = 10;

    enum Field {
        NumberField = 1,
        ClientCodeField = 2,
        ObjectField = 3,
        ExpiringDateField = 4,
        AmountField = 5,
        PaymentDateField = 6,
        NotesField = 7,
        CodeField = 8,
        ClientField = 9,
        DateField = 10,
    };

    static int ClassGroup() { return BillListGroup; }
    static int ClassType() { return BillListType; }
    static int ClassVersion() { return BillListVersion; }

    explicit BillListWorksheet(MainWindow* owner);

    std::unique_ptr<SheetMenus> CreateMenus() override;
    // The print-merge file, the list column and the unpaid bills; every other command goes to
    // the worksheet's view commands, so the row copy and the labels do nothing here.
    int MenuCommand(const MenuCommandEvt& event) override;
    void DefineColumns(ColumnList& out, int amountDecimals) override;
    std::unique_ptr<SheetWindow> CreateMainTable() override;
    // The title and the list-column definition; both label layouts keep their empty defaults.
    void SetDefaults() override;

    // The lines of table 100 without a payment date (an empty line too), copied into the
    // selections table 1000 as protected lines that know their source line, sorted by expiring
    // date (an empty date first), shown in view 10. 1 when shown, 0 without table 100.
    int SelectUnpaidBills();
};
