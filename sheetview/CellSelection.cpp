/*
 * Keeps a block as an anchor and a moving corner and derives the rest from them: ordered corners,
 * pixel rectangle, inverted mark. Whatever changes a corner through Extend, Clamp or MakeWhole
 * ends in Normalise, because the tests, the counts and CalcRect read the ordered pair. CalcRect
 * fills m_rect from the window's present scroll position, and InvertRect paints m_rect as it
 * stands. Move joins these steps for the block keys.
 */
#include "sheetview/CellSelection.h"

#include "core/table/TableData.h"
#include "sheetview/CellStep.h"
#include "sheetview/GridLayout.h"
#include "sheetview/GridScroller.h"
#include "sheetview/SheetWindow.h"

namespace {

int Min(int a, int b) {
    return a < b ? a : b;
}
int Max(int a, int b) {
    return a > b ? a : b;
}

} // namespace

CellSelection::CellSelection(SheetWindow* window) : m_window(window) {}

CellSelection::~CellSelection() = default;

int CellSelection::WindowLines() const {
    return m_window ? m_window->LineCount() : 0;
}
int CellSelection::WindowColumns() const {
    return m_window ? m_window->ColumnCount() : 0;
}

void CellSelection::Set(CellPos pos, int wholeLines, int wholeColumns) {
    m_wholeLines = wholeLines ? 1 : 0;
    m_wholeColumns = wholeColumns ? 1 : 0;
    const int lines = WindowLines();
    const int columns = WindowColumns();
    if (m_wholeLines && m_wholeColumns) {
        m_anchor = CellPos(0, 0);
        m_current = CellPos(lines - 1, columns - 1);
    } else if (m_wholeLines) {
        m_anchor = CellPos(pos.GetLine(), 0);
        m_current = CellPos(pos.GetLine(), columns - 1);
    } else if (m_wholeColumns) {
        m_anchor = CellPos(0, pos.GetColumn());
        m_current = CellPos(lines - 1, pos.GetColumn());
    } else {
        m_anchor = pos;
        m_current = pos;
    }
    // In a grid with cells the anchor is already at or before the current corner here, so no
    // ordering is needed.
    m_topLeft = m_anchor;
    m_bottomRight = m_current;
}

void CellSelection::Extend(CellPos pos) {
    if (m_wholeLines && m_wholeColumns) return Normalise();
    if (m_wholeLines)
        m_current = CellPos(pos.GetLine(), m_current.GetColumn());
    else if (m_wholeColumns)
        m_current = CellPos(m_current.GetLine(), pos.GetColumn());
    else
        m_current = pos;
    Normalise();
}

void CellSelection::Normalise() {
    // A negative index, such as the -1 HitTest gives for a miss, becomes 0; upper limits are left
    // to Clamp.
    m_anchor = CellPos(Max(m_anchor.GetLine(), 0), Max(m_anchor.GetColumn(), 0));
    m_current = CellPos(Max(m_current.GetLine(), 0), Max(m_current.GetColumn(), 0));
    m_topLeft = CellPos(Min(m_anchor.GetLine(), m_current.GetLine()),
                        Min(m_anchor.GetColumn(), m_current.GetColumn()));
    m_bottomRight = CellPos(Max(m_anchor.GetLine(), m_current.GetLine()),
                            Max(m_anchor.GetColumn(), m_current.GetColumn()));
}

void CellSelection::Clamp() {
    const int lastLine = WindowLines() - 1;
    const int lastColumn = WindowColumns() - 1;
    const auto limit = [&](CellPos& p) {
        p = CellPos(Min(p.GetLine(), lastLine), Min(p.GetColumn(), lastColumn));
    };
    limit(m_anchor);
    limit(m_current);
    if (m_wholeColumns && m_current.GetLine() < lastLine)
        m_current = CellPos(lastLine, m_current.GetColumn());
    if (m_wholeLines && m_current.GetColumn() < lastColumn)
        m_current = CellPos(m_current.GetLine(), lastColumn);
    Normalise();
}

