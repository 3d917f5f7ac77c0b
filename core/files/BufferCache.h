#pragma once
// The process-wide cache of small freed character buffers: up to 20 buffers of at most 512 bytes
// wait here to be reused by the next text that needs a buffer.
//
// The cache is used from the GUI thread and the print thread. Neither operation ever waits: when
// the other thread holds the lock, the cache is simply bypassed (a new buffer is allocated, or a
// freed one released).
#include <mutex>

class BufferCache {
public:
    static constexpr int kSlots = 20;
    static constexpr unsigned kMaxCachedSize = 512;

    BufferCache() = default;
    BufferCache(const BufferCache&) = delete;
    BufferCache& operator=(const BufferCache&) = delete;
    ~BufferCache() { FreeAll(); }

    // A buffer of at least size bytes: the first cached one that is large enough (size then
    // becomes its real size), else a new one; null when memory is short.
    char* Take(unsigned& size);
    // Keeps a small buffer for reuse, or frees it. A null buffer is ignored.
    void Give(char* buffer, unsigned size);
    void FreeAll();
    int Count();

private:
    struct Slot {
        char* buffer = nullptr;
        unsigned size = 0;
    };
    Slot m_slots[kSlots];
    int m_count = 0;
    std::mutex m_lock;
};

// The cache of the process, null when it does not exist.
BufferCache* TheBufferCache();
// Creates the cache (destroying an existing one first) and destroys it with its buffers.
void CreateBufferCache();
void DestroyBufferCache();

// The two allocation points of text buffers, with or without the cache.
char* TakeTextBuffer(unsigned& size);
void GiveTextBuffer(char* buffer, unsigned size);
