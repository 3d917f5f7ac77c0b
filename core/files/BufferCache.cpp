/*
 * Serves character buffers from a few slots and falls back to the heap when no slot fits. A buffer
 * belongs to its caller from taking to giving, and to its slot while cached. Both routes use new[]
 * and delete[], so a buffer taken before the cache existed can still be given to it later.
 */
#include "core/files/BufferCache.h"

#include <atomic>
#include <new>

namespace {
std::atomic<BufferCache*> g_cache{nullptr};

char* NewBuffer(unsigned size) { return new (std::nothrow) char[size]; }
} // namespace

char* BufferCache::Take(unsigned& size) {
    std::unique_lock lock(m_lock, std::try_to_lock);
    if (lock.owns_lock() && m_count > 0) {
        for (Slot& slot : m_slots) {
            // The first fit wins, not the closest: with slots of 64, 512 and 128 bytes, a request
            // for 100 gets the 512, and size becomes 512 for the later Give.
            if (!slot.buffer || slot.size < size) continue;
            char* buffer = slot.buffer;
            size = slot.size;
            slot = Slot{};
            --m_count;
            return buffer;
        }
    }
    return NewBuffer(size);
}

void BufferCache::Give(char* buffer, unsigned size) {
    if (!buffer) return;
    std::unique_lock lock(m_lock, std::try_to_lock);
    if (lock.owns_lock() && size <= kMaxCachedSize && m_count < kSlots) {
        for (Slot& slot : m_slots) {
            if (slot.buffer) continue;
            slot = Slot{buffer, size};
            ++m_count;
            return;
        }
    }
    delete[] buffer;
}

void BufferCache::FreeAll() {
    // Unlike Take and Give, this waits for the lock, since skipping would leak the buffers.
    std::lock_guard lock(m_lock);
    for (Slot& slot : m_slots) {
        delete[] slot.buffer;
        slot = Slot{};
    }
    m_count = 0;
}

int BufferCache::Count() {
    std::lock_guard lock(m_lock);
    return m_count;
}

BufferCache* TheBufferCache() { return g_cache.load(std::memory_order_acquire); }

void CreateBufferCache() {
    DestroyBufferCache();
    // A failed allocation stores null, which leaves the text buffers on the plain heap.
    g_cache.store(new (std::nothrow) BufferCache, std::memory_order_release);
}

void DestroyBufferCache() { delete g_cache.exchange(nullptr); }

char* TakeTextBuffer(unsigned& size) {
    if (BufferCache* cache = TheBufferCache()) return cache->Take(size);
    return NewBuffer(size);
}

void GiveTextBuffer(char* buffer, unsigned size) {
    if (BufferCache* cache = TheBufferCache()) {
        cache->Give(buffer, size);
        return;
    }
    delete[] buffer;
}
