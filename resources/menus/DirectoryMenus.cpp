#include "resources/menus/DirectoryMenus.h"

#include "kit/base/Resources.h"

namespace {

constexpr MenuEntry kAddressesMenu[] = {
    {MenuItem, 6402, "~Copy row in clipboard"},
    {MenuItem, 6400, "Create file for print merge..."},
    {MenuItem, 6401, "Create ~list column..."},
    {MenuSeparator},
    {MenuItem, 6403, "Print label ~1..."},
    {MenuItem, 6404, "Print label ~2..."},
};

constexpr MenuEntry kDocumentStoreMenu[] = {
    {MenuItem, 6402, "~Copy row in clipboard"},
    {MenuItem, 6400, "Create file for print merge..."},
    {MenuItem, 6401, "Create ~list column..."},
    {MenuSeparator},
    {MenuItem, 6403, "Print label ~1..."},
    {MenuItem, 6404, "Print label ~2..."},
};

constexpr MenuEntry kLibraryMenu[] = {
    {MenuItem, 6400, "Create file for print merge..."},
    {MenuItem, 6401, "Create ~list column..."},
    {MenuSeparator},
    {MenuItem, 6403, "Print label ~1..."},
    {MenuItem, 6404, "Print label ~2..."},
};

constexpr MenuEntry kToDoMenu[] = {
    {MenuItem, 6400, "Create file for print merge..."},
    {MenuItem, 6401, "Create ~list column..."},
};

constexpr MenuEntry kBillListMenu[] = {
    {MenuItem, 6400, "Create file for print merge..."},
    {MenuItem, 6401, "Create ~list column..."},
    {MenuSeparator},
    {MenuItem, 6410, "Unpayed ~bills"},
};

constexpr MenuResource kMenus[] = {{6410, kAddressesMenu},
                                   {6415, kDocumentStoreMenu},
                                   {6420, kLibraryMenu},
                                   {6425, kToDoMenu},
                                   {6430, kBillListMenu}};

} // namespace

void RegisterDirectoryMenus() {
    ResourceRegistry::Instance().Menus().Add(kMenus);
}
