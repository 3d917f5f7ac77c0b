#pragma once
// The painter of a column heading, a line number and the corner cell: a raised button (face
// brush, dark outer edges, a light inner edge at the top and left) with its text in the bold font,
// centred across, in the highlight colour for a protected column or line. The vertical placement
// puts the text in the top row (0), in the middle (2) or at the bottom (any other value).
#include "sheetview/paint/CellPainter.h"

class SheetWindow;

class HeadingPainter : public CellPainter {
public:
    explicit HeadingPainter(SheetWindow* window);

    void DrawFrame() override;
    void DrawText() override;

private:
    int Baseline(int textHeight) const;

    SheetWindow* m_sheet;
};
