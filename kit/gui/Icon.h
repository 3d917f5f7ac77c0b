#pragma once
// A window icon from the program's resources.
#include "kit/base/Geometry.h"
#include "kit/base/ResID.h"

#include <memory>

struct ImagePrivate;

class Icon {
public:
    explicit Icon(ResID id);
    Icon(const Icon&) = delete;
    Icon& operator=(const Icon&) = delete;
    ~Icon();

    // 1 when the resource exists.
    int isValid() const;
    Dimension GetSize() const;

private:
    friend struct KitAccess;
    std::unique_ptr<ImagePrivate> m_d;
};
