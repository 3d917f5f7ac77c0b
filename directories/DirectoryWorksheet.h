#pragma once
// The base of the directory applications (addresses, document store, library, to-do list, bill
// listing): a worksheet with one table of its own, table 100, whose lines are the entries of the
// directory and whose columns are plain typed fields; nothing is computed while the user types.
//
// Every directory has the columns 50 "Selection Code" and 51 "List" (a text built on command from
// other fields of the line by the worksheet's list-column definition, ListColumn.h), four views of
// table 100 (1 all fields, 2 print, 3 selection code, 4 list), two label layouts, a basic data
// dialog with the two headers and an application menu.
//
// An application supplies, through the four operations added here, its column set
// (DefineColumns), its table window with the views (CreateMainTable), its defaults (title, label
// layouts, list-column definition: SetDefaults) and its row copy (CopyRowToClipboard). The factory
// creates only the applications, never a bare directory, so the first three and the menus are
// abstract.
//
// Stored form, inside the worksheet's object 1113 after the base data group 1115: the label
// layouts 1 and 2 (groups 1119) and record 5, the list-column definition as held (empty payload
// for an empty definition). Loading reads the records one level below the worksheet's header:
// the first 1119 goes to layout 1, every later one to layout 2; a missing record 5 leaves the
// definition empty; a file without table 100 resets the worksheet and fails. Column 51 keeps the
// saved texts: it is not rebuilt on loading.
//
// Modified state: the worksheet's own flag or table 100's; the selections and examples tables do
// not count. Clearing the flag clears table 100's too.
#include "directories/ListColumn.h"
#include "directories/labels/LabelLayout.h"
#include "worksheet/SheetCells.h"
#include "worksheet/Worksheet.h"

#include <vector>

class DiskFile;
class LabelPrinter;

class DirectoryWorksheet : public Worksheet {
public:
    static constexpr int DirectoryGroup = 400;
    static constexpr int DirectoryType = 110;
    static constexpr int DirectoryVersion = 100;
    static constexpr int kMainTableId = 100;
    static constexpr int kSelectionCodeColumn = 50;
    static constexpr int kListColumnField = kListColumnId;
    static constexpr int kDefinitionRecord = 5;
    // The views of table 100.
    static constexpr int kBasicView = 1;
    static constexpr int kPrintView = 2;
    static constexpr int kSelectionView = 3;
    static constexpr int kListView = 4;
    // The commands of the directory menus.

    static int ClassGroup() { return DirectoryGroup; }
    static int ClassType() { return DirectoryType; }
    static int ClassVersion() { return DirectoryVersion; }

    // The base for the main window: kind (400, 110, 100), help 4820, icon 6401, empty layouts
    // with their defaults and an empty definition.
    explicit DirectoryWorksheet(MainWindow* owner);
    ~DirectoryWorksheet() override;

    // ---- the worksheet's operations ----
    [[nodiscard]] int Save(RecordFile& file) override;
    [[nodiscard]] int Load(RecordFile& file) override;
    // A new directory: the main table's window, the defaults, the window shown and focused.
    void CreateTables() override;
    // Dialog 6400 with the two headers; OK marks the worksheet modified. The dialog's result.
    int EditBasicData() override;
    std::unique_ptr<SheetMenus> CreateMenus() override = 0;
    // View 1 is table 100; other views as the base.
    int TableIdOfView(int view) const override;
    int isModified() const override;
    // The print-merge file (6400), the list column (6401), the row copy (6402) and the labels
    // (6403, 6404); any other command goes to the view commands.
    int MenuCommand(const MenuCommandEvt& event) override;
    void SetModified(int modified) override;

    // ---- the application's operations ----
    // The column set of view 1: a list named "Basic" with id 1.
    virtual void DefineColumns(ColumnList& out, int amountDecimals) = 0;
    // The table window of table 100 with one empty line and the views, view 1 current.
    virtual std::unique_ptr<SheetWindow> CreateMainTable() = 0;
    // Title, label layouts and list-column definition of a new worksheet.
    virtual void SetDefaults() = 0;
    // The current line to the clipboard (command 6402); 1 when copied. Base: nothing, 0.
    virtual int CopyRowToClipboard();

    // The menus of the table windows: the worksheet's menu bar with the application's submenu
    // (menu resource menuId under the text of string titleId).
    std::unique_ptr<SheetMenus> AppendMenu(int menuId, int titleId);

    // ---- print-merge file (DirectoryPrintMerge.cpp) ----
    // Asks for a file name ("*.txt") and writes the print-merge file of the active table window
    // (table 100 when the active window is not one of this worksheet's); an existing file only
    // after the rewrite question. 1 when written; 0 when cancelled, refused or failed (a failure
    // posts 3061 with the file name and leaves an existing file as it was).
    int CreatePrintMergeFile();
    // Appends the data lines of the window's table to the open file, one line per table line;
    // 1, or 0 at the first failed write.
    [[nodiscard]] int WritePrintMergeLines(DiskFile& file, SheetCells* window);

    // ---- label printing (DirectoryLabels.cpp) ----
    // The run on one of the two layouts: dialog 4049, the labels of the active table window's
    // lines, the checks, dialog 4050 and the job. 1 when the labels were printed.
    int PrintLabels(LabelLayout& layout);
    // Dialog 4049 on a copy of the layout; on "Print" the copy replaces the layout, the worksheet
    // is marked modified and the result is 1; on Cancel 0.
    int RunLabelPrintDialog(LabelLayout& layout);
    // Dialog 4050 for the job; 1 when the user chose "Print".
    int RunLabelSessionDialog(LabelPrinter& printer, LabelLayout& layout);

    // ---- list column (DirectoryWorksheetList.cpp) ----
    // Dialog 6415 on the columns of the active table window's view and a copy of the definition;
    // on OK the copy replaces the definition and the result is 1, on Cancel 0.
    int EditListColumn();
    // Rebuilds column 51 of every line of the active table window's table (table 100 when the
    // active window is not one of this worksheet's); 1, 0 without window.
    int ComputeListColumn();
    int ComputeListColumn(SheetCells* window);

    // ---- data ----
    LabelLayout& Layout1() { return m_layout1; }
    LabelLayout& Layout2() { return m_layout2; }
    const TaggedText& ListDefinition() const { return m_listDefinition; }
    TaggedText& ListDefinition() { return m_listDefinition; }
    SheetCells* MainSheet() const { return FindSheetWindow(kMainTableId); }

protected:
    // The window whose command runs: the active one when it belongs to this worksheet, else the
    // window of table 100.
    SheetCells* CommandWindow() const;
    // Fills the views 2-4 of a table window made from view 1: the visible columns of each view in
    // the order given (views 2 and 3 keep view 1's order, view 4 moves its columns to the front).
    struct ViewDefinition {
        int id;
        int nameId;
        std::vector<int> visible;
        bool moveToFront;
    };
    std::unique_ptr<SheetWindow> MakeMainTable(int titleId, const std::vector<ViewDefinition>& views);

private:
    LoadStep LoadRecord(RecordFile& file, int& layoutsRead);

    LabelLayout m_layout1;
    LabelLayout m_layout2;
    TaggedText m_listDefinition;
};
