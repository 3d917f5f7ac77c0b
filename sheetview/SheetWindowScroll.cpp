// The grid window's scroll bar events, turned into the moves of its GridScroller.
#include "sheetview/SheetWindow.h"

#include "core/table/TableData.h"
#include "sheetview/GridLayout.h"
#include "sheetview/GridScroller.h"

// The first scroll event only sets m_engaged and moves nothing. After that the event's position is
// compared with the thumb of the current top line, and equal positions mean there is nothing to
// do.
long SheetWindow::VertScroll(const ScrollEvt& event) {
    if (!m_engaged) {
        m_engaged = 1;
        return 1;
    }
    // From kScaledLineCount lines on, all events but a thumb move are handled by their kind alone,
    // so the position arithmetic below is not used for them.
    if (LineCount() >= kScaledLineCount && event.GetType() != ScrollThumb)
        return ScrollScaledByKind(event.GetType());
    const int p = event.GetPosition();
    const int c = m_scroller->ThumbOfLine(m_topLine);
    if (p == c) return 1;
    const ScrollType type = event.GetType();
    if (type == ScrollThumb) {
        m_scroller->SetTopLine(m_scroller->LineOfThumb(p));
        m_scroller->ExposeNow(m_layout->GridRect());
    } else if (p < c) {
        // The distance is the number of lines: with the thumb at 10 and the event at 7, three
        // lines are scrolled back. A line or page event whose kind contradicts the direction moves
        // nothing.
        if (type == ScrollLineBack) m_scroller->ScrollLinesBack(c - p);
        if (type == ScrollPageBack) m_scroller->PageUp();
    } else {
        if (type == ScrollLineForward) m_scroller->ScrollLinesForward(p - c);
        if (type == ScrollPageForward) m_scroller->PageDown();
    }
    return 1;
}

long SheetWindow::HorizScroll(const ScrollEvt& event) {
    if (!m_engaged) {
        m_engaged = 1;
        return 1;
    }
    const int p = event.GetPosition();
    // Columns need no thumb conversion as lines do: the bar's position is itself the left column.
    const int c = m_leftColumn;
    const ScrollType type = event.GetType();
    if (p == c) return 1;
    // A thumb move by one column, say from 4 to 5, becomes an ordinary one-column scroll; from 4
    // to 7 the left column is set directly and the columns are exposed.
    if (type == ScrollThumb && (p - c == 1 || c - p == 1)) {
        if (p > c)
            m_scroller->ScrollColumnsForward(1);
        else
            m_scroller->ScrollColumnsBack(1);
    } else if (type == ScrollThumb) {
        m_scroller->SetLeftColumn(p);
        m_scroller->ExposeNow(m_layout->ColumnsRect());
    } else if (p < c) {
        if (type == ScrollLineBack) m_scroller->ScrollColumnsBack(c - p);
        if (type == ScrollPageBack) m_scroller->PageLeft();
    } else {
        if (type == ScrollLineForward) m_scroller->ScrollColumnsForward(p - c);
        if (type == ScrollPageForward) m_scroller->PageRight();
    }
    return 1;
}
