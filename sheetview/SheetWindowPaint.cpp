// The grid window's expose: the corner, the headings, the line numbers, the cells and the scroll
// corner, then the copy-block mark, the selection mark and the cursor, which shows the typed text
// while the editor edits its cell (so a resize in mid-edit keeps the edit). One painter serves each
// part; lines and columns are visited from the top line and the left column only while they lie
// in the exposed area, and those that end before it are skipped.
#include "sheetview/SheetWindow.h"

#include "core/table/TableData.h"
#include "kit/gui/Brush.h"
#include "sheetview/CopyBlock.h"
#include "sheetview/GridLayout.h"
#include "sheetview/paint/GridCellPainter.h"
#include "sheetview/paint/HeadingPainter.h"
#include "sheetview/paint/ToolSet.h"

#include <cstdio>

// Repaints the exposed area from the back to the front. The line-number width is settled first,
// because the headings and cells start to the right of it; if it changed, a repaint of the grid
// has been requested and this pass stops. The cursor is erased before the parts are painted and
// drawn again by PaintMarks, after the cells, so that the marks lie on top. Headings and cells add
// up the same column widths, and line numbers and cells the same line heights, which keeps them
// aligned.
long SheetWindow::Expose(const ExposeEvt& event) {
    const Rectangle area = event.GetExposedArea();
    if (UpdateLineNumberWidth()) return 1;
    m_editor->Paint();
    m_cursor.Erase();
    PaintCorner(area);
    PaintHeadings(area);
    PaintLineNumbers(area);
    PaintCells(area);
    PaintScrollCorner(area);
    PaintMarks();
    return 1;
}

void SheetWindow::PaintMarks() {
    CopyBlock* block = GetCopyBlock();
    // The copy block can belong to another grid window, which then draws the mark itself.
    if (block && block->GetWindow() == this) block->DrawMark();
    m_selection.DrawMark();
    m_cursor.Draw();
    // Comes after the cursor is drawn, so that the cursor does not cover the typed text.
    m_editor->ShowInCursor();
}

void SheetWindow::PaintCorner(const Rectangle& area) {
    // Nothing to do when the exposed area starts below the heading row or right of the line
    // numbers.
    if (area.Top() > m_layout->GridTop() + m_rowHeight || area.Left() > m_lineNumberWidth) return;
    HeadingPainter painter(this);
    painter.SetRect(Rectangle(0, m_layout->GridTop(), m_lineNumberWidth, m_rowHeight));
    painter.Paint();
}

void SheetWindow::PaintHeadings(const Rectangle& area) {
    if (area.Top() > m_layout->GridTop() + m_rowHeight) return;
    HeadingPainter painter(this);
    painter.SetVerticalAlignment(2);
    const Rectangle cells = m_layout->CellsRect();
    const ColumnList& columns = m_table->DisplayColumns();
    int x = m_lineNumberWidth;
    for (int i = m_leftColumn; i < columns.Count(); ++i) {
        if (x >= area.Right() || x >= cells.Right()) break;
        const Column& column = *columns.ColumnAt(i);
        const int w = column.PixelWidth();
        // Skipped columns still advance x. With x starting at 40, widths 80, 120 and 100 and an
        // area from 250 to 300, the first two end at 120 and 240 and are skipped, the third is
        // painted at 240, and the loop stops at 340.
        if (x + w >= area.Left()) {
            painter.SetRect(Rectangle(x, m_layout->GridTop(), w, m_rowHeight));
            painter.SetText(column.Heading());
            painter.SetProtected(column.isProtected());
            painter.Paint();
        }
        x += w;
    }
}

void SheetWindow::PaintLineNumbers(const Rectangle& area) {
    if (area.Left() > m_lineNumberWidth) return;
    HeadingPainter painter(this);
    painter.SetVerticalAlignment(0);
    const Rectangle lines = m_layout->LinesRect();
    // Room for any 32-bit int: at most 11 characters and the closing zero.
    char number[16];
    int y = lines.Top();
    for (int i = m_topLine; i < LineCount(); ++i) {
        if (y >= area.Bottom() || y >= lines.Bottom()) break;
        const Line& line = *m_layout->LineAt(i);
        const int h = m_layout->LineHeight(line);
        if (y + h >= area.Top()) {
            // Lines count from 0 inside and from 1 on the screen.
            std::snprintf(number, sizeof number, "%d", i + 1);
            painter.SetRect(Rectangle(0, y, m_lineNumberWidth, h));
            painter.SetText(String(number));
            painter.SetProtected(line.Protection());
            painter.Paint();
        }
        y += h;
    }
}

void SheetWindow::PaintCells(const Rectangle& area) {
    GridCellPainter painter(this);
    const Rectangle cells = m_layout->CellsRect();
    const ColumnList& columns = m_table->DisplayColumns();
    String text;
    int y = cells.Top();
    for (int i = m_topLine; i < LineCount(); ++i) {
        if (y >= area.Bottom() || y >= cells.Bottom()) break;
        const Line& line = *m_layout->LineAt(i);
        const int h = m_layout->LineHeight(line);
        if (y + h < area.Top()) {
            // The height must be added before skipping, or the lines below would be drawn too
            // high.
            y += h;
            continue;
        }
        painter.SetFontStyle(line.FontStyle());
        // The row count stored by CalcLineHeights. It and the font style belong to the line, so
        // they are set once before its cells.
        painter.SetTextRows(line.TextRows());
        int x = cells.Left();
        for (int c = m_leftColumn; c < columns.Count(); ++c) {
            if (x >= area.Right() || x >= cells.Right()) break;
            const Column& column = *columns.ColumnAt(c);
            const int w = column.PixelWidth();
            if (x + w >= area.Left()) {
                line.GetCell(column.GetId(), text);
                painter.SetText(text);
                painter.SetLineBreak(column.isLineBreak());
                painter.SetPageBreak(line.isPageBreak());
                painter.SetRect(Rectangle(x, y, w, h));
                painter.SetAlignment(column.Alignment());
                painter.SetFormat(column.Format());
                painter.SetFieldFormat(&column.GetFieldFormat());
                painter.Paint();
            }
            x += w;
        }
        y += h;
    }
}

void SheetWindow::PaintScrollCorner(const Rectangle& area) {
    // The corner begins where PlaceScrollBars ends the bars: a canvas 400 wide with a bar of 16
    // puts its left edge at 384.
    const int left = m_layout->CanvasWidth() - m_layout->VertBarWidth();
    const int top = m_layout->GridBottom() - m_layout->HorizBarHeight();
    if (area.Bottom() <= top && area.Right() <= left) return;
    ToolSet* tools = Tools();
    if (!tools) return;
    Brush* previous = ChangeBrush(tools->FaceBrush());
    PaintRectangle(Rectangle(left, top, m_layout->CanvasWidth() - left, m_layout->HorizBarHeight()));
    // Puts the earlier brush back, so later drawing does not use the face brush.
    ChangeBrush(previous);
}
