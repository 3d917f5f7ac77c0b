/*
 * Each call looks up the control's QScrollBar and works straight on it, so range, position and
 * page size are kept in the Qt widget, with no copy here. When the control has no such widget,
 * setters do nothing and getters return a default Range or 0.
 */
#include "kit/gui/ScrollBar.h"

#include "kit/gui/private/ControlWidgets.h"
#include "kit/gui/private/KitAccess.h"
#include "kit/gui/private/WindowPrivate.h"

#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

namespace {

QScrollBar* BarOf(const Control& control) {
    return qobject_cast<QScrollBar*>(KitAccess::Of(control).Outer());
}

} // namespace

void ScrollBar::SetRange(const Range& range) {
    QScrollBar* bar = BarOf(*this);
    if (!bar) return;
    const QSignalBlocker quiet(bar);
    // A High below Low shrinks to one position: 5 to 3 becomes 5 to 5.
    bar->setRange(range.Low(), std::max(range.Low(), range.High()));
}

Range ScrollBar::GetRange() const {
    const QScrollBar* bar = BarOf(*this);
    return bar ? Range(bar->minimum(), bar->maximum()) : Range();
}

void ScrollBar::SetThumbPos(int position) {
    QScrollBar* bar = BarOf(*this);
    if (!bar) return;
    const QSignalBlocker quiet(bar);
    bar->setValue(position);
    // setValue limits the position to the range, so the property takes the value reached: in 0 to
    // 10, asking for 15 stores 10.
    bar->setProperty(kit::kThumbProperty, bar->value());
}

int ScrollBar::GetThumbPos() const {
    const QScrollBar* bar = BarOf(*this);
    return bar ? bar->value() : 0;
}

void ScrollBar::SetThumbSize(int positions) {
    if (QScrollBar* bar = BarOf(*this)) bar->setPageStep(std::max(positions, 1));
}

// The desktop's bar draws a thumb of page / (positions - 1 + page) of the track: a page this
// large leaves less than a pixel of it.
void ScrollBar::FillTrack() {
    constexpr int kWholeTrackPage = 1 << 28;
    if (QScrollBar* bar = BarOf(*this)) bar->setPageStep(kWholeTrackPage);
}

int ScrollBar::GetThumbSize() const {
    const QScrollBar* bar = BarOf(*this);
    return bar ? bar->pageStep() : 0;
}
