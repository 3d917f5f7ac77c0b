// Where the parts of the grid window lie, how big lines and columns are, which of them are
// visible and which cell a point hits. Every walk starts at the top line (left column) and stops
// at the end of the area, so no query visits more lines or columns than are shown.
#include "sheetview/SheetWindow.h"

#include "core/table/TableData.h"
#include "kit/base/SystemValues.h"
#include "kit/gui/Font.h"
#include "sheetview/FontEntry.h"
#include "sheetview/paint/GridCellPainter.h"
#include "sheetview/ToolSet.h"
#include "shell/DeviceUnits.h"
#include "shell/windows/InfoPanel.h"
#include "shell/MainWindow.h"
#include "shell/windows/SheetBar.h"

#include <utility>

namespace {

// The pixels a line takes at least: LineHeight adds them to its text rows.
constexpr int kLineMargin = 5;

Rectangle Span(int left, int top, int right, int bottom) {
    return Rectangle(left, top, right > left ? right - left : 0, bottom > top ? bottom - top : 0);
}

} // namespace

int SheetWindow::VertBarWidth() const {
    return kit::SysValue(kit::SysVertScrollWidth);
}
int SheetWindow::HorizBarHeight() const {
    return kit::SysValue(kit::SysHorizScrollHeight);
}
int SheetWindow::CanvasWidth() const {
    return CanvasRect().Width();
}
int SheetWindow::CanvasBottom() const {
    return CanvasRect().Height();
}

// The editor strip, when the window has one, takes the top band of the canvas.
int SheetWindow::GridTop() const {
    return CanvasTop() + m_editor->StripSize().Height();
}

// The information panel keeps its band below a maximised window that shows it: the panel lies
// along the bottom of the frame's canvas, over the maximised window's bottom.
int SheetWindow::GridBottom() const {
    const MainWindow* main = GetMainWindow();
    const InfoPanel* panel = main ? main->GetInfoPanel() : nullptr;
    if (!panel || !m_showsInfoPanel || !isMaximised()) return CanvasBottom();
    const int bottom = CanvasBottom() - panel->GetSize().Height();
    return bottom > GridTop() ? bottom : GridTop();
}

Rectangle SheetWindow::GridRect() const {
    return Span(0, GridTop(), CanvasWidth() - VertBarWidth(), GridBottom() - HorizBarHeight());
}

Rectangle SheetWindow::ColumnsRect() const {
    return Span(m_lineNumberWidth, GridTop(), CanvasWidth() - VertBarWidth(),
                GridBottom() - HorizBarHeight());
}

Rectangle SheetWindow::LinesRect() const {
    return Span(0, GridTop() + m_rowHeight, CanvasWidth() - VertBarWidth(), GridBottom() - HorizBarHeight());
}

Rectangle SheetWindow::CellsRect() const {
    return Span(m_lineNumberWidth, GridTop() + m_rowHeight, CanvasWidth() - VertBarWidth(),
                GridBottom() - HorizBarHeight());
}

// Read through the table's const lines: painting and layout must not mark its key index stale, or
// every repaint would cost the next key lookup a rebuild of the index.
const Line* SheetWindow::LineAt(int line) const {
    return std::as_const(*m_table).Lines().At(line);
}

int SheetWindow::ColumnWidthAt(int position) const {
    const Column* column = m_table->DisplayColumns().ColumnAt(position);
    return column ? column->PixelWidth() : 0;
}

int SheetWindow::LineHeight(const Line& line) const {
    const FontEntry* entry = StyleFont(line.FontStyle());
    const int h = entry ? entry->Height() : TextSize("1").Height();
    return h * (line.TextRows() > 1 ? line.TextRows() : 1) + kLineMargin;
}

int SheetWindow::LinesAreaHeight() const {
    return GridBottom() - GridTop() - m_rowHeight - HorizBarHeight();
}

