#pragma once
// The worksheet bar: a strip along the top of the main frame's canvas that shows, as rows of
// small framed cells, the open worksheets, the grid windows of each and the views of the active
// grid window, with a strip of six command buttons while a grid window is active. A click on a
// cell brings the user to that worksheet, window or view; a click on a button runs a command on
// the active grid window.
//
// Modes: expanded (one row per open worksheet, named by its first header or its file name) and
// compact (one row, the worksheets by their numbers). Geometry is top-down in canvas pixels: row
// r lies from r * h, the buttons are u wide in the top row from x 0, and every row's cells start
// at the left margin 7u (h: the height of "3" plus 2; u: the width of "123"); a window's and a
// view's cell is widened to show its whole title or name.
//
// Protocol. The frame creates it, tells it the active grid window (SetActiveWindow) and lays it
// out (Place) when it lays out its children and when a worksheet is added or removed (Relayout),
// so that the row count is right before the bar paints: Expose never changes the geometry. A
// maximised grid window keeps ReservedHeight free at the top of the canvas.
#include "core/text/String.h"
#include "kit/gui/Brush.h"
#include "kit/gui/DialogWindow.h"

#include <vector>

class MainWindow;
class SheetWindow;
class Worksheet;

class SheetBar : public DialogWindow {
public:
    static constexpr int kMaxWorksheets = 10;
    static constexpr int kMaxViews = 20;

    explicit SheetBar(MainWindow* parent);
    ~SheetBar() override;

    // Size: the parent canvas's width by the bar height; position: the top of the canvas.
    void Place();
    void SetExpanded(int on);
    int isExpanded() const { return m_expanded; }
    // Lays the bar out again for the number of open worksheets.
    void Relayout() { SetExpanded(m_expanded); }
    void SetActiveWindow(SheetWindow* window);
    SheetWindow* ActiveWindow() const { return m_activeWindow; }
    void SetClip(const Rectangle& area);
    void ResetClip();
    // h + 1 in compact mode, h times the rows laid out + 1 in expanded mode.
    int ReservedHeight() const { return m_barHeight; }
    // The reserved height once the bar lays out that many open worksheets in its present mode.
    int ReservedHeightFor(int worksheets) const;
    MainWindow* GetMainWindow() const { return m_main; }
    int RowHeight() const { return m_rowHeight; }
    int Unit() const { return m_unit; }

    // What a click at the point does; 0 for a miss (the alarm is the caller's).
    int Click(Point point);

protected:
    long MouseButtonDn(const MouseEvt& event) override;
    long MouseButtonDblClk(const MouseEvt& event) override;
    long Expose(const ExposeEvt& event) override;

private:
    void Measure();
    // The grid windows of the open worksheets' views.
    std::vector<SheetWindow*> GridWindows() const;
    // The grid windows that the grown bar would cover move below it.
    void KeepWindowsBelow() const;
    // The grid windows that lay against the bar before it shrank from the height before follow it up.
    void FollowShrunkBar(int before) const;
    // The cells of a worksheet's windows and of the active window's views from x on (after a gap
    // of u), as they are drawn: a window's cell as wide as its title, a view's as wide as its
    // name (at least u), none beginning beyond the right edge. x ends after the last cell.
    struct WindowCell {
        int x;
        int width;
        SheetWindow* window;
    };
    struct ViewCell {
        int x;
        int width;
        int setId;
        String name;
    };
    std::vector<WindowCell> WindowCells(Worksheet* worksheet, int& x) const;
    std::vector<ViewCell> ViewCells(int& x) const;
    // The width of a cell that shows the whole text within its margins, at least u.
    int CellWidth(const String& text) const;
    int LeftMargin() const { return 7 * m_unit; }
    int isInButtonStrip(Point point) const;
    void RunButton(int button);
    int ClickNames(Point point);
    int ClickCells(Point point, Worksheet* worksheet, int x);
    Worksheet* ActiveWorksheet() const;
    Worksheet* ClickedRowWorksheet(Point point) const;
    void DrawCell(const Rectangle& place, const String& text, int alignment, int filled);
    int DrawWindows(Worksheet* worksheet, int x, int y);
    void DrawButtons();

    MainWindow* m_main;
    int m_barHeight = 0;
    int m_rowHeight = 0;
    int m_textHeight = 0;
    int m_expanded = 1;
    int m_unit = 0;
    int m_buttonStripWidth = 0;
    int m_nameWidth = 0;
    SheetWindow* m_activeWindow = nullptr;
    int m_rowsLaidOut = 0;
    int m_clipped = 0;
    Brush m_background;
};
