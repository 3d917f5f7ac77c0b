/*
 * Lays out, paints and hit-tests the strip of worksheet, window and view cells. SetExpanded fixes
 * the row count and the bar height, Place applies them, and the grid windows are then moved to fit
 * the new height. Painting and clicks both take their cells from WindowCells and then ViewCells,
 * which pass one x along, so that a click meets the cell drawn at that spot. That order has to
 * stay, and ViewCells needs an active window.
 */
#include "shell/windows/SheetBar.h"

#include "core/table/ColumnSetList.h"
#include "core/table/TableData.h"
#include "kit/base/Alarm.h"
#include "kit/gui/Bitmap.h"
#include "kit/gui/DrawObject.h"
#include "resources/dialogs/DialogIds.h"
#include "resources/images/ImageIds.h"
#include "sheetview/paint/BarRowPainter.h"
#include "sheetview/paint/ToolSet.h"
#include "sheetview/SheetWindow.h"
#include "shell/MainWindow.h"
#include "worksheet/Worksheet.h"

#include <algorithm>
#include <utility>

namespace {

// Buttons are numbered from 0 by x / u, so 5 is the last of the six.
constexpr int kModeButton = 5;

// Both edges are left out: a cell at 10 with width 5 takes 11 to 14. The border pixel 15 it shares
// with the next cell belongs to neither.
int isStrictlyInside(int px, int x, int width) {
    return px > x && px < x + width;
}

} // namespace

SheetBar::SheetBar(MainWindow* parent)
    : DialogWindow(parent, kDlgSheetBar, 0), m_main(parent), m_background(StdBrushLightGray) {
    Measure();
    ChangeBackground(&m_background);
}

// Texts are measured in the frame, whose font the bar has; before the frame is on the screen it
// measures nothing, so the layout measures again until it has a height.
void SheetBar::Measure() {
    m_unit = m_main->TextSize("123").Width();
    m_rowHeight = m_main->TextSize("3").Height() + 2;
    m_textHeight = m_rowHeight - 2;
    m_buttonStripWidth = 6 * m_unit;
    m_nameWidth = 6 * m_unit;
    // No rows laid out means compact mode or no layout yet; both take one row and the line below
    // it. Otherwise SetExpanded owns the height.
    if (m_rowsLaidOut == 0) m_barHeight = m_rowHeight + 1;
}

SheetBar::~SheetBar() {
    ResetClip();
    // m_background is a member and is destroyed before the DialogWindow base, so the base has to
    // let go of it here.
    ChangeBackground(nullptr);
}

void SheetBar::Place() {
    const Rectangle canvas = m_main->CanvasRect();
    Hide();
    ChangePosition(Point(0, 0));
    ChangeSize(Dimension(canvas.Width(), m_barHeight));
    Show(ShowNormal);
    RePaint();
}

void SheetBar::SetExpanded(int on) {
    if (m_textHeight <= 0) Measure();
    // The old height is kept because the grid windows are moved by comparing with it. With h 18
    // and three worksheets the bar is 3 * 18 + 1 = 55 expanded and 18 + 1 = 19 compact.
    const int before = m_barHeight;
    m_expanded = on ? 1 : 0;
    m_rowsLaidOut = m_expanded ? std::clamp(m_main->WorksheetCount(), 1, kMaxWorksheets) : 0;
    m_barHeight = ReservedHeightFor(m_main->WorksheetCount());
    Place();
    if (m_barHeight > before) KeepWindowsBelow();
    if (m_barHeight < before) FollowShrunkBar(before);
    if (m_activeWindow && m_activeWindow->isMaximised()) m_activeWindow->RePaint();
}

int SheetBar::ReservedHeightFor(int worksheets) const {
    // The clamp reserves one row even when no worksheet is open, and no more than ten rows however
    // many are.
    return m_rowHeight * (m_expanded ? std::clamp(worksheets, 1, kMaxWorksheets) : 1) + 1;
}

