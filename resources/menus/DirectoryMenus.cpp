#include "resources/menus/DirectoryMenus.h"

#include "kit/base/Resources.h"

#include <span>

namespace {

// The address book and the document store: row copy, print merge, list column and labels; the
// library without the row copy, the to-do list with the print merge and the list column only.
constexpr MenuEntry kCopyAndLabelsMenu[] = {
    {MenuItem, 6402, "~Copy row in clipboard"},
    {MenuItem, 6400, "Create file for print merge..."},
    {MenuItem, 6401, "Create ~list column..."},
    {MenuSeparator},
    {MenuItem, 6403, "Print label ~1..."},
    {MenuItem, 6404, "Print label ~2..."},
};

constexpr MenuEntry kBillListMenu[] = {
    {MenuItem, 6400, "Create file for print merge..."},
    {MenuItem, 6401, "Create ~list column..."},
    {MenuSeparator},
    {MenuItem, 6410, "Unpayed ~bills"},
};

constexpr MenuResource kMenus[] = {{6410, kCopyAndLabelsMenu},
                                   {6415, kCopyAndLabelsMenu},
                                   {6420, std::span(kCopyAndLabelsMenu).subspan(1)},
                                   {6425, std::span(kCopyAndLabelsMenu).subspan(1, 2)},
                                   {6430, kBillListMenu}};

} // namespace

void RegisterDirectoryMenus() {
    ResourceRegistry::Instance().Menus().Add(kMenus);
}
