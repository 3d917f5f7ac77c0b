// The frame's services that the grid windows reach: the text styles of the screen, made with the
// face name of the settings.
#include "shell/MainWindow.h"

#include "sheetview/paint/FontTable.h"

FontEntry* MainWindow::GetFontEntry(int style) {
    return m_fonts ? m_fonts->StyleEntry(this, style, m_settings.FontName()) : nullptr;
}