// Passing 0 for whole counts a line or column cut off at the edge as shown.
int CellSelection::isOnScreen() const {
    if (!m_window) return 0;
    return m_bottomRight.GetLine() >= m_window->TopLine() &&
                   m_bottomRight.GetColumn() >= m_window->LeftColumn() &&
                   m_topLeft.GetLine() <= m_window->Layout().LastVisibleLine(0) &&
                   m_topLeft.GetColumn() <= m_window->Layout().LastVisibleColumn(0)
               ? 1
               : 0;
}

int CellSelection::hasProtectedCells() const {
    const TableData* table = m_window ? m_window->GetTableData() : nullptr;
    if (!table) return 0;
    return table->hasProtectedLine(m_topLeft.GetLine(), m_bottomRight.GetLine()) ||
                   table->hasProtectedColumn(m_topLeft.GetColumn(), m_bottomRight.GetColumn())
               ? 1
               : 0;
}

// The mark covers the cells with their own grid lines (from one pixel inside the block's left
// and top edges to its right and bottom edges); the edges of the headings are never marked.
int CellSelection::CalcRect() {
    // Cleared first, so that an early return leaves no earlier rectangle for InvertRect to paint.
    m_rect = {};
    if (m_topLeft == m_bottomRight || !isOnScreen() || WindowLines() == 0 || WindowColumns() == 0) return 0;
    const SheetWindow& w = *m_window;
    const GridLayout& layout = w.Layout();
    const Rectangle cells = layout.CellsRect();
    const int lastLine = layout.LastVisibleLine(0);
    const int lastColumn = layout.LastVisibleColumn(0);
    int top;
    int bottom;
    // ColumnsRect starts at the heading row, so whole columns are marked with their headings.
    // Ending at the last shown line leaves the space below a short table unmarked.
    if (m_wholeColumns) {
        top = layout.ColumnsRect().Top();
        bottom = layout.LineRect(lastLine).Bottom();
    } else {
        // LineRect is empty for a line out of view, so a corner scrolled away takes the cell
        // area's edge.
        top = m_topLeft.GetLine() < w.TopLine() ? cells.Top() : layout.LineRect(m_topLeft.GetLine()).Top();
        bottom = m_bottomRight.GetLine() > lastLine ? cells.Bottom()
                                                    : layout.LineRect(m_bottomRight.GetLine()).Bottom();
    }
    int left;
    int right;
    if (m_wholeLines) {
        left = layout.LinesRect().Left();
        right = layout.ColumnRect(lastColumn).Right();
    } else {
        left = m_topLeft.GetColumn() < w.LeftColumn() ? cells.Left()
                                                      : layout.ColumnRect(m_topLeft.GetColumn()).Left();
        right = m_bottomRight.GetColumn() > lastColumn ? cells.Right()
                                                       : layout.ColumnRect(m_bottomRight.GetColumn()).Right();
    }
    // Clipping leaves room for the shift by one pixel: with a canvas 500 wide and a bar of 20, the
    // clipped right edge is 479 and the shifted one 480, where the bar starts.
    const Rectangle mark = layout.ClipToScrollBars(Rectangle(left, top, right - left, bottom - top));
    m_rect = Rectangle(mark.x + 1, mark.y + 1, mark.width, mark.height);
    return m_rect.isEmpty() ? 0 : 1;
}

void CellSelection::InvertRect() {
    if (m_window && !m_rect.isEmpty()) m_window->PaintRectangle(m_rect, PaintInvert);
}

// The rectangle is computed afresh, so call this while corners and scroll position still match the
// drawn mark.
void CellSelection::EraseMark() {
    if (m_shown && CalcRect()) InvertRect();
}

void CellSelection::DrawMark() {
    if (m_shown && CalcRect()) InvertRect();
}

