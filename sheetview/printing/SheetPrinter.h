#pragma once
// The print job of one grid window's table: a kit Printer that draws, page by page, a heading
// (date, time and page number, the worksheet header, the table header, the worksheet text, the
// column headings) and as many lines as fit, with an optional column of line numbers and an
// optional cell grid.
//
// Protocol: SheetWindow::Print constructs one on its stack for one job, optionally limits it to
// a line range, reads PageCount for the progress dialog, hands it the dialog, starts it and
// destroys it. The current page and the last printed line only advance, so an instance prints
// one job.
//
// Geometry is top-down in printer dots (the kit's canvas of a page). Top and Bottom are the
// canvas edges moved in by the top and bottom margins, Left and Right likewise. The heading
// rows stand under each other from Top, B (the height of text style 0) each; the first line's
// top lies at Top + heading height + B; a line fits while its top plus its height stays at or
// above Bottom. A line is h × its text rows + 5 high (h the height of its text style).
//
// Pagination (one routine for PageCount, SkipToPage and the printing): a page always takes its
// first line, then the following lines until one carries the page-break flag or does not fit.
// A line taller than the body thus stands alone on its page, clipped to the body, and every job
// ends. Margins below 0 count as 0; margins that leave less height than the heading and one
// line of style 0, or no width, count as 0 on that axis.
#include "core/PageLayout.h"
#include "core/table/ColumnList.h"
#include "core/text/String.h"
#include "kit/gui/Printer.h"
#include "sheetview/paint/FontTable.h"
#include "sheetview/paint/ToolSet.h"

#include <optional>

class FontEntry;
class Line;
class MainWindow;
class PrintProgressDialog;
class SheetWindow;

class SheetPrinter : public Printer {
public:
    // A job on the frame's printing device over the window's shown columns and a copy of the
    // layout, both converted to printer dots; every line of the table in its range.
    SheetPrinter(MainWindow* mainWindow, SheetWindow* window, const PageLayout& layout);
    ~SheetPrinter() override;

    // Limits the job to lines lines.Low() to lines.High(), cut to the table.
    void SetLineRange(Range lines);
    Range LineRange() const { return m_lineRange; }
    void SetProgressDialog(PrintProgressDialog* dialog) { m_progress = dialog; }
    PrintProgressDialog* GetProgressDialog() const { return m_progress; }
    // The number of pages the line range fills.
    int PageCount();
    int isAborted() const { return m_aborted; }
    // The user's cancel: the job ends before its next page, without an error box.
    void Cancel();

    // What the print painter asks for.
    FontEntry* StyleFont(int style);
    ToolSet* Tools() { return &m_tools; }
    FontTable* Fonts() { return &m_fonts; }
    const String& FaceName() const { return m_faceName; }
    // Paper is clipped as the screen is, so that a text printed wider than it was measured stays
    // in its cell; within a line cut at the body's bottom the clip stays inside the body.
    void SetClip(const Rectangle& rect);
    void ResetClip();
    // The shown columns whose cells start left of the right margin, which every printed line
    // takes; the others are left out of the pages.
    int ColumnsThatFit() const;

    // Page geometry in printer dots (top-down).
    int PrintTop() const;
    int PrintBottom() const;
    int PrintLeft() const;
    int PrintRight() const;
    int LineHeight(const Line& line);
    int HeadingHeight(int page);
    int BaseLineHeight() const { return m_baseHeight; }
    int LineNumberWidth() const { return m_lineNumberWidth; }
    const PageLayout& Layout() const { return m_layout; }
    const ColumnList& Columns() const { return m_columns; }
    SheetWindow* GetWindow() const { return m_window; }
    MainWindow* GetMainWindow() const { return m_mainWindow; }
    int CurrentPage() const { return m_currentPage; }
    int LastPrintedLine() const { return m_lastPrinted; }

    // Prints the given date ("yyyymmdd") and time ("hhmmssiii") in the heading instead of the
    // clock's, for tests; empty texts give the clock back.
    void SetTimeStamp(const String& today, const String& now);

protected:
    int PrinterError(const PrinterErrorEvt& event) override;
    int PrinterExpose(const PrinterExposeEvt& event) override;

private:
    void ScaleToPrinter();
    void FitMargins();
    void MeasureLineNumbers();
    const Line* LineAt(int index) const;
    // The last line that the page which begins with line first takes.
    int LastLineOfPage(int page, int first);
    // Passes over the pages before target without printing; 1 when page target has lines left
    // to print.
    int SkipToPage(int target);
    void PrintHeading(int page);
    void PrintHeadingRow(int number, int y);
    void PrintColumnHeadings(int top);
    // 1 while lines of the range remain after this page.
    int PrintLines(int page);
    void PrintLine(const Line& line, int index, int top, int height);
    String HeadingDate() const;
    String HeadingTime() const;

    SheetWindow* m_window;
    MainWindow* m_mainWindow;
    PrintProgressDialog* m_progress = nullptr;
    ColumnList m_columns;
    PageLayout m_layout;
    int m_lastPrinted = -1;
    int m_currentPage = 0;
    int m_baseHeight = 0;
    int m_lineNumberWidth = 0;
    Range m_lineRange;
    int m_cancelled = 0;
    int m_aborted = 0;
    FontTable m_fonts;
    ToolSet m_tools;
    String m_faceName;
    String m_today;
    String m_now;
    std::optional<Rectangle> m_lineClip;
};