int SheetWindow::ColumnsAreaWidth() const {
    return CanvasWidth() - m_lineNumberWidth - VertBarWidth();
}

int SheetWindow::LastVisibleLine(int whole) const {
    const Rectangle area = CellsRect();
    int last = m_topLine;
    int y = area.Top();
    for (int i = m_topLine; i < LineCount(); ++i) {
        const int h = LineHeight(*LineAt(i));
        if (whole ? y + h >= area.Bottom() : y >= area.Bottom()) break;
        last = i;
        y += h;
    }
    return last;
}

int SheetWindow::LastVisibleColumn(int whole) const {
    const Rectangle area = CellsRect();
    int last = m_leftColumn;
    int x = area.Left();
    for (int i = m_leftColumn; i < ColumnCount(); ++i) {
        const int w = ColumnWidthAt(i);
        if (whole ? x + w >= area.Right() : x >= area.Right()) break;
        last = i;
        x += w;
    }
    return last;
}

// A line fits when its bottom edge (its top edge, for whole = 0) stays inside the area.
int SheetWindow::TopLineFor(int line, int whole) const {
    if (line < 0 || line >= LineCount()) return line < 0 ? 0 : LineCount() - 1 < 0 ? 0 : LineCount() - 1;
    const int limit = LinesAreaHeight();
    int sum = whole ? LineHeight(*LineAt(line)) : 0;
    int top = line;
    while (top > 0) {
        const int h = LineHeight(*LineAt(top - 1));
        if (sum + h >= limit) break;
        sum += h;
        --top;
    }
    return top;
}

int SheetWindow::LeftColumnFor(int position, int whole) const {
    if (position < 0 || position >= ColumnCount())
        return position < 0 || ColumnCount() == 0 ? 0 : ColumnCount() - 1;
    const int limit = ColumnsAreaWidth();
    int sum = whole ? ColumnWidthAt(position) : 0;
    int left = position;
    while (left > 0) {
        const int w = ColumnWidthAt(left - 1);
        if (sum + w >= limit) break;
        sum += w;
        --left;
    }
    return left;
}

int SheetWindow::LinesHeight(int a, int b, int limit, int& height) const {
    height = 0;
    for (int i = a < b ? a : b; i < (a < b ? b : a); ++i) {
        const Line* line = LineAt(i);
        height += line ? LineHeight(*line) : 0;
        if (height > limit) return height = 0;
    }
    return 1;
}

int SheetWindow::ColumnsWidth(int a, int b, int limit, int& width) const {
    width = 0;
    for (int i = a < b ? a : b; i < (a < b ? b : a); ++i) {
        width += ColumnWidthAt(i);
        if (width > limit) return width = 0;
    }
    return 1;
}

Rectangle SheetWindow::LineRect(int line) const {
    if (line < m_topLine || line > LastVisibleLine(0) || !LineAt(line)) return {};
    const Rectangle lines = LinesRect();
    int y = lines.Top();
    for (int i = m_topLine; i < line; ++i)
        y += LineHeight(*LineAt(i));
    return Rectangle(lines.Left(), y, lines.Width(), LineHeight(*LineAt(line)));
}

Rectangle SheetWindow::ColumnRect(int position) const {
    if (position < m_leftColumn || position > LastVisibleColumn(0) || position >= ColumnCount()) return {};
    const Rectangle columns = ColumnsRect();
    int x = columns.Left();
    for (int i = m_leftColumn; i < position; ++i)
        x += ColumnWidthAt(i);
    return Rectangle(x, columns.Top(), ColumnWidthAt(position), columns.Height());
}

