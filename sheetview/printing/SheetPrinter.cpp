/*
 * Turns the lines of a grid window into printed pages, one for each PrinterExpose call. The
 * constructor first fixes all measures in printer dots, since pagination and drawing both rest on
 * them. A page then starts at the line after m_lastPrinted, LastLineOfPage decides where it ends,
 * and the heading and the lines are drawn from top to bottom. The return value tells the print
 * system whether lines remain. Page counting and page skipping use the same LastLineOfPage, so
 * their results agree with what is printed.
 */
#include "sheetview/printing/SheetPrinter.h"

#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "core/text/Calendar.h"
#include "sheetview/paint/FontEntry.h"
#include "sheetview/printing/PrintCellPainter.h"
#include "sheetview/printing/PrintJob.h"
#include "sheetview/printing/PrintProgressDialog.h"
#include "sheetview/SheetWindow.h"
#include "shell/DeviceUnits.h"
#include "shell/MainWindow.h"
#include "worksheet/Worksheet.h"

#include <algorithm>
#include <string>

namespace {

String NumberText(int number) {
    return String(std::to_string(number).c_str());
}

int TextWidth(const Window& surface, const String& text) {
    if (text.isEmpty()) return 0;
    return surface.TextSize(text.Text(), static_cast<int>(text.Length())).Width();
}

// The text cut at its end to at most width dots; empty when not even one character fits.
String FittedText(const Window& surface, const String& text, int width) {
    String fitted(text);
    unsigned length = fitted.Length();
    // Measures ever shorter beginnings of the text until one fits. A negative width ends at length
    // 0, which PrintHeadingRow relies on when no room is left.
    while (length > 0 && surface.TextSize(fitted.Text(), static_cast<int>(length)).Width() > width)
        --length;
    fitted.SetLength(length);
    return fitted;
}

} // namespace

// The order of the steps matters. The style 0 font is selected first because later text measuring
// uses the current font, and its height must be known before FitMargins. The margins must be in
// printer dots before they are compared with the page. An empty table gives the range (0, -1),
// which prints no lines.
SheetPrinter::SheetPrinter(MainWindow* mainWindow, SheetWindow* window, const PageLayout& layout)
    : Printer(PrintJobName().c_str(), PrintingDeviceOf(mainWindow)), m_window(window),
      m_mainWindow(mainWindow), m_columns(window->DisplayColumns()), m_layout(layout),
      m_lineRange(0, window->LineCount() - 1), m_tools(1), m_faceName(PrintFaceNameOf(mainWindow)) {
    FontEntry* base = StyleFont(0);
    if (base) ChangeFont(base->GetFont());
    m_baseHeight = base ? base->Height() : 0;
    ScaleToPrinter();
    FitMargins();
    MeasureLineNumbers();
}

// The font and tool members are destroyed after this body but before the Printer base, so the base
// must let go of them here.
SheetPrinter::~SheetPrinter() {
    ChangeFont(nullptr);
    ChangePen(nullptr);
    ChangeBrush(nullptr);
}

// Widths and left and right margins are horizontal measures, top and bottom margins vertical.
void SheetPrinter::ScaleToPrinter() {
    // Meant to run once per job, since a second call would scale widths and margins that are
    // already in dots.
    const long double horizontal = DeviceUnitX(this);
    m_columns.ScaleWidths(horizontal);
    m_layout.ScaleMargins(horizontal, DeviceUnitY(this));
}

void SheetPrinter::FitMargins() {
    for (int side = 0; side < PageLayout::SideCount; ++side)
        if (m_layout.Margin(side) < 0) m_layout.SetMargin(side, 0);
    // Both margins of an axis are dropped together, even when just one of them is too large.
    if (PrintRight() <= PrintLeft()) {
        m_layout.SetMargin(PageLayout::LeftMargin, 0);
        m_layout.SetMargin(PageLayout::RightMargin, 0);
    }
    // Room for the heading, the gap of one base height and one line of style 0. With a base height
    // of 40 and a heading of 80 this is 80 + 40 + 40 + 5 = 165 dots.
    const int needed = HeadingHeight(1) + m_baseHeight + m_baseHeight + 5;
    if (PrintBottom() - PrintTop() < needed) {
        m_layout.SetMargin(PageLayout::TopMargin, 0);
        m_layout.SetMargin(PageLayout::BottomMargin, 0);
    }
}

void SheetPrinter::MeasureLineNumbers() {
    // The 100 added leaves spare width, and the blank keeps the number off the first column: 950
    // lines are measured as "1050 ", four digits and a blank.
    String text = NumberText(m_window->LineCount() + 100);
    text.AppendChar(' ', 1);
    m_lineNumberWidth = TextWidth(*this, text);
}

