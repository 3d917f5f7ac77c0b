/*
 * Gives the grid window's geometry, hit testing and scrolling methods fixed answers that neither
 * read nor change the window's state. Measurements come back as 0 and areas as default rectangles,
 * while conversions between lines, columns and thumb positions hand back their argument. Scroll
 * moves report 0, and the event handlers report 1 without looking at the event. No method here
 * calls another, so they need no order of calls.
 */
#include "sheetview/SheetWindow.h"

int SheetWindow::GridTop() const {
    return 0;
}
int SheetWindow::GridBottom() const {
    return 0;
}
Rectangle SheetWindow::GridRect() const {
    return {};
}
Rectangle SheetWindow::ColumnsRect() const {
    return {};
}
Rectangle SheetWindow::LinesRect() const {
    return {};
}
Rectangle SheetWindow::CellsRect() const {
    return {};
}
int SheetWindow::LineHeight(const Line&) const {
    return 0;
}
int SheetWindow::LinesAreaHeight() const {
    return 0;
}
int SheetWindow::ColumnsAreaWidth() const {
    return 0;
}
int SheetWindow::LastVisibleLine(int) const {
    return 0;
}
int SheetWindow::LastVisibleColumn(int) const {
    return 0;
}
// The wanted line is itself the answer and the second argument plays no part: 12 gives 12.
// LeftColumnFor does the same for positions.
int SheetWindow::TopLineFor(int line, int) const {
    return line;
}
int SheetWindow::LeftColumnFor(int position, int) const {
    return position;
}
// The chained assignment sets the caller's height as well as the result, so the output argument is
// defined even though nothing is measured. ColumnsWidth follows the same pattern.
int SheetWindow::LinesHeight(int, int, int, int& height) const {
    return height = 0;
}
int SheetWindow::ColumnsWidth(int, int, int, int& width) const {
    return width = 0;
}
void SheetWindow::FitSize() {}
void SheetWindow::PlaceScrollBars() {}
int SheetWindow::UpdateLineNumberWidth() {
    return 0;
}
void SheetWindow::AdaptWidth() {}
void SheetWindow::RepaintAll() {}
// The rectangle is reset before 0 is returned, so a caller never keeps an old value in it.
int SheetWindow::CellRect(CellPos, Rectangle& rect) const {
    rect = {};
    return 0;
}
Rectangle SheetWindow::LineRect(int) const {
    return {};
}
Rectangle SheetWindow::ColumnRect(int) const {
    return {};
}
Rectangle SheetWindow::ClipToScrollBars(const Rectangle& rect) const {
    return rect;
}
// Lines and positions count from 0, so -1, -1 cannot be mistaken for a cell.
CellPos SheetWindow::HitTest(Point) const {
    return CellPos(-1, -1);
}
int SheetWindow::isInCorner(Point) const {
    return 0;
}
int SheetWindow::isInHeadings(Point) const {
    return 0;
}
int SheetWindow::isInLineNumbers(Point) const {
    return 0;
}
int SheetWindow::isInCells(Point) const {
    return 0;
}
void SheetWindow::SetClip(const Rectangle&) {}
void SheetWindow::ResetClip() {}
void SheetWindow::CalcLineHeights(int, int) {}
void SheetWindow::SetTopLine(int) {}
void SheetWindow::SetLeftColumn(int) {}
void SheetWindow::UpdateVerticalRange() {}
void SheetWindow::UpdateHorizontalRange() {}
int SheetWindow::ScrollLinesForward(int) {
    return 0;
}
int SheetWindow::ScrollLinesBack(int) {
    return 0;
}
int SheetWindow::ScrollColumnsForward(int) {
    return 0;
}
int SheetWindow::ScrollColumnsBack(int) {
    return 0;
}
void SheetWindow::PageDown() {}
void SheetWindow::PageUp() {}
void SheetWindow::PageRight() {}
void SheetWindow::PageLeft() {}
// Reports 1 although nothing is moved, unlike the scroll methods above, which report 0.
int SheetWindow::MakeVisible(int, int) {
    return 1;
}
int SheetWindow::ThumbOfLine(int line) const {
    return line;
}
int SheetWindow::LineOfThumb(int position) const {
    return position;
}
long SheetWindow::ReSize(const Event&) {
    return 1;
}
long SheetWindow::Expose(const ExposeEvt&) {
    return 1;
}
long SheetWindow::VertScroll(const ScrollEvt&) {
    return 1;
}
long SheetWindow::HorizScroll(const ScrollEvt&) {
    return 1;
}
