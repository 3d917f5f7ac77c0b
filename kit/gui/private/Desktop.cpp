/*
 * Copies measurements and colours of the running Qt application into the kit's system values and
 * colours, then installs two callbacks. The style, font, palette and screen all belong to the
 * application object, so that object must exist before InitialiseDesktop is called. Each call
 * takes a snapshot: nothing here listens for a later change of theme or screen.
 */
#include "kit/gui/private/Desktop.h"

#include "kit/base/Alarm.h"
#include "kit/base/Profile.h"
#include "kit/base/SystemValues.h"
#include "kit/gui/private/LocaleProfile.h"
#include "kit/gui/private/ToolData.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>
#include <QStyle>

namespace kit {
namespace {

constexpr int kBorder = 4;

void ReadSystemValues() {
    const QStyle* style = QApplication::style();
    const int scrollBar = style->pixelMetric(QStyle::PM_ScrollBarExtent);
    SetSysValue(SysSizeBorderWidth, kBorder);
    SetSysValue(SysSizeBorderHeight, kBorder);
    SetSysValue(SysVertScrollWidth, scrollBar);
    SetSysValue(SysHorizScrollHeight, scrollBar);
    // An estimate from the application font, not a measurement of a real title bar: a font 16
    // pixels high gives 24.
    SetSysValue(SysTitleBarHeight, QFontMetrics(QApplication::font()).height() + 8);
    // The temporary menu bar has no entries and is never shown; it exists only to be asked for its
    // size hint.
    SetSysValue(SysMenuHeight, QMenuBar().sizeHint().height());
    // Without a primary screen the screen size and the font resolution keep the values they had.
    if (const QScreen* screen = QApplication::primaryScreen()) {
        SetSysValue(SysScreenWidth, screen->geometry().width());
        SetSysValue(SysScreenHeight, screen->geometry().height());
        // Adding a half before the cast rounds to the nearest whole number: 95.6 becomes 96, where
        // the cast alone would give 95.
        SetFontResolution(static_cast<int>(screen->logicalDotsPerInch() + 0.5));
    }
}

void ReadSystemColors() {
    const QPalette palette = QApplication::palette();
    const std::pair<int, QPalette::ColorRole> roles[] = {{SysColorTitleText, QPalette::Highlight},
                                                         {SysColorWindowText, QPalette::WindowText},
                                                         {SysColorWindowFrame, QPalette::Dark},
                                                         {SysColorMenu, QPalette::Button},
                                                         {SysColorWindow, QPalette::Base},
                                                         {SysColorDialogBackground, QPalette::Window},
                                                         {SysColorHighlightBackground, QPalette::Highlight},
                                                         {SysColorHighlightText, QPalette::HighlightedText},
                                                         {SysColorButtonFace, QPalette::Button}};
    for (const auto& [index, role] : roles)
        SetSystemColor(index, FromQColor(palette.color(QPalette::Active, role)));
}

} // namespace

void InitialiseDesktop() {
    ReadSystemValues();
    ReadSystemColors();
    SetAlarmSound([](int) { QApplication::beep(); });
    SetProfileLocaleSource(LocaleProfileValue);
}

} // namespace kit