// To be called before the job starts, as it resets where printing begins. With 20 lines, (15, 40)
// becomes (15, 19) and (30, 40) becomes (19, 19). The lower end is cut only at the last line, so
// it must not be negative.
void SheetPrinter::SetLineRange(Range lines) {
    const int last = m_window->LineCount() - 1;
    const int first = std::min(lines.Low(), last);
    int end = std::min(lines.High(), last);
    if (end < first) end = first;
    m_lineRange = Range(first, end);
    m_lastPrinted = first - 1;
}

void SheetPrinter::SetTimeStamp(const String& today, const String& now) {
    m_today = today;
    m_now = now;
}

FontEntry* SheetPrinter::StyleFont(int style) {
    return m_fonts.StyleEntry(this, style, m_faceName);
}

void SheetPrinter::SetClip(const Rectangle& rect) {
    SetClipRectangle(m_lineClip ? rect.Intersection(*m_lineClip) : rect);
}

void SheetPrinter::ResetClip() {
    // Inside a cut line the clip goes back to the line's own rectangle, because the cells still to
    // come in that line must stay above the bottom margin too.
    if (m_lineClip)
        SetClipRectangle(*m_lineClip);
    else
        ResetClipRegion();
}

int SheetPrinter::ColumnsThatFit() const {
    int x = PrintLeft() + (m_layout.isPrinted(PageLayout::LineNumbers) ? m_lineNumberWidth : 0);
    int count = 0;
    // Uses the same test as PrintLine and PrintColumnHeadings and has to change with them. With
    // Left 100, Right 1000 and columns 400 wide, cells start at 100, 500 and 900, so three count,
    // although the third runs past the margin.
    for (; count < m_columns.Count() && x <= PrintRight(); ++count)
        x += m_columns.ColumnAt(count)->PixelWidth();
    return count;
}

// ---- geometry ----

int SheetPrinter::PrintTop() const {
    return CanvasRect().Top() + m_layout.Margin(PageLayout::TopMargin);
}

int SheetPrinter::PrintBottom() const {
    return CanvasRect().Bottom() - m_layout.Margin(PageLayout::BottomMargin);
}

int SheetPrinter::PrintLeft() const {
    return CanvasRect().Left() + m_layout.Margin(PageLayout::LeftMargin);
}

int SheetPrinter::PrintRight() const {
    return CanvasRect().Right() - m_layout.Margin(PageLayout::RightMargin);
}

int SheetPrinter::LineHeight(const Line& line) {
    FontEntry* entry = StyleFont(line.FontStyle());
    const int h = entry ? entry->Height() : m_baseHeight;
    // A row count of 0 counts as one row. With a font height of 40, three rows give 125 dots, one
    // or none 45.
    return line.TextRows() > 1 ? h * line.TextRows() + 5 : h + 5;
}

// Has to add up exactly the rows that PrintHeading draws, or the lines would overlap the heading
// or leave a gap. Date, time and page number share one row. The result can differ from page to
// page, as the worksheet is asked for its extra height by page number.
int SheetPrinter::HeadingHeight(int page) {
    Worksheet* worksheet = m_window->GetWorksheet();
    const int extra = worksheet ? worksheet->ExtraHeadingLines(page) : 0;
    int height = extra > 0 ? extra : 0;
    if (m_layout.isPrinted(PageLayout::PageNumbers) || m_layout.isPrinted(PageLayout::PrintoutTime) ||
        m_layout.isPrinted(PageLayout::PrintoutDate))
        height += m_baseHeight;
    for (int part : {PageLayout::WorksheetHeader, PageLayout::TableHeader, PageLayout::WorksheetText,
                     PageLayout::ColumnHeaders})
        if (m_layout.isPrinted(part)) height += m_baseHeight;
    return height;
}

// ---- pagination ----

const Line* SheetPrinter::LineAt(int index) const {
    return m_window->Lines().At(index);
}

int SheetPrinter::LastLineOfPage(int page, int first) {
    const Line* line = LineAt(first);
    if (!line) return first;
    const int bottom = PrintBottom();
    // y is the bottom of the last line taken, and the first line is taken without a test. With Top
    // 100, heading 80, base height 40, Bottom 1000 and lines of 45, y starts at 265; 16 more lines
    // bring it to 985, and the next would reach 1030, so the page holds 17.
    int y = PrintTop() + HeadingHeight(page) + m_baseHeight + LineHeight(*line);
    int last = first;
    while (last < m_lineRange.High()) {
        const Line* next = LineAt(last + 1);
        // The flag is checked on the following line only, so a flagged line ends the page before
        // it and then opens its own without breaking again.
        if (!next || next->isPageBreak()) break;
        const int h = LineHeight(*next);
        if (y + h > bottom) break;
        y += h;
        ++last;
    }
    return last;
}

