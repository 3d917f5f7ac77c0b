// The application menus of the accountings: each application names its menus and the rows of
// its commands, and the base builds the menus and dispatches the commands from them.
#include "accounting/base/AccountingWorksheet.h"

#include "kit/base/StringTable.h"
#include "kit/gui/Event.h"
#include "kit/gui/Menu.h"
#include "worksheet/SheetMenus.h"

namespace {

constexpr std::size_t kMaxApplicationMenus = 2;

} // namespace

std::span<const ApplicationMenu> AccountingWorksheet::ApplicationMenus() const {
    return {};
}

std::span<const MenuCommandRow> AccountingWorksheet::CommandRows() const {
    return {};
}

std::unique_ptr<SheetMenus> AccountingWorksheet::CreateMenus() {
    std::unique_ptr<SheetMenus> menus = Worksheet::CreateMenus();
    Menu* bar = menus->MenuBar();
    const std::span<const ApplicationMenu> own = ApplicationMenus();
    for (std::size_t i = 0; i < own.size() && i < kMaxApplicationMenus; ++i) {
        auto menu = std::make_unique<Menu>(ResID(own[i].menuId));
        if (bar) bar->AppendItem(menu.get(), kit::ResourceString(own[i].titleId));
        if (i == 0)
            menus->SetSubMenu1(std::move(menu));
        else
            menus->SetSubMenu2(std::move(menu));
    }
    if (!bar) return menus;
    for (const MenuCommandRow& row : CommandRows())
        if (!row.run) (void)bar->EnableItem(row.commandId, 0);
    return menus;
}

int AccountingWorksheet::MenuCommand(const MenuCommandEvt& event) {
    const int id = event.GetItemID();
    for (const MenuCommandRow& row : CommandRows()) {
        if (row.commandId != id) continue;
        if (row.run) row.run(*this);
        return 1;
    }
    return Worksheet::MenuCommand(event);
}
