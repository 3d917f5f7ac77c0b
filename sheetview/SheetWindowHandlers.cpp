// The mouse, key, activation and command handlers of the grid window, and the editor entries.
// Until the interaction with the user is built they keep the kit's own handling.
#include "sheetview/SheetWindow.h"

#include "core/TableData.h"

// Input, activation, menu and help events pass unchanged to ChildAppWindow, and its result goes
// back to the caller, so nothing here touches the selection, the cursor or the scroll position.
// The scroll and command entries have no effect. Only CommitEdit changes data, by handing the text
// to SetCellAt.
long SheetWindow::Dispatch(const Event& event) {
    return ChildAppWindow::Dispatch(event);
}
long SheetWindow::MouseButtonDn(const MouseEvt& event) {
    return ChildAppWindow::MouseButtonDn(event);
}
long SheetWindow::MouseButtonUp(const MouseEvt& event) {
    return ChildAppWindow::MouseButtonUp(event);
}
long SheetWindow::MouseButtonDblClk(const MouseEvt& event) {
    return ChildAppWindow::MouseButtonDblClk(event);
}
long SheetWindow::MouseMove(const MouseEvt& event) {
    return ChildAppWindow::MouseMove(event);
}
long SheetWindow::MouseDrag(const MouseEvt& event) {
    return ChildAppWindow::MouseDrag(event);
}
long SheetWindow::KeyDown(const KeyEvt& event) {
    return ChildAppWindow::KeyDown(event);
}
long SheetWindow::KeyUp(const KeyEvt& event) {
    return ChildAppWindow::KeyUp(event);
}
long SheetWindow::Activate(const Event& event) {
    return ChildAppWindow::Activate(event);
}
long SheetWindow::DeActivate(const Event& event) {
    return ChildAppWindow::DeActivate(event);
}
long SheetWindow::FocusChange(const FocusChangeEvt& event) {
    return ChildAppWindow::FocusChange(event);
}
long SheetWindow::Close(const Event& event) {
    return ChildAppWindow::Close(event);
}
long SheetWindow::MenuInit(const MenuInitEvt& event) {
    return ChildAppWindow::MenuInit(event);
}
long SheetWindow::MenuCommand(const MenuCommandEvt& event) {
    return ChildAppWindow::MenuCommand(event);
}
long SheetWindow::HelpRequest(const HelpRequestEvt& event) {
    return ChildAppWindow::HelpRequest(event);
}

void SheetWindow::Show(ShowState state) {
    ChildAppWindow::Show(state);
}

// Zero tells the caller that no scroll step was made; the four drag steps below are empty, so
// calling them directly moves nothing either.
int SheetWindow::AutoScroll() {
    return 0;
}
void SheetWindow::DragScrollUp() {}
void SheetWindow::DragScrollDown() {}
void SheetWindow::DragScrollLeft() {}
void SheetWindow::DragScrollRight() {}

// The parameter stays unnamed because nothing reads it: whatever number comes in is dropped.
void SheetWindow::BarCommand(int) {}
int SheetWindow::ExecuteCommand() {
    return 0;
}

// Without the editor a committed text is stored as any other value.
int SheetWindow::CommitEdit(CellPos pos, const String& text) {
    // The result of SetCellAt is passed on, so a refused text reaches the caller as 0. No undo
    // record is pushed on this path.
    return SetCellAt(pos.GetLine(), pos.GetColumn(), text);
}
// Switching on or off is the same here: no state is kept and no repaint follows.
void SheetWindow::SetEditorActive(int) {}