// Walks the whole range without touching m_lastPrinted or m_currentPage, so counting does not
// disturb the job. An empty range counts as one page.
int SheetPrinter::PageCount() {
    int pages = 0;
    for (int next = m_lineRange.Low(); next <= m_lineRange.High(); ++pages)
        next = LastLineOfPage(pages + 1, next) + 1;
    return pages > 0 ? pages : 1;
}

int SheetPrinter::SkipToPage(int target) {
    // Advances the same two counters as printing does. When a job opens with page 3, the target is
    // 2: pages 1 and 2 are paginated but not drawn, and page 3 starts at the right line.
    while (m_currentPage < target && m_lastPrinted < m_lineRange.High()) {
        m_lastPrinted = LastLineOfPage(m_currentPage + 1, m_lastPrinted + 1);
        ++m_currentPage;
    }
    return m_currentPage == target && m_lastPrinted < m_lineRange.High();
}

// ---- the job ----

void SheetPrinter::Cancel() {
    // The flag is set before Abort, so that an error reported because of the abort stays silent in
    // PrinterError.
    m_cancelled = 1;
    m_aborted = 1;
    Abort();
}

int SheetPrinter::PrinterError(const PrinterErrorEvt& event) {
    if (m_cancelled || event.GetErrorType() == PrinterErrorAborted) return 0;
    ShowPrinterError(m_window);
    m_aborted = 1;
    Abort();
    return 0;
}

int SheetPrinter::PrinterExpose(const PrinterExposeEvt& event) {
    const int page = event.GetPageNumber();
    // A gap in the page numbers means that pages were passed over. If the lines run out before the
    // requested page, there is nothing to print and the job is cancelled.
    if (page > m_currentPage + 1 && !SkipToPage(page - 1)) {
        Cancel();
        return 0;
    }
    m_currentPage = page;
    if (m_progress) m_progress->SetPage(page);
    if (Worksheet* worksheet = m_window->GetWorksheet()) worksheet->PageStarting(this, page);
    // The worksheet was handed the printer and may have cancelled the job in PageStarting, and so
    // may the user before this page; nothing is drawn then.
    if (m_cancelled) return 0;
    PrintHeading(page);
    return PrintLines(page);
}

// ---- drawing a page ----

String SheetPrinter::HeadingDate() const {
    String date = m_today.isEmpty() ? TodayText() : m_today;
    date.FormatDate();
    // The blank separates the date from the time, which PrintHeading places directly after it.
    date.AppendChar(' ', 1);
    return date;
}

String SheetPrinter::HeadingTime() const {
    String time = m_now.isEmpty() ? NowText() : m_now;
    time.FormatTime();
    return time;
}

// The heading rows from Top down, B each, in the printer's current font (style 0).
void SheetPrinter::PrintHeading(int page) {
    int y = PrintTop();
    const int stamped = m_layout.isPrinted(PageLayout::PrintoutDate) ||
                        m_layout.isPrinted(PageLayout::PrintoutTime) ||
                        m_layout.isPrinted(PageLayout::PageNumbers);
    int x = PrintLeft();
    const int baseline = y + m_baseHeight;
    if (m_layout.isPrinted(PageLayout::PrintoutDate)) {
        const String date = HeadingDate();
        TextPrint(Point(x, baseline), date.Text());
        x += TextWidth(*this, date);
    }
    if (m_layout.isPrinted(PageLayout::PrintoutTime)) TextPrint(Point(x, baseline), HeadingTime().Text());
    if (m_layout.isPrinted(PageLayout::PageNumbers)) {
        String text("- ");
        text += NumberText(page);
        text += String(" -");
        TextPrint(Point(PrintRight() - TextWidth(*this, text), baseline), text.Text());
    }
    // The three stamps stand on one row, so y moves on once however many of them are printed.
    if (stamped) y += m_baseHeight;
    // Pairs a layout part with the number of its left text; the right text is the next number, so
    // the worksheet header uses texts 3 and 4.
    constexpr int rows[][2] = {
        {PageLayout::WorksheetHeader, 3}, {PageLayout::TableHeader, 1}, {PageLayout::WorksheetText, 5}};
    for (const auto& row : rows) {
        if (!m_layout.isPrinted(row[0])) continue;
        PrintHeadingRow(row[1], y);
        y += m_baseHeight;
    }
    if (m_layout.isPrinted(PageLayout::ColumnHeaders)) PrintColumnHeadings(y);
}

