/*
 * Runs a modal dialog over its own copy of a column; control 1 ends it with 1, control 2 with 0,
 * and other buttons leave it open.
 */
#include "shell/FieldDataDialog.h"

namespace {

constexpr int kFieldDataDialog = 4040;
constexpr int kFieldDataHelp = 2093;

} // namespace

FieldDataDialog::FieldDataDialog(Window* parent, const Column& column, int isNew)
    : AppDialog(parent, kFieldDataDialog, 1), m_column(column), m_isNew(isNew) {
    SetHelpId(kFieldDataHelp);
}

long FieldDataDialog::ButtonClick(const ControlEvt& event) {
    AppDialog::ButtonClick(event);
    if (event.GetControlID() == 1) EndDlg(1);
    if (event.GetControlID() == 2) EndDlg(0);
    return 1;
}
