/*
 * Builds left- or right-aligned cells and picks an amount's colour before regrouping its digits.
 */
#include "shell/windows/InfoPanelCell.h"

InfoPanelCell::InfoPanelCell(const String& text, int right)
    : m_used(1), m_text(text), m_alignment(right ? 1 : 0) {}

void InfoPanelCell::FormatAmount() {
    m_color = m_text.Contains('-') ? 4 : 0;
    m_text.InsertThousands();
}
