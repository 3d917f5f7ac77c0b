#include "resources/menus/DirectoryMenus.h"

#include "kit/base/Resources.h"

namespace {

// The print-merge file and the label printing stand disabled until they are built.
constexpr MenuEntry kAddressesMenu[] = {
    {MenuItem, 6402, "~Copy row in clipboard"},
    {MenuItem, 6400, "Create file for print merge...", MenuDisabled},
    {MenuItem, 6401, "Create ~list column..."},
    {MenuSeparator},
    {MenuItem, 6403, "Print label ~1...", MenuDisabled},
    {MenuItem, 6404, "Print label ~2...", MenuDisabled},
};

constexpr MenuResource kMenus[] = {{6410, kAddressesMenu}};

} // namespace

void RegisterDirectoryMenus() {
    ResourceRegistry::Instance().Menus().Add(kMenus);
}
