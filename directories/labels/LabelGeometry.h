#pragma once
// The arithmetic of a label sheet, in whole printer units: the sizes of the page and of a label
// from a layout and a printer's canvas, the text box of each label, the centring of a text in it,
// the counting of pages and the settings check. Pure functions, so that every case is tested
// without a printer.
//
// Coordinates grow upwards: the origin is the lower left corner of the printable area (the
// printer's canvas), as the layout's margins and limits are measured from the paper's edges.
// The printer converts once to the kit's top-down canvas (y down = canvas height - y up).
//
// A count of labels across or down of 0 or less is never a divisor: the sizes of that axis are
// then 0, and the settings check refuses the layout. Sizes are computed in 64 bits; one that does
// not fit an int counts as 0, which the check refuses too.
#include "directories/labels/LabelLayout.h"

struct LabelBox {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
    bool operator==(const LabelBox&) const = default;
};

namespace LabelGeometry {

// Fills the device values of the layout (the margins, limits and sizes in printer units, the
// label's size in tenths of a millimetre) for a canvas of the given size; unitAcross and unitUp
// are the tenths of a millimetre per printer unit of each axis.
void Compute(LabelLayout& layout, int canvasWidth, int canvasHeight, long double unitAcross,
             long double unitUp);

// The text box of the label at column and row (both from 1, rows from the top).
LabelBox TextBox(const LabelLayout& layout, int column, int row);
// The box cut to the canvas.
LabelBox Clip(const LabelBox& box, int canvasWidth, int canvasHeight);
// Where a text of the width starts across, and where rows of the total height start from the
// top: centred in the box when the layout asks for it, kept inside the clipped box; else the
// clipped box's left or top.
int TextX(const LabelLayout& layout, const LabelBox& box, const LabelBox& clipped, int textWidth);
int TextY(const LabelLayout& layout, const LabelBox& box, const LabelBox& clipped, int textHeight);

// Labels across times labels down; 0 when either is 0 or less.
long long LabelsPerPage(const LabelLayout& layout);
// The place of the first label on the first sheet, counted from 0 at the top left.
long long FirstSlot(const LabelLayout& layout);
// Copies times the number of label texts.
long long LabelsToPrint(const LabelLayout& layout, int labelCount);
// 1 + the full or partial pages needed after the first one; at least 1.
long long PageCount(const LabelLayout& layout, int labelCount);

// The message of the last failing settings test (labels across or down, first label, label
// sizes, copies, field list), 0 when the layout can be printed.
int SettingsError(const LabelLayout& layout);

} // namespace LabelGeometry
