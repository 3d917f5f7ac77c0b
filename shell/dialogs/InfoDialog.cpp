#include "shell/dialogs/InfoDialog.h"

InfoDialog::InfoDialog(Window* parent) : AppDialog(parent, DialogId, 1) {}

long InfoDialog::ButtonClick(const ControlEvt& event) {
    AppDialog::ButtonClick(event);
    EndDlg(1);
    return 1;
}
