#pragma once
// A font for drawing and measuring texts: a face, a size in points and the bold, light and
// italic variants. Faces that the desktop lacks fall back to a face of the same family.
#include "kit/base/Geometry.h"

#include <memory>

// The standard fonts, numbered as the program refers to them: the sans-serif face at 8 and at
// 10 points.
enum StdFont { StdFontSmall = 9, StdFontNormal = 10 };
enum StdFamily { StdFamilySans = 1, StdFamilySerif = 2, StdFamilyFixed = 3 };

struct FontPrivate;

class Font {
public:
    explicit Font(StdFont font);
    // The point size is the larger value of size (the other one is normally 0).
    Font(StdFamily family, Dimension size, const char* faceName);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    void SetBold(int on = 1);
    void SetLight(int on = 1);
    void SetItalic(int on = 1);

    int PointSize() const;
    int isBold() const;
    int isLight() const;
    int isItalic() const;

private:
    friend struct KitAccess;
    std::unique_ptr<FontPrivate> m_d;
};