// Text number at the left edge and text number + 1 at the right edge of the row below top.
// Texts too long for the row never leave the margins nor print over each other: the left one is
// cut at Right, the right one starts one blank after the left one at the earliest and is cut at
// Right.
void SheetPrinter::PrintHeadingRow(int number, int top) {
    const int baseline = top + m_baseHeight;
    const String left = FittedText(*this, m_layout.Text(number), PrintRight() - PrintLeft());
    int leftEnd = PrintLeft();
    if (!left.isEmpty()) {
        TextPrint(Point(PrintLeft(), baseline), left.Text());
        leftEnd += TextWidth(*this, left) + TextWidth(*this, String(" "));
    }
    const String& full = m_layout.Text(number + 1);
    // With Left 100, Right 1000, a left text of 500, a blank of 10 and a right text of 600,
    // leftEnd is 610 and the right-aligned start would be 400. The text therefore starts at 610
    // and is cut to 390 dots.
    const int x = std::max(leftEnd, PrintRight() - TextWidth(*this, full));
    const String right = FittedText(*this, full, PrintRight() - x);
    if (!right.isEmpty()) TextPrint(Point(x, baseline), right.Text());
}

void SheetPrinter::PrintColumnHeadings(int top) {
    int x = PrintLeft();
    // The headings begin at the same x as the cells in PrintLine, so that they stand above their
    // columns.
    if (m_layout.isPrinted(PageLayout::LineNumbers)) x += m_lineNumberWidth;
    PrintCellPainter painter(this);
    painter.SetFramed(m_layout.isPrinted(PageLayout::Grid));
    for (int p = 0; p < m_columns.Count(); ++p) {
        if (x > PrintRight()) break;
        const Column& column = *m_columns.ColumnAt(p);
        painter.SetRect(Point(x, top), Dimension(column.PixelWidth(), m_baseHeight));
        painter.SetText(column.Heading());
        painter.SetAlignment(column.Alignment());
        painter.Paint();
        x += column.PixelWidth();
    }
}

int SheetPrinter::PrintLines(int page) {
    // Also catches the empty table, where both values are -1.
    if (m_lastPrinted >= m_lineRange.High()) return 0;
    const int first = m_lastPrinted + 1;
    const int last = LastLineOfPage(page, first);
    int top = PrintTop() + HeadingHeight(page) + m_baseHeight;
    for (int index = first; index <= last; ++index) {
        const Line* line = LineAt(index);
        if (!line) break;
        const int height = LineHeight(*line);
        // Can be true for the page's first line only, as LastLineOfPage takes further lines just
        // when they fit.
        if (top + height > PrintBottom()) {
            m_lineClip = Rectangle(PrintLeft(), top, PrintRight() - PrintLeft(), PrintBottom() - top);
            SetClipRectangle(*m_lineClip);
        }
        PrintLine(*line, index, top, height);
        if (m_lineClip) {
            // Cleared along with the clip region; otherwise SetClip would go on cutting the cells
            // of later pages to this rectangle.
            m_lineClip.reset();
            ResetClipRegion();
        }
        top += height;
    }
    // The last line is at least the first, so each page moves the job forward and it comes to an
    // end.
    m_lastPrinted = last;
    return m_lastPrinted < m_lineRange.High();
}

// The line number (style 0, unformatted), then the cells of the columns that start left of
// Right; with the grid flag off an empty cell is left out.
void SheetPrinter::PrintLine(const Line& line, int index, int top, int height) {
    PrintCellPainter painter(this);
    const int grid = m_layout.isPrinted(PageLayout::Grid);
    painter.SetFramed(grid);
    painter.SetTextRows(line.TextRows());
    int x = PrintLeft();
    if (m_layout.isPrinted(PageLayout::LineNumbers)) {
        // The number is painted before the cells because they set formats on the same painter, and
        // these would then apply to the number.
        painter.SetFontStyle(0);
        painter.SetRect(Point(x, top), Dimension(m_lineNumberWidth, height));
        painter.SetText(NumberText(index + 1));
        painter.SetAlignment(Column::AlignLeft);
        painter.Paint();
        x += m_lineNumberWidth;
    }
    painter.SetFontStyle(line.FontStyle());
    String text;
    for (int p = 0; p < m_columns.Count(); ++p) {
        if (x > PrintRight()) break;
        const Column& column = *m_columns.ColumnAt(p);
        line.GetCell(column.GetId(), text);
        // A skipped empty cell still takes its width below, so the cells after it keep their
        // columns.
        if (grid || !text.isEmpty()) {
            painter.SetRect(Point(x, top), Dimension(column.PixelWidth(), height));
            // One painter serves the whole line, so the column's settings are all set again for
            // each cell painted.
            painter.SetLineBreak(column.isLineBreak());
            painter.SetText(text);
            painter.SetAlignment(column.Alignment());
            painter.SetFormat(column.Format());
            painter.SetFieldFormat(&column.GetFieldFormat());
            painter.Paint();
        }
        x += column.PixelWidth();
    }
}
