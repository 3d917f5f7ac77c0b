#pragma once
// The object whose life brackets the program's use of the process-wide text services. It creates,
// in this order, the buffer cache, the national settings, the shared empty text, the pool of
// temporary texts and the program path, and destroys them in the same order: the cache first, so
// that buffers released while the rest goes away are freed directly.
//
// Only the first construction in a process sets anything up; later ones do nothing.
#include "core/text/String.h"

class BaseServices {
public:
    explicit BaseServices(const char* programPath);
    BaseServices(const BaseServices&) = delete;
    BaseServices& operator=(const BaseServices&) = delete;
    ~BaseServices();

    // Test seam: lets the next construction set the services up again.
    static void AllowSetUpForTests();

private:
    // Only the object that set the services up takes them down again.
    bool m_ownsServices = false;
};

// A copy of the program path given at start; the empty text without base services.
String ProgramPath();