int SheetWindow::CellRect(CellPos pos, Rectangle& rect) const {
    const int line = pos.GetLine();
    const int position = pos.GetColumn();
    rect = {};
    // A line further below the top line than the area has room for lines is not shown: a store
    // into a long table far from the view is told so without a walk of the shown lines.
    if (line < m_topLine || line - m_topLine > CellsRect().height / kLineMargin) return 0;
    if (line > LastVisibleLine(0) || !LineAt(line)) return 0;
    if (position < m_leftColumn || position > LastVisibleColumn(0) || position >= ColumnCount()) return 0;
    rect = Rectangle(ColumnRect(position).Left(), LineRect(line).Top(), ColumnWidthAt(position),
                     LineHeight(*LineAt(line)));
    return 1;
}

// The right and bottom edges of a cell rectangle are its pixels: both stay before the bars.
Rectangle SheetWindow::ClipToScrollBars(const Rectangle& rect) const {
    Rectangle r = rect;
    const int right = CanvasWidth() - VertBarWidth() - 1;
    const int bottom = GridBottom() - HorizBarHeight() - 1;
    if (r.Right() > right) r.width = right - r.x;
    if (r.Bottom() > bottom) r.height = bottom - r.y;
    return r;
}

CellPos SheetWindow::HitTest(Point p) const {
    const Rectangle cells = CellsRect();
    if (p.x >= cells.Right() || p.y >= cells.Bottom()) return CellPos(-1, -1);
    int position = -1;
    for (int i = m_leftColumn, x = cells.Left(); i < ColumnCount() && x < cells.Right(); ++i) {
        const int w = ColumnWidthAt(i);
        if (x <= p.x && p.x <= x + w) {
            position = i;
            break;
        }
        x += w;
    }
    int line = -1;
    for (int i = m_topLine, y = cells.Top(); i < LineCount() && y < cells.Bottom(); ++i) {
        const int h = LineHeight(*LineAt(i));
        if (y <= p.y && p.y <= y + h) {
            line = i;
            break;
        }
        y += h;
    }
    return CellPos(line, position);
}

int SheetWindow::isInCorner(Point p) const {
    return GridRect().Contains(p) && p.x < m_lineNumberWidth && p.y < GridTop() + m_rowHeight ? 1 : 0;
}

int SheetWindow::isInHeadings(Point p) const {
    return ColumnsRect().Contains(p) && p.y < GridTop() + m_rowHeight ? 1 : 0;
}

int SheetWindow::isInLineNumbers(Point p) const {
    return LinesRect().Contains(p) && p.x < m_lineNumberWidth ? 1 : 0;
}

int SheetWindow::isInCells(Point p) const {
    return CellsRect().Contains(p) ? 1 : 0;
}

void SheetWindow::SetClip(const Rectangle& rect) {
    const int width = rect.width < 0 ? -1 : rect.width;
    const int height = rect.height < 0 ? 0 : rect.height + 1;
    ::SetClipRectangle(this, Rectangle(rect.x, rect.y, width, height), m_clipRegion);
}

void SheetWindow::ResetClip() {
    ::ResetClipRegion(this, m_clipRegion);
}

// ---- size and placement ----

long SheetWindow::ReSize(const Event&) {
    FitSize();
    return 1;
}

// A window whose top reaches into the worksheet bar keeps its bottom edge and ends below the bar.
void SheetWindow::FitSize() {
    MainWindow* main = GetMainWindow();
    const SheetBar* bar = main ? main->GetSheetBar() : nullptr;
    const int reserved = bar ? bar->ReservedHeight() : 0;
    const Point at = GetPosition();
    const Dimension size = GetSize();
    const int room = at.y + size.height - reserved;
    if (main && size.height > room && room > 0) {
        const int width = isMaximised() ? main->CanvasRect().Width() : size.width;
        ChangePosition(Point(isMaximised() ? 0 : at.x, reserved));
        ChangeSize(Dimension(width, room));
    }
    if (!isMinimised()) PlaceScrollBars();
}

void SheetWindow::KeepBelowBar() {
    if (isMaximised()) return FitSize();
    const MainWindow* main = GetMainWindow();
    const SheetBar* bar = main ? main->GetSheetBar() : nullptr;
    const Point at = GetPosition();
    if (bar && !isMinimised() && at.y < bar->ReservedHeight()) ChangePosition(Point(at.x, bar->ReservedHeight()));
}

