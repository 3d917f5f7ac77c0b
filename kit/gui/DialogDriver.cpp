// The test driver of a window's controls: it acts on the controls' widgets as the user does, so
// that what the kit reports is what a person's action would report.
#include "kit/gui/TestSeams.h"
#include "kit/gui/Window.h"
#include "kit/gui/private/ControlWidgets.h"
#include "kit/gui/private/KitAccess.h"
#include "kit/gui/private/Text.h"
#include "kit/gui/private/WindowPrivate.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

namespace kit::test {
namespace {

// Finds a control in whatever state it is. The queries use this, so they also answer for hidden
// and disabled controls; the actions go through Reachable.
QWidget* WidgetOf(const Window& window, int id) {
    return KitAccess::Of(window).ControlWidget(id);
}

QWidget* Reachable(const Window& window, int id) {
    QWidget* widget = WidgetOf(window, id);
    // isHidden looks at the widget itself, so a window that is off the screen does not alone make
    // its controls unreachable. isEnabled is also false when a parent widget is disabled.
    return widget && !widget->isHidden() && widget->isEnabled() ? widget : nullptr;
}

// sendEvent delivers straight to the target and returns when it has been handled, so neither the
// focus nor a running event loop matters.
void SendKey(QWidget* target, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

// Goes through key events because QLineEdit::setText does not emit textEdited, the signal of a
// user's edit. The old text is deleted first; an empty new text just clears the entry.
void TypeInto(QLineEdit* entry, const QString& text) {
    entry->selectAll();
    SendKey(entry, Qt::Key_Delete, QString());
    // Qt numbers letter keys by their capitals, while the text carries the character itself: "a"
    // goes out as key 0x41 with the text "a".
    for (const QChar c : text)
        SendKey(entry, c.toUpper().unicode(), QString(c));
}

} // namespace

int DialogDriver::Click(int id) {
    auto* button = qobject_cast<QAbstractButton*>(Reachable(m_window, id));
    if (!button) return 0;
    // click() emits the button's signals as a mouse click does, and they are handled before it
    // returns.
    button->click();
    return 1;
}

int DialogDriver::DoubleClick(int id) {
    QWidget* widget = Reachable(m_window, id);
    if (!widget) return 0;
    // An 80 by 20 widget is hit at (40, 10). The event takes this local point and the same point
    // in screen coordinates.
    const QPointF centre(widget->width() / 2.0, widget->height() / 2.0);
    QMouseEvent event(QEvent::MouseButtonDblClick, centre, widget->mapToGlobal(centre), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
    return 1;
}

int DialogDriver::Type(int id, const char* text) {
    QWidget* widget = Reachable(m_window, id);
    // A control that is not reachable arrives as null, fails both casts and ends in the 0 below.
    if (auto* entry = qobject_cast<QLineEdit*>(widget)) {
        TypeInto(entry, ToQString(text));
        return 1;
    }
    if (auto* multi = qobject_cast<QPlainTextEdit*>(widget)) {
        multi->selectAll();
        // Inserting over the full selection replaces the old text. The new text goes in as a
        // whole, not key by key as in TypeInto.
        multi->insertPlainText(ToQString(text));
        return 1;
    }
    return 0;
}

int DialogDriver::Select(int id, int index) {
    QWidget* widget = Reachable(m_window, id);
    if (auto* list = qobject_cast<QListWidget*>(widget); list && index < list->count()) {
        // The change of row makes the list emit its own signals, so none is emitted by hand here.
        list->setCurrentRow(index);
        return 1;
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo && index < combo->count()) {
        combo->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so the driver emits it. It also goes out when the index was already the current one.
        emit combo->activated(index);
        return 1;
    }
    return 0;
}

int DialogDriver::Activate(int id, int index) {
    auto* list = qobject_cast<QListWidget*>(Reachable(m_window, id));
    // The range is checked before the row changes, so a bad index leaves the list as it was and
    // item(index) below is not null.
    if (!list || index < 0 || index >= list->count()) return 0;
    // The row becomes current before the double click is signalled, so a handler that asks for the
    // current line gets this one.
    list->setCurrentRow(index);
    emit list->itemDoubleClicked(list->item(index));
    return 1;
}

int DialogDriver::Focus(int id) {
    QWidget* widget = Reachable(m_window, id);
    if (!widget) return 0;
    // With the Tab reason a line entry selects its text on gaining the focus, as when the user
    // tabs into it. The 1 below says that the focus was requested, not that it arrived.
    widget->setFocus(Qt::TabFocusReason);
    return 1;
}

int DialogDriver::Scroll(int id, ScrollType type, int position) {
    auto* bar = qobject_cast<QScrollBar*>(Reachable(m_window, id));
    if (!bar) return 0;
    if (type == ScrollThumb) {
        // The slider must be down before it moves, since Qt emits sliderMoved only for a pressed
        // slider; letting go then emits sliderReleased. Qt keeps the position within the bar's
        // range.
        bar->setSliderDown(true);
        bar->setSliderPosition(position);
        bar->setSliderDown(false);
        return 1;
    }
    // Indexed by ScrollType, so the order must match that enum: ScrollPageBack is 3 and picks
    // SliderPageStepSub. ScrollThumb would lie past the end and has returned above.
    const QAbstractSlider::SliderAction actions[] = {
        QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
        QAbstractSlider::SliderPageStepAdd, QAbstractSlider::SliderPageStepSub};
    bar->triggerAction(actions[type]);
    return 1;
}

Range DialogDriver::ScrollRange(int id) const {
    const auto* bar = qobject_cast<const QScrollBar*>(WidgetOf(m_window, id));
    // A missing control, or one that is no scroll bar, gives a default Range.
    return bar ? Range(bar->minimum(), bar->maximum()) : Range();
}

int DialogDriver::ThumbPosition(int id) const {
    const auto* bar = qobject_cast<const QScrollBar*>(WidgetOf(m_window, id));
    return bar ? bar->value() : 0;
}

namespace {

int BarPartLength(const QScrollBar* bar, QStyle::SubControl part) {
    if (!bar) return 0;
    // The style computes the parts from these values. They are copied by hand because QScrollBar's
    // own initStyleOption is protected.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    // initFrom knows nothing of the orientation, and styles read it from this flag as well as from
    // the option's field.
    if (bar->orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
    const QRect r = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
    // The length is measured along the bar: a thumb 15 wide and 40 high gives 40 on a vertical
    // bar.
    return bar->orientation() == Qt::Vertical ? r.height() : r.width();
}

} // namespace

int DialogDriver::ThumbLength(int id) const {
    return BarPartLength(qobject_cast<const QScrollBar*>(WidgetOf(m_window, id)), QStyle::SC_ScrollBarSlider);
}

int DialogDriver::TrackLength(int id) const {
    // The groove is the area in which the thumb can move, the thumb included: a track of 200 with
    // a thumb of 40 leaves 160 pixels of travel.
    return BarPartLength(qobject_cast<const QScrollBar*>(WidgetOf(m_window, id)), QStyle::SC_ScrollBarGroove);
}

int DialogDriver::hasControl(int id) const {
    return WidgetOf(m_window, id) != nullptr;
}

int DialogDriver::isVisible(int id) const {
    const QWidget* widget = WidgetOf(m_window, id);
    // A disabled control still counts as visible, though Reachable would refuse it.
    return widget && !widget->isHidden();
}

int DialogDriver::isEnabled(int id) const {
    const QWidget* widget = WidgetOf(m_window, id);
    return widget && widget->isEnabled();
}

int DialogDriver::isChecked(int id) const {
    const auto* button = qobject_cast<QAbstractButton*>(WidgetOf(m_window, id));
    return button && button->isChecked();
}

int DialogDriver::isDefault(int id) const {
    const auto* button = qobject_cast<QPushButton*>(WidgetOf(m_window, id));
    // Qt's flag alone is not enough: the kit's own mark, by which PushButton::SetDefault finds the
    // former default, must be set too.
    return button && button->isDefault() && button->property(kDefaultProperty).toBool();
}

std::string DialogDriver::Text(int id) const {
    const QWidget* widget = WidgetOf(m_window, id);
    // Entries are read from the widget, since the user can change their text. Other controls give
    // the stored property, which holds the text before its mnemonic conversion.
    if (const auto* entry = qobject_cast<const QLineEdit*>(widget)) return FromQString(entry->text());
    if (const auto* multi = qobject_cast<const QPlainTextEdit*>(widget))
        return FromQString(multi->toPlainText());
    return widget ? widget->property(kTextProperty).toByteArray().toStdString() : std::string();
}

int DialogDriver::Count(int id) const {
    const QWidget* widget = WidgetOf(m_window, id);
    if (const auto* list = qobject_cast<const QListWidget*>(widget)) return list->count();
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) return combo->count();
    return 0;
}

// An index outside the list gives an empty string, the same as a line without text.
std::string DialogDriver::Item(int id, int index) const {
    const QWidget* widget = WidgetOf(m_window, id);
    if (const auto* list = qobject_cast<const QListWidget*>(widget);
        list && index >= 0 && index < list->count())
        return FromQString(list->item(index)->text());
    if (const auto* combo = qobject_cast<const QComboBox*>(widget);
        combo && index >= 0 && index < combo->count())
        return FromQString(combo->itemText(index));
    return {};
}

int DialogDriver::Current(int id) const {
    const QWidget* widget = WidgetOf(m_window, id);
    if (const auto* list = qobject_cast<const QListWidget*>(widget)) return list->currentRow();
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) return combo->currentIndex();
    // Qt also uses -1 for no current line, so the result does not tell an empty selection from a
    // control that is no list.
    return -1;
}

// A label's size hint is its text in its font with the label's margins; a word-wrapping one is
// measured by the height its lines take at the label's width.
std::vector<std::string> CutStaticTexts(const Window& window) {
    std::vector<std::string> cut;
    const QWidget* canvas = KitAccess::Of(window).Canvas();
    if (!canvas) return cut;
    for (const QLabel* label : canvas->findChildren<const QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->text().isEmpty()) continue;
        // A label 100 wide whose hint is 120 is cut; a wrapping one that needs a height of 45 at
        // its width is cut when it is 30 high.
        const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                            : label->sizeHint().width() <= label->width();
        if (!fits) cut.push_back(label->property(kTextProperty).toByteArray().toStdString());
    }
    return cut;
}

std::vector<std::string> LabelsOfHiddenControls(const Window& window) {
    std::vector<std::string> labels;
    const QWidget* canvas = KitAccess::Of(window).Canvas();
    if (!canvas) return labels;
    // Reports a caption left on show after the control it names was hidden. Labels without a buddy
    // are passed over.
    for (const QLabel* label : canvas->findChildren<const QLabel*>(Qt::FindDirectChildrenOnly))
        if (!label->isHidden() && label->buddy() && label->buddy()->isHidden())
            labels.push_back(label->property(kTextProperty).toByteArray().toStdString());
    return labels;
}

// Group boxes frame the controls inside them and are left out; a control hidden from the start
// (shown instead of another one in some state of the dialog) is compared too, since it is drawn
// where its template puts it.
std::vector<std::string> OverlappingControls(const Window& window) {
    std::vector<std::string> pairs;
    const QWidget* canvas = KitAccess::Of(window).Canvas();
    if (!canvas) return pairs;
    std::vector<const QWidget*> controls;
    // Direct children share the canvas as parent, so their geometries are in the same coordinates
    // and can be compared.
    for (const QWidget* widget : canvas->findChildren<const QWidget*>(Qt::FindDirectChildrenOnly))
        if (!qobject_cast<const QGroupBox*>(widget)) controls.push_back(widget);
    // Starting j after i tests each pair once and no control against itself: three controls give
    // three tests. Controls that merely touch, such as x 0 to 9 and x 10 to 19, do not intersect.
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            if (controls[i]->geometry().intersects(controls[j]->geometry()))
                pairs.push_back(controls[i]->property(kTextProperty).toByteArray().toStdString() + " / " +
                                controls[j]->property(kTextProperty).toByteArray().toStdString());
    return pairs;
}

} // namespace kit::test
