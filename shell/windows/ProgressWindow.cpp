/*
 * Joins the bar's arithmetic to a busy window: positions go into m_bar, and the canvas is painted
 * when m_bar reports a change or when the window is exposed.
 */
#include "shell/windows/ProgressWindow.h"

ProgressWindow::ProgressWindow(Window* parent, int total) : BusyWindow(parent) {
    ChangeSize(Dimension(kWidth, kHeight));
    // The size is set first because the bar takes its height from the canvas. The qualified name
    // makes this a direct, not a virtual, call.
    ProgressWindow::ShowBusy(total);
}

void ProgressWindow::ShowBusy(int total) {
    if (total == 0) return;
    m_bar.Start(total, CanvasSize().Height());
    BusyWindow::ShowBusy(total);
}

void ProgressWindow::SetPosition(int position) {
    if (m_bar.MoveTo(position)) PaintBar();
}

void ProgressWindow::Step() {
    SetPosition(m_bar.Position() + 1);
}

long ProgressWindow::Expose(const ExposeEvt&) {
    if (m_bar.Drawn() > 0) PaintBar();
    return 1;
}

// The bar down to its bottom row, the rest of the canvas empty.
void ProgressWindow::PaintBar() {
    const Dimension size = CanvasSize();
    const int bottom = m_bar.Bottom();
    Brush* previous = ChangeBrush(&m_barBrush);
    if (bottom > 0) PaintRectangle(Rectangle(0, 0, size.Width(), bottom));
    ChangeBrush(&m_emptyBrush);
    if (bottom < size.Height()) PaintRectangle(Rectangle(0, bottom, size.Width(), size.Height() - bottom));
    ChangeBrush(previous);
}