std::vector<SheetWindow*> SheetBar::GridWindows() const {
    std::vector<SheetWindow*> windows;
    for (int index = 0; index < m_main->WorksheetCount(); ++index) {
        Worksheet* worksheet = m_main->OpenWorksheetAt(index);
        for (int view = 0; view < kMaxWorksheets; ++view)
            if (SheetWindow* window = worksheet->FindGridWindow(worksheet->TableIdOfView(view)))
                windows.push_back(window);
    }
    return windows;
}

void SheetBar::KeepWindowsBelow() const {
    for (SheetWindow* window : GridWindows())
        window->KeepBelowBar();
}

// A window whose top lay on the old bottom edge moves up to the new one; a maximised window
// keeps its bottom edge and grows, so that it fills the canvas below the bar again.
void SheetBar::FollowShrunkBar(int before) const {
    for (SheetWindow* window : GridWindows()) {
        const Point at = window->GetPosition();
        if (window->isMinimised() || at.y != before) continue;
        window->ChangePosition(Point(at.x, m_barHeight));
        if (!window->isMaximised()) continue;
        const Dimension size = window->GetSize();
        // With a bar going from 55 to 19, a height of 400 becomes 400 + 55 - 19 = 436: the top
        // moves up by 36 and the bottom stays at 455.
        window->ChangeSize(Dimension(size.width, size.height + before - m_barHeight));
    }
}

void SheetBar::SetActiveWindow(SheetWindow* window) {
    // The button strip comes or goes only between no active window and some window, so this is
    // worked out before the member is overwritten. From one window to another, just the part right
    // of the margin is repainted and the buttons stay.
    const int stripChanges = (m_activeWindow == nullptr) != (window == nullptr);
    m_activeWindow = window;
    if (stripChanges) {
        RePaint();
        return;
    }
    const Rectangle canvas = CanvasRect();
    RePaintRect(Rectangle(LeftMargin(), 0, std::max(0, canvas.Width() - LeftMargin()), canvas.Height()));
}

void SheetBar::SetClip(const Rectangle& area) {
    SetClipRectangle(area);
    m_clipped = 1;
}

void SheetBar::ResetClip() {
    // The flag lets this be called without a clip set, as the destructor may do.
    if (!m_clipped) return;
    ResetClipRegion();
    m_clipped = 0;
}

Worksheet* SheetBar::ActiveWorksheet() const {
    return m_activeWindow ? m_activeWindow->GetWorksheet() : nullptr;
}

std::vector<SheetBar::WindowCell> SheetBar::WindowCells(Worksheet* worksheet, int& x) const {
    std::vector<WindowCell> cells;
    // With u 20 and x 140 the first cell starts at 160; a title 50 pixels wide makes it 54 wide,
    // and x moves on to 214 for the next one.
    x += m_unit;
    const int right = CanvasRect().Width();
    for (int view = 0; view < kMaxWorksheets; ++view) {
        SheetWindow* window = worksheet->FindGridWindow(worksheet->TableIdOfView(view));
        if (!window) continue;
        if (x > right) break;
        cells.push_back({x, CellWidth(window->Title()), window});
        x += cells.back().width;
    }
    return cells;
}

// The cell's text starts 2 pixels in and stops 2 before its end.
int SheetBar::CellWidth(const String& text) const {
    return std::max(m_unit, m_main->TextSize(text.Text()).Width() + 4);
}

std::vector<SheetBar::ViewCell> SheetBar::ViewCells(int& x) const {
    std::vector<ViewCell> cells;
    x += m_unit;
    const int right = CanvasRect().Width();
    const ColumnSetList& sets = m_activeWindow->GetTableData()->ColumnSets();
    for (int position = 0; position < kMaxViews; ++position) {
        const int id = sets.GetIdAt(position);
        // An id of 0 marks the end of the sets, so later positions are not tried.
        if (id == 0 || x > right) break;
        ViewCell cell{x, 0, id, String()};
        sets.GetName(id, cell.name);
        cell.width = CellWidth(cell.name);
        x += cell.width;
        cells.push_back(std::move(cell));
    }
    return cells;
}

