/*
 * Creates the Qt widget for each kind of template control and turns its signals into reports to
 * the holding window, tagged with the control's id. MakeControlWidget picks the maker for the kind
 * and stores the original text on the result. The connections use the holder's context object, so
 * they end when it is destroyed. ConnectLabels is a second pass: it needs the finished widgets in
 * template order to lead mnemonics to the controls that follow.
 */
#include "kit/gui/private/ControlWidgets.h"

#include "kit/gui/private/Text.h"
#include "kit/gui/private/WindowPrivate.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

namespace kit {
namespace {

// Reports double clicks of buttons, which Qt gives to the button alone.
class DoubleClickReporter : public QObject {
public:
    // The button is the parent, so the reporter is destroyed along with it.
    DoubleClickReporter(WindowPrivate& holder, int id, QObject* parent)
        : QObject(parent), m_holder(holder), m_id(id) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonDblClick) m_holder.ReportControl(EvButtonDblClk, m_id);
        // The button still handles the event, and Qt treats it as another press: a double click on
        // a push button reports a click, the double click and a second click.
        return false;
    }

private:
    WindowPrivate& m_holder;
    int m_id;
};

// An entry that gets the focus otherwise than by a click selects its whole text, so that what is
// typed replaces the preset value: when its dialog opens or comes back to the front, when the
// program focuses it, and (as the entry does itself) when Tab or a mnemonic reaches it.
class SelectOnFocus : public QObject {
public:
    explicit SelectOnFocus(QLineEdit* entry) : QObject(entry), m_entry(entry) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::FocusIn) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // A click should place the cursor, and a closing popup such as the context menu should
        // leave the selection as it was, so these two reasons are left out.
        if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason) m_entry->selectAll();
        return false;
    }

private:
    QLineEdit* m_entry;
};

// A group box of a template frames controls that are its siblings, not its children, so its
// mnemonic leads to the control that follows it in the template, as a label's does.
class MnemonicGroupBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;
    // Becomes null when the control is destroyed; the mnemonic is then handled by QGroupBox
    // itself.
    QPointer<QWidget> buddy;

protected:
    bool event(QEvent* event) override {
        if (event->type() != QEvent::Shortcut || !buddy) return QGroupBox::event(event);
        buddy->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
};

} // namespace

// A widget that is not a QPushButton gets the property alone, since only push buttons have Qt's
// default state.
void MarkDefault(QWidget& button, bool on) {
    button.setProperty(kDefaultProperty, on);
    if (auto* push = qobject_cast<QPushButton*>(&button)) push->setDefault(on);
}

namespace {

template <class Button> QWidget* MakeButton(Button* button, int id, WindowPrivate& holder) {
    // In a dialog Qt would otherwise make a push button the default one as soon as it gets the
    // focus; this leaves the choice to MarkDefault.
    button->setAutoDefault(false);
    QObject::connect(button, &QAbstractButton::clicked, &holder.context,
                     [&holder, id] { holder.ReportControl(EvButtonClick, id); });
    button->installEventFilter(new DoubleClickReporter(holder, id, button));
    return button;
}

template <class Check> QWidget* MakeCheck(Check* check, int id, WindowPrivate& holder) {
    // Qt makes radio buttons with the same parent exclude one another. Turned off, a click on one
    // does not uncheck its siblings.
    check->setAutoExclusive(false);
    QObject::connect(check, &QAbstractButton::clicked, &holder.context,
                     [&holder, id] { holder.ReportControl(EvButtonClick, id); });
    check->installEventFilter(new DoubleClickReporter(holder, id, check));
    return check;
}

QWidget* MakeEntry(int id, int style, QWidget* parent, WindowPrivate& holder) {
    auto* entry = new QLineEdit(parent);
    if (style & StyleUnreadable) entry->setEchoMode(QLineEdit::Password);
    entry->installEventFilter(new SelectOnFocus(entry));
    // textEdited is sent for the user's edits only, so text set by the program is not reported.
    QObject::connect(entry, &QLineEdit::textEdited, &holder.context,
                     [&holder, id] { holder.ReportControl(EvEditChange, id); });
    return entry;
}

QWidget* MakeMultiLineEntry(int id, int style, QWidget* parent, WindowPrivate& holder) {
    auto* entry = new QPlainTextEdit(parent);
    entry->setLineWrapMode(style & StyleWordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    entry->setVerticalScrollBarPolicy(style & StyleVertScroll ? Qt::ScrollBarAsNeeded
                                                              : Qt::ScrollBarAlwaysOff);
    // With the style, Tab moves on to the next control; without it, Tab is typed into the text.
    entry->setTabChangesFocus(style & StyleIgnoreTab);
    // QPlainTextEdit has no signal for user edits alone. textChanged is also sent when the program
    // sets the text, unless the widget's signals are blocked.
    QObject::connect(entry, &QPlainTextEdit::textChanged, &holder.context,
                     [&holder, id] { holder.ReportControl(EvEditChange, id); });
    return entry;
}

// A word-wrapping text starts at the top of its control, as the desktop's word-breaking static
// texts do; a one-line text is centred in its height.
QWidget* MakeStatic(const char* text, int style, QWidget* parent) {
    auto* label = new QLabel(ToMnemonicText(text), parent);
    const bool wraps = style & StyleWordWrap;
    label->setWordWrap(wraps);
    // Right wins when both alignment styles are set.
    label->setAlignment((style & StyleRight    ? Qt::AlignRight
                         : style & StyleCenter ? Qt::AlignHCenter
                                               : Qt::AlignLeft) |
                        (wraps ? Qt::AlignTop : Qt::AlignVCenter));
    return label;
}

QWidget* MakeListBox(int id, QWidget* parent, WindowPrivate& holder) {
    auto* list = new QListWidget(parent);
    // Sent for a change of the current row by mouse, keyboard or program; a click on the row that
    // is already current sends nothing.
    QObject::connect(list, &QListWidget::currentRowChanged, &holder.context,
                     [&holder, id] { holder.ReportControl(EvListBoxSel, id); });
    QObject::connect(list, &QListWidget::itemDoubleClicked, &holder.context,
                     [&holder, id] { holder.ReportControl(EvListBoxClk, id); });
    return list;
}

QWidget* MakeComboBox(int id, QWidget* parent, WindowPrivate& holder) {
    auto* combo = new QComboBox(parent);
    // Sent when the user picks an entry, even the one already shown, but not when the program
    // changes the index.
    QObject::connect(combo, &QComboBox::activated, &holder.context,
                     [&holder, id] { holder.ReportControl(EvListBoxSel, id); });
    return combo;
}

ScrollType ScrollTypeOf(int action) {
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
        return ScrollLineForward;
    case QAbstractSlider::SliderSingleStepSub:
        return ScrollLineBack;
    case QAbstractSlider::SliderPageStepAdd:
        return ScrollPageForward;
    case QAbstractSlider::SliderPageStepSub:
        return ScrollPageBack;
    default:
        // A dragged thumb ends up here, and so do jumps to either end of the range.
        return ScrollThumb;
    }
}

// The bar reports the position it asks for and stays where it is; the window moves the thumb.
QWidget* MakeScrollBar(Qt::Orientation orientation, int id, QWidget* parent, WindowPrivate& holder) {
    auto* bar = new QScrollBar(orientation, parent);
    bar->setFocusPolicy(Qt::NoFocus);
    const EventKind kind = orientation == Qt::Vertical ? EvVertScroll : EvHorizScroll;
    QObject::connect(bar, &QAbstractSlider::actionTriggered, &holder.context,
                     [bar, &holder, id, kind](int action) {
                         if (action == QAbstractSlider::SliderNoAction) return;
                         // Qt sends this signal after moving the slider position but before
                         // changing the value, so the target must be read before the position is
                         // put back. With value 10 and a step of 1, the target is 11, the bar
                         // returns to 10 and the window is told 11. During a drag the position is
                         // left alone, so the thumb follows the pointer.
                         const int target = bar->sliderPosition();
                         if (action != QAbstractSlider::SliderMove) bar->setSliderPosition(bar->value());
                         holder.ReportScroll(kind, id, ScrollTypeOf(action), target);
                     });
    // A dragged thumb goes back to where the window last put it.
    QObject::connect(bar, &QAbstractSlider::sliderReleased, &holder.context, [bar] {
        // Keeps the return of the thumb from being signalled as a change of value. A property that
        // was never set reads as 0.
        const QSignalBlocker quiet(bar);
        bar->setValue(bar->property(kThumbProperty).toInt());
    });
    return bar;
}

} // namespace

