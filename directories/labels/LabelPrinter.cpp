/*
 * Prints a list of label texts onto sheets, choosing for each label a text style whose rows fit
 * its box. The constructor computes the layout's device values and sizes the per-label tables, and
 * checking and printing both build on these. CheckLabels works out in advance which places each
 * label will take, while PrintPage walks the places one by one and carries its position from page
 * to page in m_walk. Both go through ChooseStyle, which draws on the cached row counts and widths,
 * so they judge a label in the same way.
 */
#include "directories/labels/LabelPrinter.h"

#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "directories/labels/LabelItem.h"
#include "kit/base/StringTable.h"
#include "kit/gui/Pen.h"
#include "resources/strings/StringIds.h"
#include "sheetview/paint/FontEntry.h"
#include "sheetview/printing/PrintJob.h"
#include "sheetview/SheetWindow.h"
#include "shell/DeviceUnits.h"
#include "shell/MainWindow.h"

#include <algorithm>
#include <numeric>
#include <span>
#include <string>

namespace {

// The order matters: ChooseStyle takes the first style that fits, and ends on the last one, the
// smallest, when none does.
constexpr int kAutomaticStyles[] = {LabelPrinter::kStyle14, LabelPrinter::kStyle12, LabelPrinter::kStyle10,
                                    LabelPrinter::kStyle8};

// Automatic size tries the four styles, largest first; a fixed size only its own.
std::span<const int> TriedStyles(const LabelLayout& layout) {
    // These are static because the returned span only points at the array, which must outlive the
    // call.
    static constexpr int k12[] = {LabelPrinter::kStyle12};
    static constexpr int k10[] = {LabelPrinter::kStyle10};
    // When several flags are set, automatic wins over 12 points and 12 over 10; with no flag set
    // the size is 10.
    if (layout.Value(AutomaticCharSize)) return kAutomaticStyles;
    if (layout.Value(CharSize12)) return k12;
    return k10;
}

// Maps a style code to its column in the width tables, since the codes 6, 3, 0 and 9 cannot serve
// as indices from 0 to 3. The default case is kStyle10.
int StyleSlot(int style) {
    switch (style) {
    case LabelPrinter::kStyle14:
        return 0;
    case LabelPrinter::kStyle12:
        return 1;
    case LabelPrinter::kStyle8:
        return 3;
    default:
        return 2;
    }
}

} // namespace

LabelPrinter::LabelPrinter(MainWindow* owner, SheetWindow* table, LineList* labels, const LabelLayout& layout)
    : Printer(PrintJobName().c_str(), PrintingDeviceOf(owner)), m_owner(owner), m_table(table),
      m_labels(labels), m_layout(layout), m_tools(1), m_faceName(PrintFaceNameOf(owner)) {
    const Rectangle canvas = CanvasRect();
    m_canvasWidth = canvas.Width();
    m_canvasHeight = canvas.Height();
    FontEntry* base = GetFontEntry(kStyle10);
    if (base) ChangeFont(base->GetFont());
    m_lineHeight = base ? base->Height() : 0;
    // Comes after the canvas size is known and before any check or page, since the text boxes are
    // derived from the device values filled here.
    m_layout.ComputeGeometry(*this);
    // One entry per label at this moment. The tables are not resized later, so the list must not
    // grow while the job exists; this also keeps references to a Measure valid.
    m_measures.resize(static_cast<std::size_t>(LabelCount()));
    m_reported.assign(static_cast<std::size_t>(LabelCount()), 0);
}

LabelPrinter::~LabelPrinter() {
    // The font, pen and brush are deselected here, while m_fonts and m_tools still exist; members
    // are destroyed only after this body has run.
    ChangeFont(nullptr);
    ChangePen(nullptr);
    ChangeBrush(nullptr);
}

FontEntry* LabelPrinter::GetFontEntry(int style) {
    return m_fonts.StyleEntry(this, style, m_faceName);
}

int LabelPrinter::StyleHeight(int style) {
    FontEntry* entry = GetFontEntry(style);
    return entry ? entry->Height() : 0;
}

int LabelPrinter::LabelCount() const {
    return m_labels ? m_labels->Count() : 0;
}

int LabelPrinter::CheckSettings() {
    const int error = LabelGeometry::SettingsError(m_layout);
    if (error == 0) return 1;
    if (m_owner) m_owner->ReportMessage(m_table, error, kNoCell);
    return 0;
}