void SheetWindow::PlaceScrollBars() {
    if (isMinimised()) return;
    const int vbar = VertBarWidth();
    const int hbar = HorizBarHeight();
    m_horizBar.ChangePosition(Point(0, GridBottom() - hbar));
    m_horizBar.ChangeSize(Dimension(CanvasWidth() - vbar > 0 ? CanvasWidth() - vbar : 0, hbar));
    m_vertBar.ChangePosition(Point(CanvasWidth() - vbar, GridTop()));
    const int height = GridBottom() - GridTop() - hbar;
    m_vertBar.ChangeSize(Dimension(vbar, height > 0 ? height : 0));
    UpdateHorizontalRange();
}

int SheetWindow::UpdateLineNumberWidth() {
    String number;
    number.SetNumber(m_topLine + 100, 0);
    number += String(" ");
    ToolSet* tools = Tools();
    Font* previous = tools ? ChangeFont(tools->BoldFont()) : nullptr;
    const int w = TextSize(number.Text(), static_cast<int>(number.Length())).Width();
    if (tools) ChangeFont(previous);
    if (w == m_lineNumberWidth) return 0;
    const int first = m_lineNumberWidth == 0;
    m_lineNumberWidth = w;
    if (first) {
        UpdateHorizontalRange();
        return 0;
    }
    RePaintRect(GridRect());
    return 1;
}

void SheetWindow::AdaptWidth() {
    UpdateLineNumberWidth();
    ChangePosition(Point(0, GetPosition().y));
    // One pixel more than the widths: the last column's grid line lies on its right edge.
    int needed = GetSize().width - CanvasWidth() + VertBarWidth() + m_lineNumberWidth + 1;
    for (int i = 0; i < ColumnCount(); ++i)
        needed += ColumnWidthAt(i);
    if (MainWindow* main = GetMainWindow()) {
        const int limit = main->CanvasRect().Right() - GetPosition().x;
        if (limit < needed) needed = limit;
    }
    ChangeSize(Dimension(needed, GetSize().height));
    Refresh();
}

void SheetWindow::RepaintAll() {
    if (!isMaximised()) {
        RePaintRect(GridRect());
        return;
    }
    RePaint();
    PlaceScrollBars();
}

// Lines whose line-break cells all fit one row keep 0 text rows (drawn as one row).
void SheetWindow::CalcLineHeights(int first, int last) {
    LineList& lines = m_table->Lines();
    if (first < 0) first = 0;
    if (last > lines.Count() - 1) last = lines.Count() - 1;
    for (int i = first; i <= last; ++i)
        lines.At(i)->SetTextRows(0);
    const ColumnList& columns = m_table->DisplayColumns();
    int wrapped = 0;
    for (int c = 0; c < columns.Count(); ++c)
        wrapped += columns.ColumnAt(c)->isLineBreak();
    std::unique_ptr<BusyIndicator> progress = StartProgress((last - first) * wrapped);
    GridCellPainter painter(this);
    String text;
    for (int c = 0; c < columns.Count(); ++c) {
        const Column& column = *columns.ColumnAt(c);
        if (!column.isLineBreak()) continue;
        painter.SetFormat(column.Format());
        painter.SetFieldFormat(&column.GetFieldFormat());
        painter.SetRect(Rectangle(0, 0, column.PixelWidth(), 0));
        for (int i = first; i <= last; ++i) {
            if (progress) progress->Step();
            Line& line = *lines.At(i);
            line.GetCell(column.GetId(), text);
            painter.SetFontStyle(line.FontStyle());
            painter.SetText(text);
            const int rows = painter.LinesNeeded();
            if (line.TextRows() < rows) line.SetTextRows(rows);
        }
    }
}
