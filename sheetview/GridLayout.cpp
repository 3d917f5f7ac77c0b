// The grid window's geometry. Every walk starts at the top line (left column) and stops at the end
// of the area, so no query visits more lines or columns than are shown.
#include "sheetview/GridLayout.h"

#include "core/table/TableData.h"
#include "kit/base/SystemValues.h"
#include "sheetview/paint/FontEntry.h"
#include "sheetview/SheetWindow.h"
#include "shell/windows/InfoPanel.h"
#include "shell/MainWindow.h"

#include <utility>

namespace {

// The pixels a line takes at least: LineHeight adds them to its text rows.
constexpr int kLineMargin = 5;

Rectangle Span(int left, int top, int right, int bottom) {
    return Rectangle(left, top, right > left ? right - left : 0, bottom > top ? bottom - top : 0);
}

} // namespace

int GridLayout::VertBarWidth() const {
    return kit::SysValue(kit::SysVertScrollWidth);
}
int GridLayout::HorizBarHeight() const {
    return kit::SysValue(kit::SysHorizScrollHeight);
}
int GridLayout::CanvasWidth() const {
    return m_window.CanvasRect().Width();
}
int GridLayout::CanvasBottom() const {
    return m_window.CanvasRect().Height();
}

// The editor strip, when the window has one, takes the top band of the canvas.
int GridLayout::GridTop() const {
    return CanvasTop() + m_window.Editor()->StripSize().Height();
}

// The information panel keeps its band below a maximised window that shows it: the panel lies
// along the bottom of the frame's canvas, over the maximised window's bottom.
int GridLayout::GridBottom() const {
    const MainWindow* main = m_window.GetMainWindow();
    const InfoPanel* panel = main ? main->GetInfoPanel() : nullptr;
    if (!panel || !m_window.ShowsInfoPanel() || !m_window.isMaximised()) return CanvasBottom();
    const int bottom = CanvasBottom() - panel->GetSize().Height();
    return bottom > GridTop() ? bottom : GridTop();
}

Rectangle GridLayout::GridRect() const {
    return Span(0, GridTop(), CanvasWidth() - VertBarWidth(), GridBottom() - HorizBarHeight());
}

Rectangle GridLayout::ColumnsRect() const {
    return Span(m_window.LineNumberWidth(), GridTop(), CanvasWidth() - VertBarWidth(),
                GridBottom() - HorizBarHeight());
}

Rectangle GridLayout::LinesRect() const {
    return Span(0, GridTop() + m_window.RowHeight(), CanvasWidth() - VertBarWidth(),
                GridBottom() - HorizBarHeight());
}

Rectangle GridLayout::CellsRect() const {
    return Span(m_window.LineNumberWidth(), GridTop() + m_window.RowHeight(), CanvasWidth() - VertBarWidth(),
                GridBottom() - HorizBarHeight());
}

// Read through the table's const lines: painting and layout must not mark its key index stale, or
// every repaint would cost the next key lookup a rebuild of the index.
const Line* GridLayout::LineAt(int line) const {
    return std::as_const(*m_window.GetTableData()).Lines().At(line);
}

int GridLayout::ColumnWidthAt(int position) const {
    const Column* column = m_window.GetTableData()->DisplayColumns().ColumnAt(position);
    return column ? column->PixelWidth() : 0;
}

int GridLayout::LineHeight(const Line& line) const {
    const FontEntry* entry = m_window.StyleFont(line.FontStyle());
    const int h = entry ? entry->Height() : m_window.TextSize("1").Height();
    return h * (line.TextRows() > 1 ? line.TextRows() : 1) + kLineMargin;
}

int GridLayout::LinesAreaHeight() const {
    return GridBottom() - GridTop() - m_window.RowHeight() - HorizBarHeight();
}

int GridLayout::ColumnsAreaWidth() const {
    return CanvasWidth() - m_window.LineNumberWidth() - VertBarWidth();
}

int GridLayout::LastVisibleLine(int whole) const {
    const Rectangle area = CellsRect();
    int last = m_window.TopLine();
    int y = area.Top();
    for (int i = m_window.TopLine(); i < m_window.LineCount(); ++i) {
        const int h = LineHeight(*LineAt(i));
        if (whole ? y + h >= area.Bottom() : y >= area.Bottom()) break;
        last = i;
        y += h;
    }
    return last;
}

int GridLayout::LastVisibleColumn(int whole) const {
    const Rectangle area = CellsRect();
    int last = m_window.LeftColumn();
    int x = area.Left();
    for (int i = m_window.LeftColumn(); i < m_window.ColumnCount(); ++i) {
        const int w = ColumnWidthAt(i);
        if (whole ? x + w >= area.Right() : x >= area.Right()) break;
        last = i;
        x += w;
    }
    return last;
}

