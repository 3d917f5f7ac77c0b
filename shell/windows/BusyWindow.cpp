/*
 * Ties the wait pointer to the showing of a small corner window. ShowBusy may be called repeatedly
 * but takes the pointer once; HideBusy and the destructor both give it back through EndWait, and
 * m_waiting keeps the calls paired. The base paints nothing in Expose, so derived windows draw
 * there themselves.
 */
#include "shell/windows/BusyWindow.h"

#include "kit/base/SystemValues.h"
#include "kit/gui/WaitPointer.h"
#include "resources/dialogs/DialogIds.h"

namespace {
constexpr int kEmptyColorIndex = -23;
}

BusyWindow::BusyWindow(Window* parent)
    : DialogWindow(parent, kDlgBusy, 0), m_barBrush(StdBrushDarkGray),
      m_emptyBrush(kit::SystemColor(kEmptyColorIndex)) {
    // The background points at a member brush, so the destructor detaches it before the members
    // are destroyed.
    ChangeBackground(&m_emptyBrush);
}

BusyWindow::~BusyWindow() {
    Hide();
    EndWait();
    ChangeBackground(nullptr);
}

void BusyWindow::ShowBusy(int) {
    if (!m_waiting) {
        kit::BeginWaitPointer();
        m_waiting = 1;
    }
    PlaceAtCorner();
    RePaint();
    Show();
    Update();
}

void BusyWindow::HideBusy() {
    EndWait();
    Hide();
}

void BusyWindow::EndWait() {
    if (!m_waiting) return;
    kit::EndWaitPointer();
    m_waiting = 0;
}

// Placed again at every showing: the window's size and the parent's may have changed since.
void BusyWindow::PlaceAtCorner() {
    const Window* parent = GetParent();
    if (!parent) return;
    const int height = GetSize().Height();
    const int parentHeight = parent->CanvasRect().Height();
    // For a parent canvas 600 high, a window of 140 and a border of 4, y is 600 - 140 - 4 = 456.
    ChangePosition(Point(kit::SysValue(kit::SysSizeBorderWidth),
                         parentHeight - height - kit::SysValue(kit::SysSizeBorderHeight)));
}

long BusyWindow::Expose(const ExposeEvt&) {
    return 1;
}

void BusyWindow::FillCanvas(Brush& brush) {
    const Dimension size = CanvasSize();
    Brush* previous = ChangeBrush(&brush);
    PaintRectangle(Rectangle(0, 0, size.Width(), size.Height()));
    ChangeBrush(previous);
}

Dimension BusyWindow::CanvasSize() const {
    const Rectangle canvas = CanvasRect();
    return Dimension(canvas.Width(), canvas.Height());
}
