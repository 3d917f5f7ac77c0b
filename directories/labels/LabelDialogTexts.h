#pragma once
// The texts of the label dialogs' entries: lengths in centimetres ("0.10 cm") and whole numbers.
// Values are read back without checks: what cannot be read gives 0, and the label printer's
// settings check refuses what cannot be printed.
#include "core/text/String.h"
#include "kit/gui/Edit.h"
#include "kit/gui/StaticText.h"
#include "sheetview/dialogs/DialogTexts.h"

inline String CentimetreText(int tenthsOfMillimetre) {
    String text;
    text.SetCentimetres(tenthsOfMillimetre);
    return text;
}

inline void ShowCentimetres(Edit& entry, int tenthsOfMillimetre) {
    entry.SetText(TextOf(CentimetreText(tenthsOfMillimetre)));
}

inline void ShowCentimetres(StaticText& text, int tenthsOfMillimetre) {
    text.SetText(TextOf(CentimetreText(tenthsOfMillimetre)));
}

inline int ReadCentimetres(const Edit& entry) {
    return ControlText(entry).ReadCentimetres();
}

inline int ReadNumber(const Edit& entry) {
    return ControlText(entry).ToInt();
}