// Label i stands at the places (first slot + pass x count + i) modulo the labels of a page; they
// repeat after perPage / gcd(count, perPage) passes, so no place is tried twice.
int LabelPrinter::CheckLabels() {
    const long long perPage = LabelsPerPage();
    const int count = LabelCount();
    // Nothing to check, and the test also keeps a zero out of the gcd division and the modulo
    // below.
    if (perPage <= 0 || count == 0) return 1;
    // With 24 places and 16 labels the gcd is 8 and the cycle 3: from place 0, label 0 takes
    // places 0, 16 and 8, and the fourth pass would bring it back to 0.
    const long long cycle = perPage / std::gcd(static_cast<long long>(count), perPage);
    const long long passes = std::min(static_cast<long long>(Copies()), cycle);
    const long long first = LabelGeometry::FirstSlot(m_layout);
    const int across = m_layout.Value(LabelsAcross);
    for (int index = 0; index < count; ++index) {
        m_currentLabel = index;
        for (long long pass = 0; pass < passes; ++pass) {
            const long long slot = (first + pass * count + index) % perPage;
            // Places count from 0 along the rows, columns and rows from 1: with 3 across, place 10
            // is column 2 (10 % 3 + 1) of row 4 (10 / 3 + 1).
            const LabelBox box = LabelGeometry::TextBox(m_layout, static_cast<int>(slot % across) + 1,
                                                        static_cast<int>(slot / across) + 1);
            if (ChooseStyle(index, LabelGeometry::Clip(box, m_canvasWidth, m_canvasHeight)).fits) continue;
            if (m_owner) m_owner->ReportMessage(m_table, kStrLabelTextTooLong, CellPos(index, -1));
            // One place that is too small is enough, so a label gives one message however many
            // copies are made.
            break;
        }
    }
    m_currentLabel = -1;
    return 1;
}

const Line& LabelPrinter::Label(int index) const {
    return *m_labels->At(index);
}

int LabelPrinter::RowCount(int index) {
    Measure& measure = m_measures[static_cast<std::size_t>(index)];
    if (measure.rows >= 0) return measure.rows;
    const Line& label = Label(index);
    int rows = 0;
    // The texts of the rows stand in the even cells 2, 4, 6 and so on; the first empty one ends
    // the label, so a later text would not be counted.
    while (!label.CellView(2 * (rows + 1)).empty())
        ++rows;
    measure.rows = rows;
    return rows;
}

// Fills one style's widths on the first request and returns the stored ones afterwards. The row
// widths of all four styles share one vector, style after style: with 3 rows, row 1 in slot 2 is
// at 2 * 3 + 1 = 7. A label without rows gets width 0.
LabelPrinter::Measure& LabelPrinter::Measured(int index, int style) {
    Measure& measure = m_measures[static_cast<std::size_t>(index)];
    const int slot = StyleSlot(style);
    if (measure.width[static_cast<std::size_t>(slot)] >= 0) return measure;
    const int rows = RowCount(index);
    if (measure.rowWidths.empty()) measure.rowWidths.assign(static_cast<std::size_t>(rows * kStyleCount), 0);
    FontEntry* entry = GetFontEntry(style);
    // TextSize measures in the selected font, so the style's font is selected for the loop and the
    // previous one put back after it.
    Font* previous = entry ? ChangeFont(entry->GetFont()) : nullptr;
    int widest = 0;
    for (int row = 0; row < rows; ++row) {
        const std::string_view text = Label(index).CellView(2 * (row + 1));
        const int width = TextSize(text.data(), static_cast<int>(text.size())).Width();
        measure.rowWidths[static_cast<std::size_t>(slot * rows + row)] = width;
        widest = std::max(widest, width);
    }
    if (entry) ChangeFont(previous);
    measure.width[static_cast<std::size_t>(slot)] = widest;
    return measure;
}

int LabelPrinter::TextWidth(int index, int style) {
    return Measured(index, style).width[static_cast<std::size_t>(StyleSlot(style))];
}

int LabelPrinter::RowWidth(int index, int style, int row) {
    const Measure& measure = Measured(index, style);
    return measure.rowWidths[static_cast<std::size_t>(StyleSlot(style) * measure.rows + row)];
}

// Returns the first tried style whose rows fit the box in both height and width. If none fits,
// fits stays 0 and style is the last one tried, which PrintLabel then uses for the cut label. The
// sums are made in 64 bits so that extreme box edges cannot overflow.
LabelPrinter::Choice LabelPrinter::ChooseStyle(int index, const LabelBox& clipped) {
    const long long height = static_cast<long long>(clipped.top) - clipped.bottom;
    const long long width = static_cast<long long>(clipped.right) - clipped.left;
    const int rows = RowCount(index);
    const auto fits = [&](int style) {
        return static_cast<long long>(rows) * StyleHeight(style) <= height &&
               TextWidth(index, style) <= width;
    };
    Choice choice;
    for (const int style : TriedStyles(m_layout)) {
        choice.style = style;
        if (fits(style)) {
            choice.fits = 1;
            break;
        }
    }
    return choice;
}

