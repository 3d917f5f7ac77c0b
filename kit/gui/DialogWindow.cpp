/*
 * Builds a dialog from a template found by id and hands its state to a DialogPrivate, which the
 * other methods reach through Of. Show either runs the modal loop or places and shows a modeless
 * dialog, and EndDlg ends it with the result that is read afterwards.
 */
#include "kit/gui/DialogWindow.h"

#include "kit/base/Resources.h"
#include "kit/gui/Font.h"
#include "kit/gui/private/DialogPrivate.h"
#include "kit/gui/private/KitAccess.h"
#include "kit/gui/private/ToolData.h"

namespace {

// The cast holds because the constructor installs a DialogPrivate in place of the plain window
// data.
DialogPrivate& Of(const DialogWindow& dialog) {
    return static_cast<DialogPrivate&>(KitAccess::Of(dialog));
}

} // namespace

DialogWindow::DialogWindow(Window* parent, ResID id, int modal) {
    const DialogResource* resource = ResourceRegistry::Instance().Dialogs().Find(id);
    KitAccess::Install(*this, std::make_unique<DialogPrivate>(*this, parent, resource, modal != 0));
}

DialogWindow::~DialogWindow() = default;

void DialogWindow::Show(ShowState state) {
    DialogPrivate& d = Of(*this);
    if (d.modal) {
        d.RunModal();
        return;
    }
    d.PlaceOnFirstShow();
    Window::Show(state);
    d.Outer()->raise();
}

void DialogWindow::EndDlg(int result) {
    Of(*this).End(result);
}
int DialogWindow::Result() const {
    return Of(*this).result;
}
int DialogWindow::isModal() const {
    return Of(*this).modal;
}
int DialogWindow::isValid() const {
    return Of(*this).valid;
}

Font* DialogWindow::ChangeFont(Font* font, int applyToControls) {
    Font* previous = Window::ChangeFont(font);
    // A null font puts the controls back to Qt's default font.
    if (applyToControls) Of(*this).Outer()->setFont(font ? KitAccess::Of(*font).font : QFont());
    return previous;
}
