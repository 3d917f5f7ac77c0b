#pragma once
// A picture from the program's resources, drawn with a BitmapObject.
#include "kit/base/Geometry.h"
#include "kit/base/ResID.h"

#include <memory>

struct ImagePrivate;

class Bitmap {
public:
    explicit Bitmap(ResID id);
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;
    ~Bitmap();

    // 1 when the resource exists.
    int isValid() const;
    Dimension GetSize() const;

private:
    friend struct KitAccess;
    std::unique_ptr<ImagePrivate> m_d;
};
