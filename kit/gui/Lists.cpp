// List boxes and drop-down lists, one interface over both widgets.
#include "kit/gui/ComboBox.h"
#include "kit/gui/ListBox.h"
#include "kit/gui/private/KitAccess.h"
#include "kit/gui/private/Text.h"
#include "kit/gui/private/WindowPrivate.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>
#include <algorithm>

namespace {

// The cast yields null when the control's outer widget is of another kind, so each method tries
// the list first, then the combo box, and falls through when it is neither.
QListWidget* ListOf(const Control& control) {
    return qobject_cast<QListWidget*>(KitAccess::Of(control).Outer());
}
QComboBox* ComboOf(const Control& control) {
    return qobject_cast<QComboBox*>(KitAccess::Of(control).Outer());
}

// A control with neither widget counts as empty, so the range checks below turn down every index
// for it.
int Count(const Control& control) {
    if (const QListWidget* list = ListOf(control)) return list->count();
    if (const QComboBox* combo = ComboOf(control)) return combo->count();
    return 0;
}

} // namespace

ListBox::ListBox(Window* parent, ResID id, const Rectangle& place, int style)
    : ListControl(parent, id, ListBoxControl, place, 0) {
    // The base constructor has to run first, as the frame belongs to the widget looked up here.
    if (QListWidget* list = ListOf(*this); list && style == ListBoxPlain)
        list->setFrameShape(QFrame::NoFrame);
}

int ListControl::AddString(const char* text) {
    return InsertString(GetCount(), text);
}

// The index is clamped, not refused: with 3 lines, 9 becomes 3 and appends, and -2 becomes 0. The
// result is the place actually used, or -1 without a widget.
int ListControl::InsertString(int index, const char* text) {
    const int at = std::clamp(index, 0, GetCount());
    if (QListWidget* list = ListOf(*this)) {
        const QSignalBlocker quiet(list);
        list->insertItem(at, kit::ToQString(text));
    } else if (QComboBox* combo = ComboOf(*this)) {
        // Qt can make the first line added to an empty combo box current by itself; the blocker
        // keeps that change from being signalled as a selection.
        const QSignalBlocker quiet(combo);
        combo->insertItem(at, kit::ToQString(text));
    } else {
        return -1;
    }
    return at;
}

int ListControl::DeleteString(int index) {
    if (index < 0 || index >= GetCount()) return 0;
    if (QListWidget* list = ListOf(*this)) {
        const QSignalBlocker quiet(list);
        // takeItem only detaches the item and passes ownership to the caller, so it must be
        // deleted here.
        delete list->takeItem(index);
    } else if (QComboBox* combo = ComboOf(*this)) {
        const QSignalBlocker quiet(combo);
        combo->removeItem(index);
    }
    return 1;
}

void ListControl::Clear() {
    if (QListWidget* list = ListOf(*this)) {
        const QSignalBlocker quiet(list);
        list->clear();
    } else if (QComboBox* combo = ComboOf(*this)) {
        const QSignalBlocker quiet(combo);
        combo->clear();
    }
}

int ListControl::GetCount() const {
    return Count(*this);
}

// An index out of range gives an empty text, the same as a blank line does.
std::string ListControl::GetString(int index) const {
    if (index < 0 || index >= GetCount()) return {};
    if (const QListWidget* list = ListOf(*this)) return kit::FromQString(list->item(index)->text());
    // A valid index implies one of the two widgets, so here it must be the combo box.
    return kit::FromQString(ComboOf(*this)->itemText(index));
}

void ListControl::SetCurrentIndex(int index) {
    // Unlike insertion, an index out of range is not clamped but clears the selection: with 3
    // lines, 3 becomes -1.
    const int at = index >= 0 && index < GetCount() ? index : -1;
    if (QListWidget* list = ListOf(*this)) {
        const QSignalBlocker quiet(list);
        list->setCurrentRow(at);
    } else if (QComboBox* combo = ComboOf(*this)) {
        const QSignalBlocker quiet(combo);
        combo->setCurrentIndex(at);
    }
}

int ListControl::GetCurrentIndex() const {
    if (const QListWidget* list = ListOf(*this)) return list->currentRow();
    if (const QComboBox* combo = ComboOf(*this)) return combo->currentIndex();
    return -1;
}
