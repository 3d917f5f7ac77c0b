#pragma once
// The painter of one row of a printed label: the row drawn left aligned in the label's text
// style, with the bottom of its text 2 units below the box's top plus the text height, cut by its
// last characters until it fits the box's width; a box without width draws nothing. Rows are never
// wrapped and no frame is drawn.
#include "sheetview/paint/CellPainter.h"

class LabelPrinter;

class LabelItem : public CellPainter {
public:
    explicit LabelItem(LabelPrinter* printer);

    // The rows the text needs, measured in the label's style.
    int LinesNeeded() override;
    void DrawFrame() override {}
    void DrawText() override;
    // The row to draw and its width in the style, already measured by the printer.
    void SetRow(const String& row, int width);
    // Draws the row, cut to the box's width.
    void DrawRow();

private:
    LabelPrinter* m_printer;
    int m_width = 0;
};