// A line fits when its bottom edge (its top edge, for whole = 0) stays inside the area.
int GridLayout::TopLineFor(int line, int whole) const {
    if (line < 0 || line >= m_window.LineCount())
        return line < 0 ? 0 : m_window.LineCount() - 1 < 0 ? 0 : m_window.LineCount() - 1;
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

int GridLayout::LeftColumnFor(int position, int whole) const {
    if (position < 0 || position >= m_window.ColumnCount())
        return position < 0 || m_window.ColumnCount() == 0 ? 0 : m_window.ColumnCount() - 1;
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

int GridLayout::LinesHeight(int a, int b, int limit, int& height) const {
    height = 0;
    for (int i = a < b ? a : b; i < (a < b ? b : a); ++i) {
        const Line* line = LineAt(i);
        height += line ? LineHeight(*line) : 0;
        if (height > limit) return height = 0;
    }
    return 1;
}

int GridLayout::ColumnsWidth(int a, int b, int limit, int& width) const {
    width = 0;
    for (int i = a < b ? a : b; i < (a < b ? b : a); ++i) {
        width += ColumnWidthAt(i);
        if (width > limit) return width = 0;
    }
    return 1;
}

Rectangle GridLayout::LineRect(int line) const {
    if (line < m_window.TopLine() || line > LastVisibleLine(0) || !LineAt(line)) return {};
    const Rectangle lines = LinesRect();
    int y = lines.Top();
    for (int i = m_window.TopLine(); i < line; ++i)
        y += LineHeight(*LineAt(i));
    return Rectangle(lines.Left(), y, lines.Width(), LineHeight(*LineAt(line)));
}

Rectangle GridLayout::ColumnRect(int position) const {
    if (position < m_window.LeftColumn() || position > LastVisibleColumn(0) ||
        position >= m_window.ColumnCount())
        return {};
    const Rectangle columns = ColumnsRect();
    int x = columns.Left();
    for (int i = m_window.LeftColumn(); i < position; ++i)
        x += ColumnWidthAt(i);
    return Rectangle(x, columns.Top(), ColumnWidthAt(position), columns.Height());
}

int GridLayout::CellRect(CellPos pos, Rectangle& rect) const {
    const int line = pos.GetLine();
    const int position = pos.GetColumn();
    rect = {};
    // A line further below the top line than the area has room for lines is not shown: a store
    // into a long table far from the view is told so without a walk of the shown lines.
    if (line < m_window.TopLine() || line - m_window.TopLine() > CellsRect().height / kLineMargin) return 0;
    if (line > LastVisibleLine(0) || !LineAt(line)) return 0;
    if (position < m_window.LeftColumn() || position > LastVisibleColumn(0) ||
        position >= m_window.ColumnCount())
        return 0;
    rect = Rectangle(ColumnRect(position).Left(), LineRect(line).Top(), ColumnWidthAt(position),
                     LineHeight(*LineAt(line)));
    return 1;
}

// The right and bottom edges of a cell rectangle are its pixels: both stay before the bars.
Rectangle GridLayout::ClipToScrollBars(const Rectangle& rect) const {
    Rectangle r = rect;
    const int right = CanvasWidth() - VertBarWidth() - 1;
    const int bottom = GridBottom() - HorizBarHeight() - 1;
    if (r.Right() > right) r.width = right - r.x;
    if (r.Bottom() > bottom) r.height = bottom - r.y;
    return r;
}

CellPos GridLayout::HitTest(Point p) const {
    const Rectangle cells = CellsRect();
    if (p.x >= cells.Right() || p.y >= cells.Bottom()) return CellPos(-1, -1);
    int position = -1;
    for (int i = m_window.LeftColumn(), x = cells.Left(); i < m_window.ColumnCount() && x < cells.Right();
         ++i) {
        const int w = ColumnWidthAt(i);
        if (x <= p.x && p.x <= x + w) {
            position = i;
            break;
        }
        x += w;
    }
    int line = -1;
    for (int i = m_window.TopLine(), y = cells.Top(); i < m_window.LineCount() && y < cells.Bottom(); ++i) {
        const int h = LineHeight(*LineAt(i));
        if (y <= p.y && p.y <= y + h) {
            line = i;
            break;
        }
        y += h;
    }
    return CellPos(line, position);
}

int GridLayout::isInCorner(Point p) const {
    return GridRect().Contains(p) && p.x < m_window.LineNumberWidth() &&
                   p.y < GridTop() + m_window.RowHeight()
               ? 1
               : 0;
}

int GridLayout::isInHeadings(Point p) const {
    return ColumnsRect().Contains(p) && p.y < GridTop() + m_window.RowHeight() ? 1 : 0;
}

int GridLayout::isInLineNumbers(Point p) const {
    return LinesRect().Contains(p) && p.x < m_window.LineNumberWidth() ? 1 : 0;
}

int GridLayout::isInCells(Point p) const {
    return CellsRect().Contains(p) ? 1 : 0;
}

int GridLayout::LinesThatFit() const {
    const int room = LinesAreaHeight();
    int used = 0;
    int count = 0;
    int h = 0;
    for (int i = m_window.TopLine(); i < m_window.LineCount(); ++i) {
        h = LineHeight(*LineAt(i));
        if (used + h >= room) return count > 0 ? count : 1;
        used += h;
        ++count;
    }
    if (h > 0 && room > used) count += (room - used - 1) / h;
    return count > 0 ? count : 1;
}
