/*
 * Gives a worksheet with one table its identity, window, menu and modified state. The constructor
 * keeps the identity because the title and the menu are made from it later, in CreateTables and
 * CreateMenus. Derived classes supply the table through CreateMainTable and end their loading with
 * FinishLoad.
 */
#include "pricing/SingleTableWorksheet.h"

#include "core/table/TableData.h"
#include "kit/base/StringTable.h"
#include "kit/gui/Icon.h"
#include "kit/gui/Menu.h"
#include "sheetview/SheetWindow.h"
#include "worksheet/SheetMenus.h"

SingleTableWorksheet::SingleTableWorksheet(MainWindow* owner, const Identity& identity)
    : Worksheet(owner), m_identity(identity) {
    SetGroup(identity.kind.group);
    SetType(identity.kind.type);
    SetVersion(identity.kind.version);
    SetIcon(std::make_unique<Icon>(ResID(identity.iconId)));
}

void SingleTableWorksheet::CreateTables() {
    SetTitle(String(kit::ResourceString(m_identity.titleId)));
    // CreateMainTable is pure virtual, so it is called here and not in the constructor, where the
    // derived class does not exist yet.
    AddSheetWindow(CreateMainTable());
    ShowNewWindows({kMainTableId}, kMainTableId);
}

int SingleTableWorksheet::LineAdded(SheetCells*, int) {
    return 1;
}

std::unique_ptr<SheetMenus> SingleTableWorksheet::CreateMenus() {
    std::unique_ptr<SheetMenus> menus = Worksheet::CreateMenus();
    auto submenu = std::make_unique<Menu>(ResID(m_identity.menuId));
    // The menu bar gets the plain pointer before the next line moves ownership to menus; after the
    // move submenu would be null.
    if (menus->MenuBar()) menus->MenuBar()->AppendItem(submenu.get(), kit::ResourceString(m_identity.menuTitleId));
    menus->SetSubMenu1(std::move(submenu));
    return menus;
}

int SingleTableWorksheet::TableIdOfView(int view) const {
    return view == 1 ? kMainTableId : Worksheet::TableIdOfView(view);
}

int SingleTableWorksheet::isModified() const {
    return isModifiedWithTable(kMainTableId);
}

void SingleTableWorksheet::SetModified(int modified) {
    SetModifiedWithTable(modified, kMainTableId);
}

int SingleTableWorksheet::FinishLoad() {
    // A load that produced no table 100 is undone as a whole, so no half-filled worksheet remains.
    if (!MainSheet()) {
        Reset();
        return 0;
    }
    RestoreWindowPlacements();
    return 1;
}

int SingleTableWorksheet::Decimals(int columnId) const {
    int decimals = 0;
    if (const SheetCells* window = MainSheet()) window->GetTableData()->GetDecimals(columnId, decimals);
    return decimals;
}

std::unique_ptr<SheetWindow> SingleTableWorksheet::NewMainWindow(int tableTitleId) {
    std::unique_ptr<SheetWindow> window = NewSheetWindow();
    window->SetTableId(kMainTableId);
    window->SetTitle(String(kit::ResourceString(tableTitleId)));
    return window;
}
