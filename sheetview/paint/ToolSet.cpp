/*
 * Makes all tools of a surface in the constructor, with the printer flag choosing between fixed
 * colours and those of the system scheme. Pointers and fonts are made alike for both kinds. The
 * set owns every tool until it is destroyed, so the pointers its getters return are valid only
 * that long.
 */
#include "sheetview/paint/ToolSet.h"

#include "kit/base/SystemValues.h"
#include "kit/gui/Brush.h"
#include "kit/gui/Font.h"
#include "kit/gui/Pen.h"
#include "kit/gui/Pointer.h"
#include "resources/images/ImageIds.h"

namespace {

std::unique_ptr<Font> MakeFont(StdFont face, int bold, int light) {
    auto font = std::make_unique<Font>(face);
    if (bold) font->SetBold();
    if (light) font->SetLight();
    return font;
}

} // namespace

ToolSet::ToolSet(int printer) {
    // The text, page-break and copy pens share this colour; the fixed black keeps printed lines
    // independent of the screen's scheme.
    const Color windowText = printer ? Color(StdBlack) : kit::SystemColor(kit::SysColorWindowText);
    const Color window = kit::SystemColor(kit::SysColorWindow);
    m_textColor = printer ? Color(0, 0, 0) : windowText;
    m_highlightColor = printer ? Color(60, 60, 250) : kit::SystemColor(kit::SysColorTitleText);
    m_negativeColor = Color(255, 0, 0);
    m_textPen = std::make_unique<Pen>(windowText, StdLineSolid);
    m_lightPen = std::make_unique<Pen>(printer ? Color(StdWhite) : window, StdLineSolid);
    m_gridPen = std::make_unique<Pen>(printer ? Color(84, 84, 84) : windowText, StdLineSolid);
    m_breakPen = std::make_unique<Pen>(windowText, StdLineDotted);
    m_copyPen = std::make_unique<Pen>(windowText, StdLineDotted);
    m_faceBrush = std::make_unique<Brush>(StdBrushLightGray);
    m_backgroundBrush = std::make_unique<Brush>(window);
    m_textPointer = std::make_unique<Pointer>(StdPointerText);
    m_normalPointer = std::make_unique<Pointer>(StdPointerArrow);
    m_waitPointer = std::make_unique<Pointer>(StdPointerWait);
    m_resizePointer = std::make_unique<Pointer>(ResID(kPointerColumnResize));
    m_standardFont = MakeFont(StdFontNormal, 0, 0);
    m_boldFont = MakeFont(StdFontNormal, 1, 0);
    m_lightFont = MakeFont(StdFontNormal, 0, 1);
    m_smallFont = MakeFont(StdFontSmall, 0, 0);
}

// Defined here because the header only declares the tool classes, and unique_ptr needs their full
// types to delete them.
ToolSet::~ToolSet() = default;
