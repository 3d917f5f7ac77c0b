#pragma once
// The widgets behind the kit's controls, made for a window (from a template or on request) and
// connected so that they report what the user does to that window. The program's own changes of
// a control report nothing.
//
// Check boxes and radio buttons do not change their state when clicked: the click is reported
// and the window sets the state itself.
#include "kit/base/Resources.h"

#include <QCheckBox>
#include <QRadioButton>
#include <vector>

class QWidget;
class WindowPrivate;

class NoToggleCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override {}
};

class NoToggleRadioButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void nextCheckState() override {}
};

namespace kit {

// The property of a control's widget that holds the text it was given, in the internal code
// page and with its '~'.
inline constexpr const char* kTextProperty = "kitText";

// The property of a scroll bar's widget that holds the thumb position the window set.
inline constexpr const char* kThumbProperty = "kitThumb";

// The property of a push button's widget that marks the dialog's default button (Enter clicks it).
inline constexpr const char* kDefaultProperty = "kitDefault";

// Marks a push button as the default (or no longer): Enter clicks it, and the style draws it
// with its default emphasis.
void MarkDefault(QWidget& button, bool on);

// The widget of a control of the given kind, child of parent, reporting to holder under id.
QWidget* MakeControlWidget(ControlKind kind, int id, const char* text, int style, QWidget* parent,
                           WindowPrivate& holder);
// Static texts with a mnemonic lead to the next control that takes the focus.
void ConnectLabels(const std::vector<QWidget*>& widgetsInOrder);

} // namespace kit
