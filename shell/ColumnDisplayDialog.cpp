/*
 * Runs a modal dialog over its own copy of a column, ending with 1 for control 1 and 0 for control
 * 2; other buttons leave it open.
 */
#include "shell/ColumnDisplayDialog.h"

namespace {

constexpr int kColumnDisplayDialog = 4037;
constexpr int kColumnDisplayHelp = 2092;

} // namespace

ColumnDisplayDialog::ColumnDisplayDialog(Window* parent, const Column& column)
    : AppDialog(parent, kColumnDisplayDialog, 1), m_column(column) {
    SetHelpId(kColumnDisplayHelp);
}

long ColumnDisplayDialog::ButtonClick(const ControlEvt& event) {
    AppDialog::ButtonClick(event);
    if (event.GetControlID() == 1) EndDlg(1);
    if (event.GetControlID() == 2) EndDlg(0);
    return 1;
}
