/*
 * Sizes a busy window around its text, shows it from the constructor and prints the text at each
 * expose.
 */
#include "shell/windows/BusyTextWindow.h"

namespace {
constexpr int kTextMargin = 4;
}

BusyTextWindow::BusyTextWindow(Window* parent, const String& text) : BusyWindow(parent), m_text(text) {
    const Dimension textSize = TextSize(m_text.Text());
    const Dimension window = GetSize();
    const Dimension canvas = CanvasSize();
    const int frameWidth = window.Width() - canvas.Width();
    const int frameHeight = window.Height() - canvas.Height();
    // Adding the frame back (window minus canvas) leaves 20 pixels in width and 10 in height
    // around the text.
    ChangeSize(Dimension(frameWidth + textSize.Width() + 20, textSize.Height() + frameHeight + 10));
    ShowBusy(0);
}

long BusyTextWindow::Expose(const ExposeEvt&) {
    TextPrint(Point(kTextMargin, CanvasSize().Height() - kTextMargin), m_text.Text());
    return 1;
}
