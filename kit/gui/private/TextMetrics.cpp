#include "kit/gui/private/TextMetrics.h"

#include "kit/gui/private/Text.h"

#include <QFontMetrics>
#include <QPaintDevice>

#include <memory>
#include <vector>

namespace kit {
namespace {

struct FixedMetrics {
    bool on = false;
    int characterWidth = 0;
    int textHeight = 0;
};

FixedMetrics g_fixed;

// Making metrics resolves the font for the device, which costs far more than a measurement:
// the metrics of the last font and resolution are kept for the next call.
struct LastMetrics {
    QFont font;
    int dpi = 0;
    std::unique_ptr<QFontMetrics> metrics;
};

LastMetrics g_last;

int DpiOf(const QPaintDevice* device) {
    return device ? device->logicalDpiY() : 0;
}

const QFontMetrics& MetricsOn(const QFont& font, const QPaintDevice* device) {
    const int dpi = DpiOf(device);
    if (g_last.metrics && g_last.dpi == dpi && g_last.font == font) return *g_last.metrics;
    g_last.metrics =
        device ? std::make_unique<QFontMetrics>(font, device) : std::make_unique<QFontMetrics>(font);
    g_last.font = font;
    g_last.dpi = dpi;
    return *g_last.metrics;
}

struct AdvanceTable {
    QFont font;
    int dpi = 0;
    int fixedWidth = -1;
    std::array<int, 256> advances{};
};

// One table per font and resolution met; a program uses a handful of fonts.
std::vector<std::unique_ptr<AdvanceTable>> g_tables;

void FillAdvances(AdvanceTable& table, const QPaintDevice* device) {
    for (int c = 0; c < 256; ++c) {
        const char byte = static_cast<char>(c);
        table.advances[c] = MeasureText(table.font, ToQString(&byte, 1), device).width();
    }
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
    const QFontMetrics& metrics = MetricsOn(font, device);
    return {metrics.horizontalAdvance(text), metrics.height()};
}

const std::array<int, 256>& ByteAdvances(const QFont& font, const QPaintDevice* device) {
    const int dpi = DpiOf(device);
    const int fixedWidth = g_fixed.on ? g_fixed.characterWidth : -1;
    for (const std::unique_ptr<AdvanceTable>& table : g_tables)
        if (table->dpi == dpi && table->fixedWidth == fixedWidth && table->font == font)
            return table->advances;
    auto table = std::make_unique<AdvanceTable>();
    table->font = font;
    table->dpi = dpi;
    table->fixedWidth = fixedWidth;
    FillAdvances(*table, device);
    g_tables.push_back(std::move(table));
    return g_tables.back()->advances;
}

int TextDescent(const QFont& font, const QPaintDevice* device) {
    if (g_fixed.on) return g_fixed.textHeight / 4;
    return MetricsOn(font, device).descent();
}

// The average advance of the 52 letters, rounded: the width that dialog templates are drawn
// for. The font's own average (over all its glyphs, narrow punctuation included) is smaller
// than that of running text, and would cut the labels that the templates size for their texts.
QSize AverageCharacter(const QFont& font) {
    if (g_fixed.on) return {g_fixed.characterWidth, g_fixed.textHeight};
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const QFontMetrics metrics(font);
    const int count = static_cast<int>(letters.size());
    return {(metrics.horizontalAdvance(letters) + count / 2) / count, metrics.height()};
}

} // namespace kit
