// Entry fields, multi-line entry fields and static texts.
#include "kit/gui/Edit.h"
#include "kit/gui/MultiLineEdit.h"
#include "kit/gui/StaticText.h"
#include "kit/gui/private/ControlWidgets.h"
#include "kit/gui/private/KitAccess.h"
#include "kit/gui/private/Text.h"
#include "kit/gui/private/WindowPrivate.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>
#include <algorithm>
#include <cstring>

namespace {

// Null when the control has no widget or one of another class, so callers test the result before
// use.
template <class Widget> Widget* WidgetOf(const Control& control) {
    return qobject_cast<Widget*>(KitAccess::Of(control).Outer());
}

// Copies at most size - 1 bytes and ends them with a NUL: a text of 10 bytes in a buffer of 5
// gives 4 bytes and returns 4. With a null buffer or size 0 nothing is written.
unsigned CopyText(const std::string& text, char* buffer, unsigned size) {
    if (!buffer || size == 0) return 0;
    const unsigned n = std::min<unsigned>(static_cast<unsigned>(text.size()), size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return n;
}

std::string EditText(const Control& control) {
    const QLineEdit* entry = WidgetOf<QLineEdit>(control);
    return entry ? kit::FromQString(entry->text()) : std::string();
}

std::string MultiLineText(const Control& control) {
    const QPlainTextEdit* entry = WidgetOf<QPlainTextEdit>(control);
    return entry ? kit::FromQString(entry->toPlainText()) : std::string();
}

// Reads the text back from the property that StaticText::SetText fills, because the label itself
// holds the converted mnemonic form.
std::string LabelText(const Control& control) {
    const QLabel* label = WidgetOf<QLabel>(control);
    return label ? label->property(kit::kTextProperty).toByteArray().toStdString() : std::string();
}

} // namespace

void Edit::SetText(const char* text) {
    QLineEdit* entry = WidgetOf<QLineEdit>(*this);
    if (!entry) return;
    // setText emits textChanged; blocking it keeps a change made by the program from being
    // reported like typing.
    const QSignalBlocker quiet(entry);
    entry->setText(kit::ToQString(text));
}

// Counts the bytes of the converted text without the closing NUL, so GetText needs a buffer one
// byte larger to return it whole.
unsigned Edit::TextLength() const {
    return static_cast<unsigned>(EditText(*this).size());
}
unsigned Edit::GetText(char* buffer, unsigned size) const {
    return CopyText(EditText(*this), buffer, size);
}

void Edit::SetTextLimit(int length) {
    // A negative limit counts as 0, which lets no text in. Qt also cuts a text already longer than
    // the new limit.
    if (QLineEdit* entry = WidgetOf<QLineEdit>(*this)) entry->setMaxLength(std::max(length, 0));
}

void Edit::SetSelection(const Selection& selection) {
    if (QLineEdit* entry = WidgetOf<QLineEdit>(*this))
        entry->setSelection(selection.Start(), selection.End() - selection.Start());
}

Selection Edit::GetSelection() const {
    const QLineEdit* entry = WidgetOf<QLineEdit>(*this);
    if (!entry) return {};
    // selectionStart is -1 when nothing is selected, so the cursor position is returned as an
    // empty selection.
    if (!entry->hasSelectedText()) return {entry->cursorPosition(), entry->cursorPosition()};
    return {entry->selectionStart(), entry->selectionEnd()};
}

void MultiLineEdit::SetText(const char* text) {
    QPlainTextEdit* entry = WidgetOf<QPlainTextEdit>(*this);
    if (!entry) return;
    const QSignalBlocker quiet(entry);
    entry->setPlainText(kit::ToQString(text));
}

unsigned MultiLineEdit::TextLength() const {
    return static_cast<unsigned>(MultiLineText(*this).size());
}
unsigned MultiLineEdit::GetText(char* buffer, unsigned size) const {
    return CopyText(MultiLineText(*this), buffer, size);
}

void MultiLineEdit::SetTextLimit(int length) {
    QPlainTextEdit* entry = WidgetOf<QPlainTextEdit>(*this);
    if (!entry) return;
    // Qt refuses unique connections of lambdas: a property marks the entry as connected once.
    const bool connected = entry->property("kitLimit").isValid();
    // Stored on every call, before the early return: the handler reads the property at each
    // change, so a later call only has to replace the number.
    entry->setProperty("kitLimit", length);
    if (connected) return;
    QObject::connect(entry, &QPlainTextEdit::textChanged, entry, [entry] {
        const int limit = entry->property("kitLimit").toInt();
        const QString text = entry->toPlainText();
        // A limit of 0 or less means no limit here, unlike in Edit::SetTextLimit.
        if (limit <= 0 || text.size() <= limit) return;
        // Cutting the text would otherwise emit textChanged again from inside its own handler.
        const QSignalBlocker quiet(entry);
        entry->setPlainText(text.left(limit));
        // setPlainText puts the cursor at the start; typing has to go on at the end.
        entry->moveCursor(QTextCursor::End);
    });
}

void MultiLineEdit::SetSelection(const Selection& selection) {
    QPlainTextEdit* entry = WidgetOf<QPlainTextEdit>(*this);
    if (!entry) return;
    QTextCursor cursor = entry->textCursor();
    // The first call moves cursor and anchor to the start; the second keeps the anchor and so
    // spans the selection. textCursor returns a copy, which takes effect only through
    // setTextCursor.
    cursor.setPosition(selection.Start());
    cursor.setPosition(selection.End(), QTextCursor::KeepAnchor);
    entry->setTextCursor(cursor);
}

void StaticText::SetText(const char* text) {
    QLabel* label = WidgetOf<QLabel>(*this);
    if (!label) return;
    // Keeps the text as given for LabelText; null is stored as an empty text.
    label->setProperty(kit::kTextProperty, QByteArray(text ? text : ""));
    label->setText(kit::ToMnemonicText(text));
}

unsigned StaticText::TextLength() const {
    return static_cast<unsigned>(LabelText(*this).size());
}
unsigned StaticText::GetText(char* buffer, unsigned size) const {
    return CopyText(LabelText(*this), buffer, size);
}
