#pragma once
// Text measurement for the whole kit. Tests may ask for fixed metrics: every character is then
// equally wide and every text equally high, whatever the font, so that layouts are exact.
#include <QFont>
#include <QSize>
#include <QString>

#include <array>

class QPaintDevice;

namespace kit {

void SetFixedTextMetrics(int characterWidth, int textHeight);
void ClearFixedTextMetrics();

// Width and height (ascender plus descender) of a text in a font on a device.
QSize MeasureText(const QFont& font, const QString& text, const QPaintDevice* device);
// The advance of each byte of the internal code page alone in a font on a device: what
// MeasureText gives for the one-character text. Kept per font and device resolution.
const std::array<int, 256>& ByteAdvances(const QFont& font, const QPaintDevice* device);
// The descender of a font: the distance from the baseline to the bottom of the text box.
int TextDescent(const QFont& font, const QPaintDevice* device);
// The average character width (that of the letters) and the character height that dialog units
// are based on.
QSize AverageCharacter(const QFont& font);

} // namespace kit
