// Push buttons, check boxes, radio buttons and group boxes.
#include "kit/gui/CheckBox.h"
#include "kit/gui/GroupBox.h"
#include "kit/gui/PushButton.h"
#include "kit/gui/RadioButton.h"
#include "kit/gui/private/ControlWidgets.h"
#include "kit/gui/private/KitAccess.h"
#include "kit/gui/private/Text.h"
#include "kit/gui/private/WindowPrivate.h"

#include <QAbstractButton>
#include <QGroupBox>

namespace {

// A control with no widget, or with a widget that is no button, gives null here; the callers below
// then do nothing or report 0.
QAbstractButton* ButtonOf(const Control& control) {
    return qobject_cast<QAbstractButton*>(KitAccess::Of(control).Outer());
}

void SetButtonText(const Control& control, const char* text) {
    QAbstractButton* button = ButtonOf(control);
    if (!button) return;
    // The property keeps the bytes as the caller gave them, null as empty, while the button shows
    // the mnemonic form; DialogDriver::Text reads the property back.
    button->setProperty(kit::kTextProperty, QByteArray(text ? text : ""));
    button->setText(kit::ToMnemonicText(text));
}

void SetChecked(const Control& control, int on) {
    QAbstractButton* button = ButtonOf(control);
    if (!button) return;
    // Qt ignores setChecked on a button that is not checkable, so this has to come first.
    button->setCheckable(true);
    button->setChecked(on != 0);
}

int isChecked(const Control& control) {
    const QAbstractButton* button = ButtonOf(control);
    return button && button->isChecked();
}

} // namespace

void PushButton::SetText(const char* text) {
    SetButtonText(*this, text);
}

void PushButton::SetDefault(int on) {
    QAbstractButton* button = ButtonOf(*this);
    if (!button) return;
    // Turning the default on first takes the mark from any marked sibling, so that two buttons of
    // one parent do not both carry it. Turning it off touches no sibling.
    if (on && button->parentWidget())
        for (QAbstractButton* other :
             button->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
            if (other != button && other->property(kit::kDefaultProperty).toBool())
                kit::MarkDefault(*other, false);
    kit::MarkDefault(*button, on != 0);
}

void CheckBox::SetCheck(int on) {
    SetChecked(*this, on);
}
int CheckBox::GetCheck() const {
    return isChecked(*this);
}
void CheckBox::SetText(const char* text) {
    SetButtonText(*this, text);
}

void RadioButton::SetCheck(int on) {
    SetChecked(*this, on);
}
int RadioButton::GetCheck() const {
    return isChecked(*this);
}
void RadioButton::SetText(const char* text) {
    SetButtonText(*this, text);
}

void GroupBox::SetText(const char* text) {
    // ButtonOf cannot serve here, since a QGroupBox is no QAbstractButton.
    auto* box = qobject_cast<QGroupBox*>(KitAccess::Of(*this).Outer());
    if (!box) return;
    box->setProperty(kit::kTextProperty, QByteArray(text ? text : ""));
    box->setTitle(kit::ToMnemonicText(text));
}
