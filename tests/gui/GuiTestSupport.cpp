/*
 * Records what the kit delivers to windows and dialogs so that tests can compare it afterwards.
 * Handlers write to their own object's record first, and only then run a test's callback or end
 * the dialog. The idle count is shared by the whole process and carries over between tests until
 * it is reset.
 */
#include "tests/gui/GuiTestSupport.h"

namespace guitest {
namespace {
int g_idleCount = 0;
} // namespace

void IdleCalled(int) {
    ++g_idleCount;
}
int IdleCount() {
    return g_idleCount;
}
void ResetIdleCount() {
    g_idleCount = 0;
}

long RecordingWindow::Expose(const ExposeEvt& e) {
    record.exposed.push_back(e.GetExposedArea());
    if (onExpose) onExpose(e);
    return 1;
}

long RecordingWindow::MenuCommand(const MenuCommandEvt& e) {
    record.commands.push_back(e.GetItemID());
    return 1;
}

long RecordingWindow::KeyDown(const KeyEvt& e) {
    const int keys = (e.isShift() ? KeyShift : 0) | (e.isCtrl() ? KeyCtrl : 0) | (e.isAlt() ? KeyAlt : 0);
    // Ctrl with the character g and no virtual key is stored as {'g', KeyCtrl}.
    record.keysDown.push_back({e.GetVirtualKey() ? e.GetVirtualKey() : e.GetChar(), keys});
    return 1;
}

long RecordingWindow::HelpRequest(const HelpRequestEvt& e) {
    if (e.GetType() == HelpRequestWindow) ++record.helpRequests;
    return 1;
}

long RecordingWindow::MenuInit(const MenuInitEvt& e) {
    record.menuInits.push_back(e.GetMenu() == GetMenu());
    return 1;
}

long RecordingDialog::ButtonClick(const ControlEvt& e) {
    record.clicks.push_back(e.GetControlID());
    // A callback replaces the default ending, so closing the dialog is then its task.
    if (onClick)
        onClick(e);
    else if (e.GetControlID() == 1)
        EndDlg(1);
    else if (e.GetControlID() == 2)
        EndDlg(0);
    return 1;
}

long RecordingDialog::ListBoxClk(const ControlEvt& e) {
    record.events.push_back(EvListBoxClk);
    // Stored among the clicks too, which keeps the order between lists and buttons visible.
    record.clicks.push_back(e.GetControlID());
    return listClkResult;
}

long RecordingDialog::ListBoxSel(const ControlEvt&) {
    record.events.push_back(EvListBoxSel);
    return 1;
}

long RecordingDialog::EditChange(const ControlEvt&) {
    record.events.push_back(EvEditChange);
    return 1;
}

} // namespace guitest
