#include "kit/gui/private/TextMetrics.h"

#include <QFontMetrics>
#include <QPaintDevice>

namespace kit {
namespace {

struct FixedMetrics {
    bool on = false;
    int characterWidth = 0;
    int textHeight = 0;
};

FixedMetrics g_fixed;

QFontMetrics MetricsOn(const QFont& font, const QPaintDevice* device) {
    return device ? QFontMetrics(font, device) : QFontMetrics(font);
}

} // namespace

void SetFixedTextMetrics(int characterWidth, int textHeight) {
    g_fixed = {true, characterWidth, textHeight};
}

void ClearFixedTextMetrics() {
    g_fixed = {};
}

QSize MeasureText(const QFont& font, const QString& text, const QPaintDevice* device) {
    if (g_fixed.on) return {g_fixed.characterWidth * static_cast<int>(text.size()), g_fixed.textHeight};
    const QFontMetrics metrics = MetricsOn(font, device);
    return {metrics.horizontalAdvance(text), metrics.height()};
}

int TextDescent(const QFont& font, const QPaintDevice* device) {
    if (g_fixed.on) return g_fixed.textHeight / 4;
    return MetricsOn(font, device).descent();
}

QSize AverageCharacter(const QFont& font) {
    if (g_fixed.on) return {g_fixed.characterWidth, g_fixed.textHeight};
    const QFontMetrics metrics(font);
    return {metrics.averageCharWidth(), metrics.height()};
}

} // namespace kit
