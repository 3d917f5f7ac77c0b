#pragma once
// The painter of a printed cell: its text formatted as on the screen (without the negative colour
// and the page-break line) in the printer's style font, each row cut to the cell's width instead of
// clipped: a left-aligned row loses characters at its end, a right-aligned one at its start, a
// centred one alternately at its end and start. On a worksheet table's job the text is clipped to
// its cell as well, since the paper's font may draw it wider than it was measured. The frame (all four edges in the printer's grid
// pen) is drawn only when the printer asks for it (SetFramed).
#include "sheetview/paint/CellPainter.h"

class FontEntry;
class FontTable;
class SheetPrinter;
class ToolSet;

class PrintCellPainter : public CellPainter {
public:
    // The printer drawn on, its own tools and font table, and the face name of the styles (none
    // owned).
    PrintCellPainter(Window* printer, ToolSet* tools, FontTable* fonts, const String& faceName);
    // A cell of a worksheet table's job: its printer's tools and fonts, and its texts clipped to
    // their cells.
    explicit PrintCellPainter(SheetPrinter* printer);

    int LinesNeeded() override;
    void DrawFrame() override;
    void DrawText() override;
    // Cuts the row to the width and prints it with its text box's bottom at baseline.
    void DrawRow(String row, int baseline);

private:
    FontEntry* StyleEntry() const;
    int RowWidth(const String& row) const;

    SheetPrinter* m_printer = nullptr;
    ToolSet* m_tools;
    FontTable* m_fonts;
    String m_faceName;
};