// Static texts and group boxes are made without the id and the holder, so they report nothing.
static QWidget* MakeWidget(ControlKind kind, int id, const char* text, int style, QWidget* parent,
                           WindowPrivate& holder) {
    switch (kind) {
    case PushButtonControl:
        return MakeButton(new QPushButton(ToMnemonicText(text), parent), id, holder);
    case CheckBoxControl:
        return MakeCheck(new NoToggleCheckBox(ToMnemonicText(text), parent), id, holder);
    case RadioButtonControl:
        return MakeCheck(new NoToggleRadioButton(ToMnemonicText(text), parent), id, holder);
    case EntryFieldControl:
        return MakeEntry(id, style, parent, holder);
    case MultiLineEntryControl:
        return MakeMultiLineEntry(id, style, parent, holder);
    case StaticTextControl:
        return MakeStatic(text, style, parent);
    case ListBoxControl:
        return MakeListBox(id, parent, holder);
    case ComboBoxControl:
        return MakeComboBox(id, parent, holder);
    case GroupBoxControl:
        return new MnemonicGroupBox(ToMnemonicText(text), parent);
    case VertScrollBarControl:
        return MakeScrollBar(Qt::Vertical, id, parent, holder);
    case HorizScrollBarControl:
        return MakeScrollBar(Qt::Horizontal, id, parent, holder);
    }
    return nullptr;
}

QWidget* MakeControlWidget(ControlKind kind, int id, const char* text, int style, QWidget* parent,
                           WindowPrivate& holder) {
    QWidget* widget = MakeWidget(kind, id, text, style, parent, holder);
    // Keeps the text as given, before the mnemonic conversion; a null text is stored as an empty
    // one.
    widget->setProperty(kTextProperty, QByteArray(text ? text : ""));
    return widget;
}

void ConnectLabels(const std::vector<QWidget*>& widgets) {
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        auto* label = qobject_cast<QLabel*>(widgets[i]);
        // MnemonicGroupBox has no Q_OBJECT macro, so qobject_cast cannot tell it from a plain
        // QGroupBox.
        auto* box = dynamic_cast<MnemonicGroupBox*>(widgets[i]);
        const QString text = label ? label->text() : box ? box->title() : QString();
        if (!text.contains(u'&')) continue;
        // Takes the first later widget that is neither a label nor a group box. For a box
        // "&Options", a label and a check box in this order, the box leads to the check box. If
        // nothing suitable follows, no buddy is set.
        for (std::size_t j = i + 1; j < widgets.size(); ++j) {
            if (qobject_cast<QLabel*>(widgets[j]) || qobject_cast<QGroupBox*>(widgets[j])) continue;
            if (label) label->setBuddy(widgets[j]);
            if (box) box->buddy = widgets[j];
            break;
        }
    }
}

} // namespace kit
