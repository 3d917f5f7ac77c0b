/*
 * Manages the child frames on the main frame's canvas and keeps at most one of them active.
 * Presses, Show and Qt's focus signal lead to Activate, which swaps the highlight, the menu, the
 * focus and the activation events. Hiding or minimising the active frame passes activation on
 * through FrameHidden. An event filter on the canvas sees its resizes and refits the maximised
 * frames and the minimised row. The area does not own the frames: they add themselves, and remove
 * themselves when destroyed.
 */
#include "kit/gui/private/ChildArea.h"

#include "kit/base/SystemValues.h"
#include "kit/gui/private/CanvasWidget.h"
#include "kit/gui/private/ChildFrame.h"
#include "kit/gui/private/FrameHost.h"
#include "kit/gui/private/MenuBinding.h"
#include "kit/gui/private/WindowPrivate.h"

#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kMinimisedWidth = 160;

// The title bar with the frame's border above and below it, which is what remains while the canvas
// is hidden. A title bar of 20 and a border of 4 give 28.
int MinimisedHeight() {
    return kit::SysValue(kit::SysTitleBarHeight) + 2 * kit::SysValue(kit::SysSizeBorderWidth);
}

} // namespace

ChildArea::ChildArea(WindowPrivate& frame, QMenuBar& frameMenuBar)
    : m_frame(frame), m_canvas(frame.Canvas()), m_frameMenuBar(&frameMenuBar) {
    m_canvas->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FocusChanged(now); });
}

ChildArea::~ChildArea() {
    if (m_canvas) m_canvas->removeEventFilter(this);
    // Frames may outlive the area. AreaGone clears their pointer to it, so that their destructors
    // do not call Remove on a destroyed object.
    for (ChildFrame* frame : m_frames)
        frame->AreaGone();
}

void ChildArea::Add(ChildFrame* frame) {
    m_frames.push_back(frame);
}

void ChildArea::Remove(ChildFrame* frame) {
    std::erase(m_frames, frame);
    if (m_active != frame) return;
    // The frame is being destroyed, so it gets neither SetActive nor a deactivation event, and no
    // other child takes over.
    m_active = nullptr;
    ShowMenu();
}

void ChildArea::ShowMenu() {
    if (!m_frameMenuBar) return;
    const Menu* menu = m_active && m_active->Window() ? m_active->Window()->menu : nullptr;
    if (!menu || !kit::hasItems(*menu)) menu = m_frame.menu;
    kit::ShowOnBar(*m_frameMenuBar, menu, !m_frame.Frame() || !m_frame.Frame()->isMinimised());
}

void ChildArea::ChildMenuChanged(ChildFrame* frame) {
    if (frame == m_active) ShowMenu();
}

ChildFrame* ChildArea::FrameOf(QWidget* widget) const {
    for (ChildFrame* frame : m_frames)
        if (frame->Widget() && (frame->Widget() == widget || frame->Widget()->isAncestorOf(widget)))
            return frame;
    return nullptr;
}

// Focus that lands in a child activates it; focus on the frame's own canvas leaves no child
// active. Focus elsewhere (dialogs, panels) changes nothing.
void ChildArea::FocusChanged(QWidget* now) {
    // Qt reports null when the application loses the focus; the active child then stays active.
    if (!now || !m_canvas) return;
    if (ChildFrame* frame = FrameOf(now))
        Activate(frame);
    else if (now == m_canvas)
        Activate(nullptr);
}

void ChildArea::Activate(ChildFrame* frame) {
    if (frame == m_active) return;
    ChildFrame* previous = m_active;
    // Set before any call out: setFocus below leads back here through FocusChanged, and the first
    // line ends that nested call.
    m_active = frame;
    if (previous) previous->SetActive(false);
    if (previous && previous->Window()) previous->Window()->Send(Event(EvDeActivate));
    ShowMenu();
    if (!frame) return;
    frame->SetActive(true);
    RaisePanels();
    QWidget* focus = QApplication::focusWidget();
    if (frame->Window() && frame->Window()->Canvas() && !(focus && frame->Widget()->isAncestorOf(focus)))
        frame->Window()->Canvas()->setFocus(Qt::OtherFocusReason);
    if (frame->Window()) frame->Window()->Send(Event(EvActivate));
}

