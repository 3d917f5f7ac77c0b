// The layout's link to the label printer: the copy that carries the printer's computed values
// back, and the computing of those values for the printer's canvas and resolution.
#include "directories/labels/LabelGeometry.h"
#include "directories/labels/LabelLayout.h"
#include "directories/labels/LabelPrinter.h"
#include "shell/DeviceUnits.h"

LabelLayout::LabelLayout(const LabelPrinter& printer) : LabelLayout(printer.Layout()) {}

// Lengths across are converted with the unit of the printer's horizontal resolution, lengths
// upwards with that of its vertical one.
void LabelLayout::ComputeGeometry(LabelPrinter& printer) {
    const Rectangle canvas = printer.CanvasRect();
    LabelGeometry::Compute(*this, canvas.Width(), canvas.Height(), DeviceUnitX(&printer),
                           DeviceUnitY(&printer));
}
