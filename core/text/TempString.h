#pragma once
// Temporary texts for formatting code. The pool keeps 20 String objects whose buffers stay grown
// between loans; a TempString borrows one for its lifetime, or works on its own embedded String
// when none can be borrowed (pool missing, all lent, or the other thread holding the lock).
#include "core/text/String.h"

#include <mutex>

class TempStringPool {
public:
    static constexpr int kSize = 20;

    TempStringPool() = default;
    TempStringPool(const TempStringPool&) = delete;
    TempStringPool& operator=(const TempStringPool&) = delete;

    // A cleared pool object, or null; never waits for the lock.
    String* Borrow();
    // Returns a borrowed object; waits for the lock, so that no object is lost.
    void GiveBack(String* text);
    int LentCount();

private:
    String m_texts[kSize];
    bool m_inUse[kSize] = {};
    int m_lent = 0;
    std::mutex m_lock;
};

// The pool of the process, null when it does not exist.
TempStringPool* TheTempStringPool();
void CreateTempStringPool();
void DestroyTempStringPool();

class TempString {
public:
    TempString();
    explicit TempString(const String& text);
    TempString(const TempString&) = delete;
    ~TempString();

    TempString& operator=(const String& text);
    TempString& operator=(const TempString& other);

    operator String&() { return *m_active; } // NOLINT: used wherever a String is expected
    String* operator->() { return m_active; }
    String& Get() { return *m_active; }
    // 1 when the text is a borrowed pool object.
    int isBorrowed() const { return m_active != &m_own; }

private:
    String m_own;
    String* m_active;
};
