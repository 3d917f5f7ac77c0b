#pragma once
// The print job of a label sheet: every label text of a list printed into its label of the
// sheet, from a chosen first label on the first sheet, the whole list copies times in a row.
// Each label gets the largest character size that lets its rows fit in its text box (or the
// size the layout fixes), its text centred as the layout asks; a label that does not fit is
// reported (3742) and printed cut. A guide page (a frame along the printable area and "Top")
// helps the user measure the printer's limits.
//
// Geometry is LabelGeometry's, upwards from the lower left corner of the canvas; the drawing
// converts once to the kit's top-down canvas. The kit calls the page handler on the program's
// thread, page by page, so the messages and the error box are plain calls.
//
// Measuring: the widths of a label's rows are measured once per label and style and kept, so
// the label check and the printing never measure a row twice in one style.
#include "directories/labels/LabelGeometry.h"
#include "directories/labels/LabelLayout.h"
#include "kit/gui/Printer.h"
#include "sheetview/paint/FontTable.h"
#include "sheetview/paint/ToolSet.h"

#include <array>
#include <vector>

class FontEntry;
class Line;
class LineList;
class MainWindow;
class SheetWindow;

class LabelPrinter : public Printer {
public:
    // The text styles tried, largest first: 14, 12, 10 and 8 points.
    static constexpr int kStyle14 = 6;
    static constexpr int kStyle12 = 3;
    static constexpr int kStyle10 = 0;
    static constexpr int kStyle8 = 9;

    // A job on the main window's printing device over the label texts (not owned) with a copy of
    // the layout whose device values it computes. The caller tests isValid before using it.
    LabelPrinter(MainWindow* owner, SheetWindow* table, LineList* labels, const LabelLayout& layout);
    ~LabelPrinter() override;

    // 1 when the settings can be printed; else the last failing test's message at the table
    // window and 0.
    int CheckSettings();
    // Reports 3742 once for every label that does not fit at some place it will take; 1.
    int CheckLabels();

    int LabelCount() const;
    long long LabelsPerPage() const { return LabelGeometry::LabelsPerPage(m_layout); }
    long long LabelsToPrint() const { return LabelGeometry::LabelsToPrint(m_layout, LabelCount()); }
    long long PageCount() const { return LabelGeometry::PageCount(m_layout, LabelCount()); }
    int Copies() const { return m_layout.Value(::Copies); }
    void SetCopies(int copies) { m_layout.SetValue(::Copies, copies); }
    void SetGuidePage() { m_guideMode = 1; }
    int isFailed() const { return m_failed; }
    const LabelLayout& Layout() const { return m_layout; }

    int StyleHeight(int style);
    int LineHeight() const { return m_lineHeight; }
    ToolSet* GetToolSet() { return &m_tools; }
    // The font entry of a style (a code outside 0 to 11 gives style 0), made on first use.
    FontEntry* GetFontEntry(int style);
    // The canvas height, for converting upward coordinates to the canvas.
    int CanvasHeight() const { return m_canvasHeight; }

protected:
    int PrinterError(const PrinterErrorEvt& event) override;
    int PrinterExpose(const PrinterExposeEvt& event) override;

private:
    struct Choice {
        int style = kStyle10;
        int fits = 0;
    };
    static constexpr int kStyleCount = 4;
    // The rows of a label and their widths in the four styles, measured on first use.
    struct Measure {
        int rows = -1;                                     // -1 until counted
        std::array<int, kStyleCount> width{-1, -1, -1, -1}; // the widest row
        std::vector<int> rowWidths;                        // style slot x rows + row
    };
    // The next label and place of the page walk.
    struct Walk {
        int next = 0;
        int copiesLeft = 0;
        int column = 1;
        int row = 1;
        int done = 0;
    };

    const Line& Label(int index) const;
    int RowCount(int index);
    int TextWidth(int index, int style);
    int RowWidth(int index, int style, int row);
    Measure& Measured(int index, int style);
    Choice ChooseStyle(int index, const LabelBox& clipped);
    // 3742 at the table window for the label, once per label while printing.
    void ReportTooLong(int index);
    int PrintPage(int page);
    void PrintLabel(int index, int column, int row);
    void PrintGuidePage();

    MainWindow* m_owner;
    SheetWindow* m_table;
    LineList* m_labels;
    LabelLayout m_layout;
    int m_currentLabel = -1;
    int m_lineHeight = 0;
    int m_failed = 0;
    int m_guideMode = 0;
    int m_canvasWidth = 0;
    int m_canvasHeight = 0;
    FontTable m_fonts;
    ToolSet m_tools;
    String m_faceName;
    Walk m_walk;
    std::vector<Measure> m_measures;
    std::vector<char> m_reported;
};