void ChildArea::FrameHidden(ChildFrame* frame) {
    if (frame != m_active) return;
    ChildFrame* next = nullptr;
    for (QObject* child : m_canvas->children()) { // in stacking order, topmost last
        ChildFrame* candidate = FrameOf(qobject_cast<QWidget*>(child));
        if (candidate && candidate != frame && candidate->isShown() && !candidate->isMinimised())
            next = candidate;
    }
    Activate(next);
    if (!next && m_canvas) m_canvas->setFocus(Qt::OtherFocusReason);
}

// Panels (the frame's strips and busy windows) stay above the child windows.
void ChildArea::RaisePanels() {
    for (QObject* child : m_canvas->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && widget->property(kPanelProperty).toBool()) widget->raise();
    }
}

std::vector<ChildFrame*> ChildArea::Shown(bool minimised) const {
    std::vector<ChildFrame*> frames;
    for (ChildFrame* frame : m_frames)
        if (frame->isShown() && frame->isMinimised() == minimised) frames.push_back(frame);
    return frames;
}

void ChildArea::PlaceMinimised() {
    int x = 0;
    const int y = m_canvas->height() - MinimisedHeight();
    for (ChildFrame* frame : Shown(true)) {
        frame->Widget()->setGeometry(x, y, kMinimisedWidth, MinimisedHeight());
        x += kMinimisedWidth + 2;
    }
}

void ChildArea::Arrange(int style) {
    PlaceMinimised();
    if (style == ArrangeStyleIcons) return;
    std::vector<ChildFrame*> frames = Shown(false);
    if (frames.empty()) return;
    QRect area = m_canvas->rect();
    // Leaves the row of minimised frames free: a canvas 600 high with a row of 28 gives an area of
    // 572, and the row starts at y 572.
    if (!Shown(true).empty()) area.setBottom(area.bottom() - MinimisedHeight());
    if (style == ArrangeStyleCascade)
        Cascade(frames, area);
    else
        SideBySide(frames, area);
    if (m_active) m_active->Widget()->raise();
    RaisePanels();
}

// Each frame is offset by a title bar and a border, so the captions of the frames underneath stay
// in view. Three frames with a step of 24 in 800 by 600 are each 752 by 552, and the last ends at
// the area's corner.
void ChildArea::Cascade(const std::vector<ChildFrame*>& frames, const QRect& area) {
    const int step = kit::SysValue(kit::SysTitleBarHeight) + kit::SysValue(kit::SysSizeBorderWidth);
    const int n = static_cast<int>(frames.size());
    const int width = std::max(area.width() - (n - 1) * step, 80);
    const int height = std::max(area.height() - (n - 1) * step, 40);
    for (int i = 0; i < n; ++i) {
        frames[i]->PlaceNormal(QRect(area.left() + i * step, area.top() + i * step, width, height));
        frames[i]->Widget()->raise();
    }
}

void ChildArea::SideBySide(const std::vector<ChildFrame*>& frames, const QRect& area) {
    const int n = static_cast<int>(frames.size());
    // Needs at least one frame, which Arrange ensures; with none, the next line would divide by 0.
    // Five frames give 3 columns and 2 rows.
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    const int rows = (n + columns - 1) / columns;
    for (int i = 0; i < n; ++i) {
        const int row = i / columns;
        // The last row shares the whole width among the frames left over: of five frames, the last
        // two get half each.
        const int inRow = row == rows - 1 ? n - row * columns : columns;
        const int column = i % columns;
        // Multiplying before dividing lets each frame end where the next begins: 800 over three
        // columns gives the edges 0, 266, 533 and 800.
        const int x = area.left() + area.width() * column / inRow;
        const int right = area.left() + area.width() * (column + 1) / inRow;
        const int y = area.top() + area.height() * row / rows;
        const int bottom = area.top() + area.height() * (row + 1) / rows;
        frames[i]->PlaceNormal(QRect(x, y, right - x, bottom - y));
    }
}

bool ChildArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_canvas && event->type() == QEvent::Resize) {
        for (ChildFrame* frame : m_frames)
            frame->FollowArea();
        PlaceMinimised();
    }
    return false;
}