// ---- drawing ----

void SheetBar::DrawCell(const Rectangle& place, const String& text, int alignment, int filled) {
    BarRowPainter painter(this, m_main->Tools());
    painter.SetRect(place);
    painter.SetText(text);
    painter.SetAlignment(alignment);
    painter.SetPlain(filled ? 0 : 1);
    painter.Paint();
}

void SheetBar::DrawButtons() {
    const Bitmap bitmap(m_expanded ? kBitmapBarExpanded : kBitmapBarCompact);
    BitmapObject buttons(&bitmap);
    buttons.SetRectangle(Rectangle(0, 0, m_buttonStripWidth, m_rowHeight));
    Draw(buttons);
}

int SheetBar::DrawWindows(Worksheet* worksheet, int x, int y) {
    for (const WindowCell& cell : WindowCells(worksheet, x))
        DrawCell(Rectangle(cell.x, y, cell.width, m_textHeight), cell.window->Title(), 0,
                 cell.window == m_activeWindow);
    // The worksheet is not null here, so being equal also proves that there is an active window,
    // which ViewCells reads without a check.
    if (worksheet != ActiveWorksheet()) return x;
    const ColumnSetList& sets = m_activeWindow->GetTableData()->ColumnSets();
    for (const ViewCell& cell : ViewCells(x))
        DrawCell(Rectangle(cell.x, y, cell.width, m_textHeight), cell.name, 0, cell.setId == sets.CurrentId());
    return x;
}

long SheetBar::Expose(const ExposeEvt& event) {
    const Rectangle canvas = CanvasRect();
    if (ToolSet* tools = m_main->Tools()) {
        Pen* previous = ChangePen(tools->TextPen());
        DrawLine(Point(0, canvas.Height() - 1), Point(canvas.Width(), canvas.Height() - 1));
        ChangePen(previous);
    }
    // The buttons are painted only if the exposed area reaches them, which is why SetActiveWindow
    // can spare them by repainting from the left margin.
    if (m_activeWindow && event.GetExposedArea().Left() < m_buttonStripWidth) DrawButtons();
    const int width = m_expanded ? m_nameWidth : m_unit;
    int y = 0;
    int x = LeftMargin();
    for (int i = 0; i < kMaxWorksheets; ++i) {
        Worksheet* worksheet = m_main->OpenWorksheetAt(i);
        if (!worksheet) break;
        String text;
        int alignment = 2;
        if (!m_expanded) {
            text.SetNumber(i + 1, 0);
        } else {
            text = worksheet->Header1();
            // The alignment is chosen before the file name replaces an empty header, since
            // afterwards the text no longer tells the two cases apart.
            alignment = text.isEmpty() ? 1 : 0;
            if (text.isEmpty()) text = worksheet->FileName();
        }
        DrawCell(Rectangle(x, y, width, m_textHeight), text, alignment, worksheet == ActiveWorksheet());
        x += width;
        if (!m_expanded) continue;
        DrawWindows(worksheet, x, y);
        x = LeftMargin();
        y += m_rowHeight;
    }
    // In compact mode x now stands behind the last number: with u 20 and three worksheets, 140 +
    // 60 = 200. The active worksheet's cells follow on the same row.
    if (!m_expanded && m_activeWindow) DrawWindows(ActiveWorksheet(), x, y);
    return 1;
}

// ---- clicks ----

int SheetBar::isInButtonStrip(Point point) const {
    return m_activeWindow && point.X() >= 0 && point.X() < LeftMargin() && point.Y() >= 0 &&
           point.Y() < m_rowHeight;
}

