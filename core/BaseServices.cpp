/*
 * Sets up the process-wide services in the first BaseServices object and takes them down with that
 * same object. The atomic exchange lets just one of several concurrent constructions win.
 * Destruction doesn't rearm the flag, so a later object sets up nothing unless AllowSetUpForTests
 * is called.
 */
#include "core/BaseServices.h"

#include "core/files/BufferCache.h"
#include "core/text/NationalSettings.h"
#include "core/text/TempString.h"

#include <atomic>
#include <mutex>

namespace {

std::atomic<bool> g_firstUse{true};
std::mutex g_pathLock;
String* g_programPath = nullptr;

} // namespace

BaseServices::BaseServices(const char* programPath) {
    if (!g_firstUse.exchange(false)) return;
    m_ownsServices = true;
    CreateBufferCache();
    CreateNationalSettings();
    CreateSharedEmptyString();
    CreateTempStringPool();
    std::lock_guard lock(g_pathLock);
    g_programPath = new String(programPath ? programPath : "");
}

BaseServices::~BaseServices() {
    if (!m_ownsServices) return;
    DestroyBufferCache();
    DestroyNationalSettings();
    DestroySharedEmptyString();
    DestroyTempStringPool();
    std::lock_guard lock(g_pathLock);
    delete g_programPath;
    g_programPath = nullptr;
}

void BaseServices::AllowSetUpForTests() { g_firstUse = true; }

String ProgramPath() {
    // The copy is made under the lock, so the destructor can't delete the string meanwhile.
    std::lock_guard lock(g_pathLock);
    return g_programPath ? *g_programPath : String();
}
