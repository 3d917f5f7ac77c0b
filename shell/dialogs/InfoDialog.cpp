/*
 * Builds the box from its template and ends it on any button click.
 */
#include "shell/dialogs/InfoDialog.h"

#include "resources/dialogs/DialogIds.h"

InfoDialog::InfoDialog(Window* parent) : AppDialog(parent, kDlgInfo, 1) {}

long InfoDialog::ButtonClick(const ControlEvt& event) {
    AppDialog::ButtonClick(event);
    EndDlg(1);
    return 1;
}
