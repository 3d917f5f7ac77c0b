// The drawing tools and pictures of the kit: fonts, pointers, icons and bitmaps.
#include "kit/gui/Bitmap.h"
#include "kit/gui/Font.h"
#include "kit/gui/Icon.h"
#include "kit/gui/Pointer.h"
#include "kit/gui/private/KitAccess.h"
#include "kit/gui/private/Text.h"
#include "kit/gui/private/ToolData.h"

#include <QPixmap>
#include <algorithm>

namespace kit {

QPen ToQPen(const Pen& pen) {
    QPen result(ToQColor(pen.GetColor()));
    result.setWidth(pen.Width());
    // A cosmetic pen keeps its width in device pixels whatever scale the painter has.
    result.setCosmetic(true);
    result.setCapStyle(Qt::SquareCap); // a cosmetic line then covers both end points
    if (pen.LineStyle() == StdLineDotted) result.setStyle(Qt::DotLine);
    return result;
}

QImage ImageFromResource(const ImageResource* resource) {
    if (!resource) return {};
    const Dimension size = resource->size;
    QImage image(size.Width(), size.Height(), QImage::Format_ARGB32);
    // A new QImage has undefined pixels. The fill also decides what stays where no palette entry
    // matches or a row is missing.
    image.fill(Qt::transparent);
    // Rows beyond the image height are ignored, and a row ends at its NUL or at the image width. A
    // 4 by 4 image with two rows "ab" gets pixels only at x 0 to 1 and y 0 to 1.
    const int rows = std::min<int>(size.Height(), static_cast<int>(resource->rows.size()));
    for (int y = 0; y < rows; ++y) {
        const char* row = resource->rows[y];
        for (int x = 0; x < size.Width() && row[x]; ++x) {
            for (const PaletteEntry& entry : resource->palette) {
                if (entry.key != row[x]) continue;
                // rgb gives the colour with full alpha, so a drawn pixel is opaque.
                if (!entry.transparent) image.setPixel(x, y, ToQColor(entry.color).rgb());
                // The first entry with the key wins, even a transparent one; later duplicates are
                // not looked at.
                break;
            }
        }
    }
    return image;
}

namespace {

const char* FamilyFallback(int family) {
    switch (family) {
    case StdFamilySerif:
        return "DejaVu Serif";
    case StdFamilyFixed:
        return "DejaVu Sans Mono";
    default:
        return "DejaVu Sans";
    }
}

// Qt falls back on this hint when none of the font's listed families is installed. Its cases match
// those of FamilyFallback, so a new family needs an entry in both.
QFont::StyleHint FamilyHint(int family) {
    switch (family) {
    case StdFamilySerif:
        return QFont::Serif;
    case StdFamilyFixed:
        return QFont::Monospace;
    default:
        return QFont::SansSerif;
    }
}

// A face of the family at a size; the face name comes first, the family's own face after it.
QFont MakeFont(int family, int points, const char* faceName) {
    QFont font;
    QStringList families;
    if (faceName && *faceName) families << ToQString(faceName);
    families << QString::fromLatin1(FamilyFallback(family));
    font.setFamilies(families);
    font.setStyleHint(FamilyHint(family));
    // Qt refuses point sizes of 0 or less, so these become 10.
    font.setPointSize(points > 0 ? points : 10);
    return font;
}

} // namespace
} // namespace kit

Font::Font(StdFont font)
    : m_d(std::make_unique<FontPrivate>(
          FontPrivate{kit::MakeFont(StdFamilySans, font == StdFontSmall ? 8 : 10, nullptr)})) {}

// The larger side of the size is the point size: 0 by 12 gives 12 points, and 0 by 0 ends at the
// 10 points of MakeFont.
Font::Font(StdFamily family, Dimension size, const char* faceName)
    : m_d(std::make_unique<FontPrivate>(
          FontPrivate{kit::MakeFont(family, std::max(size.Width(), size.Height()), faceName)})) {}

Font::~Font() = default;

// Bold and light share the one weight of the QFont, so the last call decides: SetBold(1) followed
// by SetLight(0) leaves the normal weight.
void Font::SetBold(int on) {
    m_d->font.setWeight(on ? QFont::Bold : QFont::Normal);
}
void Font::SetLight(int on) {
    m_d->font.setWeight(on ? QFont::Light : QFont::Normal);
}
void Font::SetItalic(int on) {
    m_d->font.setItalic(on != 0);
}
int Font::PointSize() const {
    return m_d->font.pointSize();
}
// Compares with exactly QFont::Bold; another heavy weight does not count as bold.
int Font::isBold() const {
    return m_d->font.weight() == QFont::Bold;
}
int Font::isLight() const {
    return m_d->font.weight() == QFont::Light;
}
int Font::isItalic() const {
    return m_d->font.italic();
}

namespace {

Qt::CursorShape StandardShape(StdPointer pointer) {
    switch (pointer) {
    case StdPointerText:
        return Qt::IBeamCursor;
    case StdPointerWait:
        return Qt::WaitCursor;
    default:
        return Qt::ArrowCursor;
    }
}

// Pointer pictures are looked up among the icons, and the resource's hot spot becomes the
// cursor's. An unknown id gives the arrow.
QCursor ResourceCursor(ResID id) {
    const ImageResource* resource = ResourceRegistry::Instance().Icons().Find(id);
    if (!resource) return QCursor(Qt::ArrowCursor);
    return QCursor(QPixmap::fromImage(kit::ImageFromResource(resource)), resource->hotSpot.X(),
                   resource->hotSpot.Y());
}

} // namespace

Pointer::Pointer(StdPointer pointer)
    : m_d(std::make_unique<PointerPrivate>(PointerPrivate{StandardShape(pointer)})) {}
Pointer::Pointer(ResID id) : m_d(std::make_unique<PointerPrivate>(PointerPrivate{ResourceCursor(id)})) {}
Pointer::~Pointer() = default;

// An unknown id gives a null image instead of an error: isValid then returns 0 and GetSize 0 by 0.
// Bitmap behaves the same with its own registry.
Icon::Icon(ResID id)
    : m_d(std::make_unique<ImagePrivate>(
          ImagePrivate{kit::ImageFromResource(ResourceRegistry::Instance().Icons().Find(id))})) {}
Icon::~Icon() = default;
int Icon::isValid() const {
    return !m_d->image.isNull();
}
Dimension Icon::GetSize() const {
    return {m_d->image.width(), m_d->image.height()};
}

Bitmap::Bitmap(ResID id)
    : m_d(std::make_unique<ImagePrivate>(
          ImagePrivate{kit::ImageFromResource(ResourceRegistry::Instance().Bitmaps().Find(id))})) {}
Bitmap::~Bitmap() = default;
int Bitmap::isValid() const {
    return !m_d->image.isNull();
}
Dimension Bitmap::GetSize() const {
    return {m_d->image.width(), m_d->image.height()};
}

// These accessors return references into the tool's own private data, so a result must not be kept
// longer than the tool lives.
const FontPrivate& KitAccess::Of(const Font& font) {
    return *font.m_d;
}
const PointerPrivate& KitAccess::Of(const Pointer& pointer) {
    return *pointer.m_d;
}
const ImagePrivate& KitAccess::Of(const Icon& icon) {
    return *icon.m_d;
}
const ImagePrivate& KitAccess::Of(const Bitmap& bitmap) {
    return *bitmap.m_d;
}
