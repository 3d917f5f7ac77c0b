/*
 * Draws the progress text of a running print job and passes a press of its button on to the
 * printer. SetTitle and SetPage store their value and repaint at once, and Expose draws from the
 * same stored values, so what is set while the dialog is hidden appears once it is exposed.
 */
#include "sheetview/printing/PrintProgressDialog.h"

#include "kit/base/StringTable.h"
#include "kit/gui/Brush.h"
#include "resources/dialogs/DialogIds.h"
#include "resources/strings/StringIds.h"
#include "sheetview/printing/SheetPrinter.h"

#include <string>

PrintProgressDialog::PrintProgressDialog(Window* parent, SheetPrinter* printer)
    : DialogWindow(parent, kDlgPrintProgress, 0), m_printer(printer), m_cancelPrint(this, kCancelPrintId) {}

PrintProgressDialog::~PrintProgressDialog() = default;

void PrintProgressDialog::SetTitle(const String& title) {
    m_title = title;
    Paint();
}

void PrintProgressDialog::SetPage(int page) {
    m_page = page;
    Paint();
}

String PrintProgressDialog::PageLine() const {
    if (m_page == 0) return String();
    std::string line = kit::ResourceString(kStrPrintPage) + std::to_string(m_page);
    if (m_pageCount != 0) line += " / " + std::to_string(m_pageCount);
    return String(line.c_str());
}

// A hidden dialog has nothing to draw on yet; showing it exposes it.
void PrintProgressDialog::Paint() {
    if (!isVisible()) return;
    const Rectangle canvas = CanvasRect();
    Brush background(StdBrushDarkGray);
    // The background brush is local, so the previous one must be selected again before the
    // function ends and destroys it.
    Brush* previous = ChangeBrush(&background);
    PaintRectangle(canvas);
    ChangeBrush(previous);
    const int h = TextSize("X").Height();
    PrintCentred(m_title, canvas.Top() + 2 * h);
    if (m_page == 0) return;
    PrintCentred(PageLine(), canvas.Top() + 3 * h);
}

void PrintProgressDialog::PrintCentred(const String& text, int bottom) {
    if (text.isEmpty()) return;
    const int width = TextSize(text.Text(), static_cast<int>(text.Length())).Width();
    // With a right edge of 300 and a text 100 wide, x is (300 - 100) / 2 = 100, which is the
    // centre for a canvas that starts at 0.
    TextPrint(Point((CanvasRect().Right() - width) / 2, bottom), text.Text());
}

long PrintProgressDialog::Expose(const ExposeEvt&) {
    Paint();
    return 1;
}

long PrintProgressDialog::ButtonClick(const ControlEvt& event) {
    if (event.GetControlID() != kCancelPrintId) return 1;
    if (m_printer) m_printer->Cancel();
    EndDlg(1);
    return 1;
}