void SheetBar::RunButton(int button) {
    if (button == kModeButton) SetExpanded(!m_expanded);
    // The mode button goes on to the window's BarCommand like the others. The member is read again
    // after the command, so that the focus goes to whichever window is active by then.
    SheetWindow* window = m_activeWindow;
    if (window) window->BarCommand(button);
    if (m_activeWindow)
        m_activeWindow->SetFocus();
    else
        m_main->SetFocus();
}

Worksheet* SheetBar::ClickedRowWorksheet(Point point) const {
    if (!m_expanded) return ActiveWorksheet();
    // A negative y is caught first because division rounds toward zero: -5 / 18 is 0 and would
    // pick the top row.
    return point.Y() < 0 ? nullptr : m_main->OpenWorksheetAt(point.Y() / m_rowHeight);
}

// Returns -1 when the point lies right of the names, so that Click goes on to the cells; 0 is a
// miss and 1 a click dealt with. In expanded mode the area left of a name counts as part of it,
// while in compact mode it is a miss.
int SheetBar::ClickNames(Point point) {
    const int count = std::min(m_main->WorksheetCount(), kMaxWorksheets);
    const int nameEnd = LeftMargin() + (m_expanded ? m_nameWidth : count * m_unit);
    if (point.X() >= nameEnd) return -1;
    Worksheet* worksheet = nullptr;
    if (m_expanded)
        worksheet = ClickedRowWorksheet(point);
    else if (point.X() >= LeftMargin())
        worksheet = m_main->OpenWorksheetAt((point.X() - LeftMargin()) / m_unit);
    if (!worksheet) return 0;
    if (worksheet == ActiveWorksheet())
        worksheet->ShowWindows(0);
    else
        worksheet->FocusWindow();
    return 1;
}

// A click on the active window's cell hides that window, one on another window in view gives it
// the focus, and one on a hidden or minimised window shows it. WindowCells leaves x behind its
// last cell, where the view cells begin.
int SheetBar::ClickCells(Point point, Worksheet* worksheet, int x) {
    for (const WindowCell& cell : WindowCells(worksheet, x)) {
        if (!isStrictlyInside(point.X(), cell.x, cell.width)) continue;
        SheetWindow* window = cell.window;
        if (window == m_activeWindow)
            window->HideSheet();
        else if (window->isVisible() && !window->isMinimised())
            window->SetFocus();
        else
            window->ShowSheet(ShowNormal);
        return 1;
    }
    if (worksheet != ActiveWorksheet()) return 0;
    const int current = m_activeWindow->GetTableData()->ColumnSets().CurrentId();
    for (const ViewCell& cell : ViewCells(x)) {
        if (!isStrictlyInside(point.X(), cell.x, cell.width)) continue;
        // The view already shown counts as a miss, so MouseButtonDn sounds the alarm.
        if (cell.setId == current) return 0;
        m_activeWindow->SelectColumnSet(cell.setId);
        return 1;
    }
    return 0;
}

int SheetBar::Click(Point point) {
    if (isInButtonStrip(point)) {
        // A point in the strip implies a left margin above 0, so the unit divided by is not 0.
        RunButton(point.X() / m_unit);
        return 1;
    }
    const int named = ClickNames(point);
    if (named >= 0) return named;
    Worksheet* worksheet = ClickedRowWorksheet(point);
    if (!worksheet) return 0;
    const int count = std::min(m_main->WorksheetCount(), kMaxWorksheets);
    // Has to equal the x from which Expose draws the windows: with u 20 it is 140 + 120 = 260 in
    // expanded mode.
    const int start = LeftMargin() + (m_expanded ? m_nameWidth : count * m_unit);
    return ClickCells(point, worksheet, start);
}

long SheetBar::MouseButtonDn(const MouseEvt& event) {
    if (!Click(event.GetPoint())) kit::SoundAlarm(kit::AlarmWarning);
    return 1;
}

long SheetBar::MouseButtonDblClk(const MouseEvt&) {
    m_main->SetFocus();
    return 1;
}
