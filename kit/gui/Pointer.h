#pragma once
// The mouse pointer shown over a window: one of the desktop's own shapes, or a pointer image of
// the program's resources (icons and pointers share one id space).
#include "kit/base/ResID.h"

#include <memory>

// The standard pointers, numbered as the program refers to them.
enum StdPointer { StdPointerArrow = 1, StdPointerText = 2, StdPointerWait = 5 };

struct PointerPrivate;

class Pointer {
public:
    explicit Pointer(StdPointer pointer);
    // A resource that does not exist gives the arrow.
    explicit Pointer(ResID id);
    Pointer(const Pointer&) = delete;
    Pointer& operator=(const Pointer&) = delete;
    ~Pointer();

private:
    friend struct KitAccess;
    std::unique_ptr<PointerPrivate> m_d;
};
