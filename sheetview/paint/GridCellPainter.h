#pragma once
// The painter of a grid cell: its grid lines (bottom and right edges, so that neighbours share
// them), the dotted page-break line below its top edge, and its text in the line's style font,
// formatted by the column's field format, in the negative colour for a negative number or amount,
// on one row or wrapped into the line's text rows. Everything is clipped to the cell and kept off
// the scroll bars; the text stays between the grid lines.
#include "sheetview/paint/CellPainter.h"

class SheetWindow;

class GridCellPainter : public CellPainter {
public:
    explicit GridCellPainter(SheetWindow* window);

    // Measured in the display form and the style font.
    int LinesNeeded() override;
    void DrawFrame() override;
    void DrawText() override;
    // One row with its text box's bottom at baseline, in the colour and the selected font.
    void DrawRow(const String& row, int baseline, const Color& color);

private:
    SheetWindow* m_sheet;
};
