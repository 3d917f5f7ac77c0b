#pragma once
// The Qt side of the kit's tools, and their conversion to Qt's drawing types.
#include "kit/base/Color.h"
#include "kit/base/Resources.h"
#include "kit/gui/Brush.h"
#include "kit/gui/Pen.h"

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QImage>
#include <QPen>

struct FontPrivate {
    QFont font;
};

struct PointerPrivate {
    QCursor cursor;
};

struct ImagePrivate {
    QImage image; // null when the resource does not exist
};

namespace kit {

inline QColor ToQColor(const Color& c) {
    return QColor(c.Red(), c.Green(), c.Blue());
}
inline Color FromQColor(const QColor& c) {
    return Color(c.red(), c.green(), c.blue());
}

QPen ToQPen(const Pen& pen);

// The image of an icon, pointer or bitmap resource; a null image for null. Pixels whose key the
// palette lacks are transparent.
QImage ImageFromResource(const ImageResource* resource);

} // namespace kit