void LabelPrinter::ReportTooLong(int index) {
    char& reported = m_reported[static_cast<std::size_t>(index)];
    if (reported) return;
    reported = 1;
    if (m_owner) m_owner->ReportMessage(m_table, kStrLabelTextTooLong, CellPos(index, -1));
}

void LabelPrinter::PrintLabel(int index, int column, int row) {
    const LabelBox box = LabelGeometry::TextBox(m_layout, column, row);
    const LabelBox clipped = LabelGeometry::Clip(box, m_canvasWidth, m_canvasHeight);
    const Choice choice = ChooseStyle(index, clipped);
    if (!choice.fits) ReportTooLong(index);
    // LineHeight() reports this value, so it has to follow the style chosen for each label.
    m_lineHeight = StyleHeight(choice.style);
    const int rows = RowCount(index);
    const int x = LabelGeometry::TextX(m_layout, box, clipped, TextWidth(index, choice.style));
    int y = LabelGeometry::TextY(m_layout, box, clipped, rows * m_lineHeight);
    LabelItem item(this);
    item.SetFontStyle(choice.style);
    const Line& label = Label(index);
    for (int r = 0; r < rows && y - m_lineHeight > clipped.bottom; ++r) {
        // The geometry counts upwards and the canvas downwards: on a canvas 1000 high, a row whose
        // top is at 900 is drawn from 100.
        item.SetRect(Point(x, m_canvasHeight - y), Dimension(clipped.right - x, m_lineHeight));
        // A string view need not end in a zero, so the text is copied into a std::string before
        // c_str() is taken.
        item.SetRow(String(std::string(label.CellView(2 * (r + 1))).c_str()),
                    RowWidth(index, choice.style, r));
        item.Paint();
        y -= m_lineHeight;
    }
}

// Page 1 starts at the first label's place, every later page at the top left; the list is
// printed copies times in a row.
int LabelPrinter::PrintPage(int page) {
    const int across = m_layout.Value(LabelsAcross);
    const int down = m_layout.Value(LabelsDown);
    // The walk is set up on page 1 only and later pages continue it, so pages must be requested in
    // order, starting with 1.
    if (page == 1)
        m_walk = Walk{0, Copies(), m_layout.Value(FirstLabelAcross), m_layout.Value(FirstLabelDown), 0};
    else
        m_walk.column = m_walk.row = 1;
    // An empty list has to stop here, because the loop would print label 0 before testing the
    // count.
    if (LabelCount() == 0 || across <= 0 || down <= 0) return 0;
    while (m_walk.row <= down) {
        m_currentLabel = m_walk.next;
        PrintLabel(m_walk.next, m_walk.column, m_walk.row);
        ++m_walk.column;
        // Moves on to the next label, or back to label 0 while copies are left; the next copy goes
        // straight on in the following place, without a new sheet. After the last label of the
        // last copy the result is 0 even if it filled the sheet's last place; 1 is returned only
        // when the sheet is full and labels remain.
        if (m_walk.next < LabelCount() - 1) {
            ++m_walk.next;
        } else if (m_walk.copiesLeft > 1) {
            --m_walk.copiesLeft;
            m_walk.next = 0;
        } else {
            return 0;
        }
        if (m_walk.column > across) {
            m_walk.column = 1;
            ++m_walk.row;
        }
    }
    return 1;
}

void LabelPrinter::PrintGuidePage() {
    Pen* previous = ChangePen(m_tools.TextPen());
    // Canvas positions run from 0 to size - 1, so the right and bottom lines would fall outside
    // without the subtraction.
    const int right = m_canvasWidth - 1;
    const int bottom = m_canvasHeight - 1;
    DrawLine(Point(0, 0), Point(right, 0));
    DrawLine(Point(right, 0), Point(right, bottom));
    DrawLine(Point(right, bottom), Point(0, bottom));
    DrawLine(Point(0, bottom), Point(0, 0));
    TextPrint(Point(m_canvasWidth / 2, m_lineHeight + 10), kit::ResourceString(kStrGuidePageTop));
    ChangePen(previous);
}

int LabelPrinter::PrinterExpose(const PrinterExposeEvt& event) {
    // The guide page uses neither the list nor the walk, and its 0 is the same result as that of a
    // last label page.
    if (m_guideMode) {
        PrintGuidePage();
        return 0;
    }
    return PrintPage(event.GetPageNumber());
}

int LabelPrinter::PrinterError(const PrinterErrorEvt& event) {
    // An aborted job shows no message and does not count as failed; for other errors isFailed()
    // gives 1 afterwards.
    if (event.GetErrorType() == PrinterErrorAborted) return 0;
    ShowPrinterError(m_table);
    m_failed = 1;
    Abort();
    return 0;
}
