/*
 * Lends out the pooled strings and gives each TempString a text to work on. Its constructor asks
 * the pool for a string and falls back on the embedded one; its destructor gives back only a
 * borrowed one. Both find the pool through g_pool, and a null pointer there just means that
 * nothing is borrowed.
 */
#include "core/text/TempString.h"

#include <atomic>
#include <new>

namespace {
std::atomic<TempStringPool*> g_pool{nullptr};
}

String* TempStringPool::Borrow() {
    std::unique_lock lock(m_lock, std::try_to_lock);
    if (!lock.owns_lock() || m_lent >= kSize) return nullptr;
    for (int i = 0; i < kSize; ++i) {
        if (m_inUse[i]) continue;
        m_inUse[i] = true;
        ++m_lent;
        m_texts[i].Clear();
        return &m_texts[i];
    }
    return nullptr;
}

void TempStringPool::GiveBack(String* text) {
    std::lock_guard lock(m_lock);
    for (int i = 0; i < kSize; ++i) {
        if (&m_texts[i] != text || !m_inUse[i]) continue;
        m_inUse[i] = false;
        --m_lent;
        return;
    }
}

int TempStringPool::LentCount() {
    std::lock_guard lock(m_lock);
    return m_lent;
}

TempStringPool* TheTempStringPool() { return g_pool.load(std::memory_order_acquire); }

void CreateTempStringPool() {
    if (TheTempStringPool()) return;
    g_pool.store(new (std::nothrow) TempStringPool, std::memory_order_release);
}

// The exchange empties g_pool before the delete, so a TempString made afterwards finds no pool; a
// second call deletes null, which does nothing.
void DestroyTempStringPool() { delete g_pool.exchange(nullptr); }

TempString::TempString() : m_active(&m_own) {
    if (TempStringPool* pool = TheTempStringPool()) {
        if (String* borrowed = pool->Borrow()) m_active = borrowed;
    }
}

TempString::TempString(const String& text) : TempString() { *m_active = text; }

TempString::~TempString() {
    if (m_active == &m_own) return;
    if (TempStringPool* pool = TheTempStringPool()) pool->GiveBack(m_active);
}

TempString& TempString::operator=(const String& text) {
    *m_active = text;
    return *this;
}

// Copies the text, not m_active: two objects sharing one loan would both give it back.
TempString& TempString::operator=(const TempString& other) {
    *m_active = *other.m_active;
    return *this;
}
