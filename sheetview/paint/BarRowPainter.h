#pragma once
// The painter of a row of the worksheet bar: a tab outline in the text pen, filled with the
// background brush unless plain (the bar fills only the cells that mark what is current), and its
// text in the small font on the bottom edge. A right-aligned text wider than its cell keeps its
// end visible.
#include "sheetview/paint/CellPainter.h"

class ToolSet;

class BarRowPainter : public CellPainter {
public:
    // The bar window and the frame's tools (not owned).
    BarRowPainter(Window* bar, ToolSet* tools);

    void SetPlain(int on) { m_plain = on; }
    void DrawFrame() override;
    void DrawText() override;

private:
    ToolSet* m_tools;
    int m_plain = 0;
};
