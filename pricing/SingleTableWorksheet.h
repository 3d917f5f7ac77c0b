#pragma once
// The common part of the offer and the pricing: a worksheet of one table of its own, table 100,
// shown in one window, with the application's menu appended to the worksheet's menu bar. View 1
// is table 100. The worksheet is modified when its own flag or table 100's is set; clearing the
// flag clears table 100's too. A file without table 100 does not load.
#include "worksheet/Worksheet.h"

class SingleTableWorksheet : public Worksheet {
public:
    static constexpr int kMainTableId = 100;

    // Who the application is: its kind and icon, the string that names a new worksheet and its
    // menu (resource menuId, under the string menuTitleId).
    struct Identity {
        WorksheetKind kind;
        int iconId;
        int titleId;
        int menuId;
        int menuTitleId;
    };

    SingleTableWorksheet(MainWindow* owner, const Identity& identity);

    // A new worksheet: its title, the window of table 100 shown.
    void CreateTables() override;
    int LineAdded(SheetCells* window, int line) override;
    std::unique_ptr<SheetMenus> CreateMenus() override;
    int TableIdOfView(int view) const override;
    int isModified() const override;
    void SetModified(int modified) override;

    // The window of table 100 with one empty line and its views.
    virtual std::unique_ptr<SheetWindow> CreateMainTable() = 0;
    SheetCells* MainSheet() const { return FindSheetWindow(kMainTableId); }

protected:
    // The end of a load: with table 100 the placements restored and 1; without, the worksheet
    // reset and 0.
    int FinishLoad();
    // A new window of table 100 titled by the string tableTitleId, not yet in the worksheet.
    std::unique_ptr<SheetWindow> NewMainWindow(int tableTitleId);
    // The decimals of a column of table 100; 0 without the table or the column.
    int Decimals(int columnId) const;

private:
    Identity m_identity;
};
