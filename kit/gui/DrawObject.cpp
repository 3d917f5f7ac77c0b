/*
 * Passes a text or a bitmap to the drawing surface, with the kit's values converted to Qt's.
 */
#include "kit/gui/DrawObject.h"

#include "kit/gui/Bitmap.h"
#include "kit/gui/Font.h"
#include "kit/gui/private/KitAccess.h"
#include "kit/gui/private/DrawingSurface.h"
#include "kit/gui/private/Text.h"
#include "kit/gui/private/ToolData.h"

void TextObject::DrawOn(DrawingSurface& surface) const {
    // An unset colour reaches the surface as a null pointer, not as this invalid QColor, so that
    // the selected pen's colour applies.
    const QColor color = m_color ? kit::ToQColor(*m_color) : QColor();
    const QFont* font = m_font ? &KitAccess::Of(*m_font).font : nullptr;
    surface.Text(QPoint(m_position.X(), m_position.Y()), kit::ToQString(m_text), m_color ? &color : nullptr,
                 font);
}

void BitmapObject::DrawOn(DrawingSurface& surface) const {
    if (!m_bitmap) return;
    const Rectangle& r = m_place;
    surface.Picture(QRect(r.Left(), r.Top(), r.Width(), r.Height()), KitAccess::Of(*m_bitmap).image);
}
