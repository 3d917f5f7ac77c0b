/*
 * Builds the single table window shared by the directory applications and routes menu commands to
 * the operations that work on it. For a new worksheet, CreateTables calls the application's
 * CreateMainTable and SetDefaults, then shows the window. An application can hand its view
 * definitions to MakeMainTable, which calls back into DefineColumns and derives each further view
 * from that one column set. Commands act on the window CommandWindow picks, and unknown ones fall
 * through to Worksheet.
 */
#include "directories/DirectoryWorksheet.h"

#include "core/table/ColumnList.h"
#include "core/table/TableData.h"
#include "directories/DirectoryDataDialog.h"
#include "kit/base/StringTable.h"
#include "kit/gui/Event.h"
#include "kit/gui/Icon.h"
#include "kit/gui/Menu.h"
#include "resources/help/HelpIds.h"
#include "resources/images/ImageIds.h"
#include "resources/menus/CommandIds.h"
#include "sheetview/SheetWindow.h"
#include "shell/MainWindow.h"
#include "worksheet/SheetMenus.h"

DirectoryWorksheet::DirectoryWorksheet(MainWindow* owner) : Worksheet(owner) {
    // A derived constructor runs after this one and overwrites the kind: the document store turns
    // type 110 into 120. Help id and icon stay unless it sets them too.
    SetGroup(DirectoryGroup);
    SetType(DirectoryType);
    SetVersion(DirectoryVersion);
    SetHelpId(kHelpDirectories);
    if (owner) SetIcon(std::make_unique<Icon>(ResID(kIconDirectory)));
}

DirectoryWorksheet::~DirectoryWorksheet() = default;

void DirectoryWorksheet::CreateTables() {
    // The window has to be added first, because ShowNewWindows names it only by its table id.
    AddSheetWindow(CreateMainTable());
    SetDefaults();
    ShowNewWindows({kMainTableId}, kMainTableId);
}

int DirectoryWorksheet::EditBasicData() {
    DirectoryDataDialog dialog(GetMainWindow());
    dialog.SetHeader1(Header1());
    dialog.SetHeader2(Header2());
    dialog.Show();
    const int result = dialog.Result();
    // Result 0 leaves both headers untouched; any other result takes them over and is passed on
    // unchanged.
    if (result == 0) return 0;
    TakeHeaders(dialog.Header1(), dialog.Header2());
    return result;
}

int DirectoryWorksheet::TableIdOfView(int view) const {
    if (view == kBasicView) return kMainTableId;
    return Worksheet::TableIdOfView(view);
}

int DirectoryWorksheet::isModified() const {
    return isModifiedWithTable(kMainTableId);
}

void DirectoryWorksheet::SetModified(int modified) {
    SetModifiedWithTable(modified, kMainTableId);
}

int DirectoryWorksheet::CopyRowToClipboard() {
    return 0;
}

int DirectoryWorksheet::MenuCommand(const MenuCommandEvt& event) {
    switch (event.GetItemID()) {
    case kCmdListColumn:
        // Column 51 is rebuilt only after the definition was accepted, so Cancel leaves its texts
        // alone and returns 0.
        return EditListColumn() ? ComputeListColumn() : 0;
    case kCmdCopyRow:
        return CopyRowToClipboard();
    case kCmdPrintMerge:
        return CreatePrintMergeFile();
    case kCmdLabels1:
        return PrintLabels(Layout1());
    case kCmdLabels2:
        return PrintLabels(Layout2());
    default:
        return Worksheet::MenuCommand(event);
    }
}

std::unique_ptr<SheetMenus> DirectoryWorksheet::AppendMenu(int menuId, int titleId) {
    // The qualified call is needed: an application's CreateMenus calls AppendMenu, so a virtual
    // call here would recurse without end.
    std::unique_ptr<SheetMenus> menus = Worksheet::CreateMenus();
    auto submenu = std::make_unique<Menu>(ResID(menuId));
    // The bar receives a plain pointer, so this must come before the move below, which leaves
    // submenu null.
    if (menus->MenuBar()) menus->MenuBar()->AppendItem(submenu.get(), kit::ResourceString(titleId));
    menus->SetSubMenu1(std::move(submenu));
    return menus;
}

SheetCells* DirectoryWorksheet::CommandWindow() const {
    if (SheetCells* active = ActiveCells()) return active;
    // This can be null too, when table 100 has no window, so the result needs a null test.
    return MainSheet();
}

std::unique_ptr<SheetWindow> DirectoryWorksheet::MakeMainTable(int titleId,
                                                               const std::vector<ViewDefinition>& views) {
    std::unique_ptr<SheetWindow> window = NewSheetWindow();
    window->SetTableId(kMainTableId);
    window->SetTitle(String(kit::ResourceString(titleId)));
    TableData* table = window->GetTableData();
    table->AppendLine();
    ColumnList basic;
    DefineColumns(basic, AmountDecimals());
    basic.SetId(kBasicView);
    (void)table->PutColumnSet(basic);
    for (const ViewDefinition& definition : views) {
        ColumnList view(basic);
        view.SetId(definition.id);
        view.SetName(String(kit::ResourceString(definition.nameId)), 1);
        // The copy starts with the visibility of view 1, so everything is hidden before the listed
        // columns are switched on.
        for (int position = 0; position < view.Count(); ++position)
            view.ColumnAt(position)->SetVisible(0);
        for (std::size_t i = 0; i < definition.visible.size(); ++i) {
            view.SetVisible(definition.visible[i], 1);
            // The index is the target position: for {2, 51} column 2 goes to position 0 and column
            // 51 to position 1, with the rest behind them.
            if (definition.moveToFront) view.MoveColumn(definition.visible[i], static_cast<int>(i));
        }
        (void)table->PutColumnSet(view);
    }
    table->SelectColumnSet(kBasicView);
    return window;
}