void CellSelection::Hide() {
    if (m_enabled && m_shown) EraseMark();
    m_shown = 0;
}

// Expects no mark on the screen: a second call without Hide between them would invert it away.
void CellSelection::Show() {
    if (!m_enabled) return;
    m_shown = 1;
    DrawMark();
}

// Inverting both marks changes only the cells that are in one of them.
void CellSelection::RepaintChange(CellSelection& old) {
    m_shown = 1;
    const int before = old.CalcRect();
    const int after = CalcRect();
    if (before) old.InvertRect();
    if (after) InvertRect();
}

int CellSelection::FitsIn(const CellSelection& source) {
    if (!source.isEnabled()) return 0;
    // Two source lines go into 4 but not into 3. A block of 2 lines also refuses 4 (2 % 4 is 2),
    // so only a single line or column gets stretched below.
    if (source.LineCount() > 1 && LineCount() > 1 && LineCount() % source.LineCount() != 0) return 0;
    if (source.ColumnCount() > 1 && ColumnCount() > 1 && ColumnCount() % source.ColumnCount() != 0) return 0;
    // Only m_bottomRight grows; a later Normalise rebuilds it from anchor and current and drops
    // the stretch.
    if (source.LineCount() > LineCount())
        m_bottomRight = CellPos(m_topLeft.GetLine() + source.LineCount() - 1, m_bottomRight.GetColumn());
    if (source.ColumnCount() > ColumnCount())
        m_bottomRight = CellPos(m_bottomRight.GetLine(), m_topLeft.GetColumn() + source.ColumnCount() - 1);
    return m_bottomRight.GetLine() <= WindowLines() - 1 && m_bottomRight.GetColumn() <= WindowColumns() - 1
               ? 1
               : 0;
}

void CellSelection::Move(int code) {
    if (!m_window) return;
    CellSelection old(*this);
    int line = m_current.GetLine();
    int column = m_current.GetColumn();
    const int lines = WindowLines();
    const int columns = WindowColumns();
    switch (code) {
    case MovePageUp:
    case MovePageDown: {
        // Page up chooses a top line that keeps the present one in view; page down puts the last
        // shown line on top. The current corner moves to that line.
        const int top = code == MovePageUp ? m_window->Layout().TopLineFor(m_window->TopLine(), 0)
                                           : m_window->Layout().LastVisibleLine(0);
        m_window->Scroller().SetTopLine(top);
        Extend(CellPos(top, column));
        m_window->RepaintAll();
        return;
    }
    case MoveWholeLines:
    case MoveWholeColumns:
        return MakeWhole(code == MoveWholeLines, old);
    default:
        if (!StepCell(code, line, column, lines, columns)) return;
        break;
    }
    // A step against the table's edge ends here, before the cursor or the screen is touched.
    if (line == m_current.GetLine() && column == m_current.GetColumn()) return;
    m_window->Cursor().Hide();
    // Scrolling comes first, since RepaintChange computes both rectangles from the scroll position
    // it finds.
    m_window->Scroller().MakeVisible(line, column);
    Extend(CellPos(line, column));
    RepaintChange(old);
    m_window->Cursor().Show();
}

// The other flag is kept, so both keys in turn select the whole table. m_window must not be null;
// Move has tested it.
void CellSelection::MakeWhole(int lines, CellSelection& old) {
    if (lines) {
        m_wholeLines = 1;
        m_anchor = CellPos(m_anchor.GetLine(), 0);
        m_current = CellPos(m_current.GetLine(), WindowColumns() - 1);
    } else {
        m_wholeColumns = 1;
        m_anchor = CellPos(0, m_anchor.GetColumn());
        m_current = CellPos(WindowLines() - 1, m_current.GetColumn());
    }
    Normalise();
    m_window->Cursor().Hide();
    RepaintChange(old);
    m_window->Cursor().Show();
}
