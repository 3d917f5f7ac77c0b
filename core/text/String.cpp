/*
 * Manages the shared buffers behind String and the operations that assign, cut and extend a text.
 * Copying a String only adds an owner to its StringRep; an edit detaches first, then grows the
 * buffer through Reserve and Resize if needed, moves the bytes and ends in SetRepLength, which
 * writes the terminator. Release gives up one ownership and the last owner deletes the record, so
 * m_rep must be replaced right after it. Capacities count the terminator and lengths do not, which
 * is why the room checks compare with capacity or ask for one byte more.
 */
#include "core/text/String.h"

#include "core/files/BufferCache.h"
#include "kit/base/TextControl.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <new>
#include <optional>

namespace {

std::atomic<String*> g_sharedEmpty{nullptr};

// 64 stays 64 and 65 becomes 128. The limit of 32000 is itself a multiple of 64, so rounding never
// passes it; callers handle size 0 beforehand, as size - 1 would wrap.
constexpr unsigned RoundedCapacity(unsigned size) { return ((size - 1) / 64) * 64 + 64; }

unsigned Min(unsigned a, unsigned b) { return a < b ? a : b; }

} // namespace

// ---- StringRep -------------------------------------------------------------------------

void StringRep::Allocate(unsigned size) {
    // The old pointer is overwritten, not freed, so the record must not own a buffer yet. Capacity
    // stays 0 unless a buffer was obtained.
    length = 0;
    capacity = 0;
    chars = nullptr;
    if (size == 0) return;
    unsigned real = RoundedCapacity(Min(size, String::kLimit));
    chars = TakeTextBuffer(real);
    if (!chars) return;
    capacity = real;
    chars[0] = 0;
}

int StringRep::Resize(unsigned newCapacity) {
    if (newCapacity > String::kLimit) return 0;
    if (newCapacity == 0) {
        FreeChars();
        return 1;
    }
    unsigned real = RoundedCapacity(newCapacity);
    // An inline buffer moves out even when its size already matches, which FreeBuffer relies on.
    if (real == capacity && !inlineChars) return 1;
    char* buffer = TakeTextBuffer(real);
    if (!buffer) return 0;
    const unsigned kept = Min(length, real - 1);
    if (chars) std::memcpy(buffer, chars, kept);
    buffer[kept] = 0;
    // The old buffer goes back only after its text is copied; an inline one is part of the
    // record's block and stays there until the record is deleted.
    if (!inlineChars) GiveTextBuffer(chars, capacity);
    inlineChars = false;
    chars = buffer;
    capacity = real;
    length = kept;
    return 1;
}

void StringRep::FreeChars() {
    if (!inlineChars) GiveTextBuffer(chars, capacity);
    inlineChars = false;
    chars = nullptr;
    capacity = 0;
    length = 0;
}

StringRep* StringRep::WithChars(unsigned size) {
    void* block = ::operator new(sizeof(StringRep) + size, std::nothrow);
    if (!block) return nullptr;
    auto* rep = new (block) StringRep;
    rep->chars = reinterpret_cast<char*>(rep + 1);
    // The exact size is kept without rounding. It must be at least 1 for the terminator and fit
    // into the 15 bits of capacity.
    rep->capacity = size;
    rep->inlineChars = true;
    rep->chars[0] = 0;
    return rep;
}

// ---- construction ----------------------------------------------------------------------

String::String() : m_maxLength(kLimit) {
    String* shared = g_sharedEmpty.load(std::memory_order_acquire);
    if (shared) {
        m_rep = shared->m_rep;
        m_rep->Add();
        return;
    }
    // Before the shared empty text exists, each object gets its own record. The shared text itself
    // is built this way, because its pointer is still null while it is constructed.
    m_rep = new StringRep;
}

String::String(unsigned capacity, unsigned maxLength) : m_rep(new StringRep) {
    m_maxLength = maxLength > kLimit ? kLimit : maxLength;
    m_rep->Allocate(capacity);
}

// The copy stores the effective maximum, so a source without one (0) gives a copy with 32000.
String::String(const String& other) : m_rep(other.m_rep), m_maxLength(other.MaxLength()) { m_rep->Add(); }

String::String(const char* text) : m_rep(new StringRep) {
    if (!text) return;
    const auto length = static_cast<unsigned>(std::min<std::size_t>(std::strlen(text), kLimit - 1));
    m_rep->Allocate(length + 1);
    if (!m_rep->chars) return;
    std::memcpy(m_rep->chars, text, length);
    m_rep->chars[length] = 0;
    m_rep->length = static_cast<unsigned short>(length);
}

String::~String() { Release(); }

void String::Release() {
    if (m_rep->Release() == 0) delete m_rep;
}

String EmptyString() { return String(); }

void CreateSharedEmptyString() {
    if (g_sharedEmpty.load()) return;
    g_sharedEmpty.store(new String(), std::memory_order_release);
}

// Texts still sharing the empty record keep it alive through their own counts.
void DestroySharedEmptyString() { delete g_sharedEmpty.exchange(nullptr); }

// ---- sharing ---------------------------------------------------------------------------

void String::Detach() {
    if (m_rep->Count() > 1) Unshare();
}

void String::Unshare() {
    auto* own = new StringRep;
    if (m_rep->length > 0 || m_rep->capacity > 0) {
        // The copy has room for at least the old capacity. If no buffer can be had, this object
        // becomes empty and the other owners keep the text.
        own->Allocate(m_rep->capacity ? m_rep->capacity : m_rep->length + 1);
        if (own->chars) {
            const unsigned kept = Min(m_rep->length, own->capacity - 1);
            std::memcpy(own->chars, m_rep->chars, kept);
            own->chars[kept] = 0;
            own->length = kept;
        }
    }
    Release();
    m_rep = own;
}

void String::ShareWith(const String& other) {
    // The new owner is counted before the old record is released; in the other order, sharing with
    // itself could delete the record in use.
    other.m_rep->Add();
    Release();
    m_rep = other.m_rep;
}

void String::SetRepLength(unsigned length) {
    m_rep->length = length;
    if (m_rep->chars) m_rep->chars[length] = 0;
}

int String::CopyInPlace(const char* text, unsigned length) {
    // A buffer of 64 bytes takes at most 63 characters.
    if (m_rep->Count() > 1 || length >= m_rep->capacity) return 0;
    std::memmove(m_rep->chars, text, length);
    SetRepLength(length);
    return 1;
}

int String::Reserve(unsigned capacity) {
    if (capacity > kLimit) return 0;
    Detach();
    return m_rep->Resize(capacity);
}

// ---- assignment ------------------------------------------------------------------------

String& String::operator=(const String& other) {
    if (m_rep == other.m_rep) return *this;
    if (m_maxLength != 0 && other.Length() > m_maxLength) {
        // Keep the source intact: take an own copy of its text, cut to the maximum.
        const String source(other);
        Release();
        m_rep = new StringRep;
        StoreBytes(source.Text(), m_maxLength);
        return *this;
    }
    // A sole owner copies into the buffer it already has if the text fits, and shares the source's
    // record only otherwise.
    if (m_rep->Count() == 1) {
        if (other.Length() == 0) {
            Clear();
            return *this;
        }
        if (CopyInPlace(other.Text(), other.Length())) return *this;
    }
    ShareWith(other);
    return *this;
}

String& String::operator=(const char* text) {
    Assign(text, text ? static_cast<unsigned>(std::strlen(text)) : 0);
    return *this;
}

void String::Assign(const char* buffer, unsigned length) {
    if (!buffer || length == 0) {
        Detach();
        Clear();
        return;
    }
    // The bytes may lie inside this text: keep the old buffer alive while the text changes.
    const bool inside = m_rep->chars && buffer >= m_rep->chars && buffer < m_rep->chars + m_rep->capacity;
    std::optional<String> keep;
    // The extra owner also makes Detach move this text to a new buffer, so the plain memcpy in
    // StoreBytes never overlaps its source.
    if (inside) keep.emplace(*this);
    Detach();
    StoreBytes(buffer, Min(length, MaxLength()));
}

void String::AssignCompact(const char* buffer, unsigned length) {
    const unsigned kept = buffer ? Min(length, MaxLength()) : 0;
    // Five characters need one block of 16 + 6 = 22 bytes. An empty text or a failed allocation
    // goes through Assign instead.
    StringRep* rep = kept > 0 && kept < kLimit ? StringRep::WithChars(kept + 1) : nullptr;
    if (!rep) {
        Assign(buffer, length);
        return;
    }
    std::memcpy(rep->chars, buffer, kept); // before the release: the bytes may be this text's
    rep->chars[kept] = 0;
    rep->length = kept;
    Release();
    m_rep = rep;
}

void String::StoreBytes(const char* text, unsigned length) {
    if (length < m_rep->capacity || Reserve(length + 1)) {
        std::memcpy(m_rep->chars, text, length);
        SetRepLength(length);
        return;
    }
    if (m_rep->capacity == 0) return;
    std::memcpy(m_rep->chars, text, m_rep->capacity - 1);
    SetRepLength(m_rep->capacity - 1);
}

String& String::operator+=(const String& other) {
    if (other.Length() == 0) return *this;
    const String source(other); // keeps the text alive when other is this object
    Detach();
    const unsigned oldLength = Length();
    unsigned newLength = Min(oldLength + source.Length(), MaxLength());
    // SetLength does not look at the maximum, so the text may already be longer than it; then
    // nothing is appended and nothing is cut.
    if (newLength < oldLength) return *this;
    if (newLength >= m_rep->capacity && !Reserve(newLength + 1)) {
        if (m_rep->capacity == 0) return *this;
        newLength = Min(newLength, m_rep->capacity - 1);
    }
    std::memcpy(m_rep->chars + oldLength, source.Text(), newLength - oldLength);
    SetRepLength(newLength);
    return *this;
}

void String::AssignControlText(const TextControl& control, unsigned length) {
    if (length == 0) length = control.TextLength();
    if (length == 0) {
        Detach();
        Clear();
        return;
    }
    std::unique_ptr<char[]> scratch(new (std::nothrow) char[length + 2]);
    // Without memory for the scratch buffer the text stays unchanged.
    if (!scratch) return;
    const unsigned got = control.GetText(scratch.get(), length + 1);
    Assign(scratch.get(), Min(got, length));
}

// ---- clearing and length ---------------------------------------------------------------

void String::Clear() {
    if (m_rep->length == 0) return; // already empty: a shared empty record may stay shared
    if (m_rep->Count() > 1) {
        Release();
        m_rep = new StringRep;
        return;
    }
    SetRepLength(0);
}

std::unique_ptr<char[]> String::FreeBuffer() {
    Detach();
    // A buffer in the record's own block cannot leave it: the text moves into one of its own.
    if (m_rep->inlineChars && !m_rep->Resize(m_rep->capacity)) m_rep->FreeChars();
    std::unique_ptr<char[]> buffer(m_rep->chars);
    // The record must forget the buffer, or its destructor would hand it back while the caller
    // owns it.
    m_rep->chars = nullptr;
    m_rep->capacity = 0;
    m_rep->length = 0;
    return buffer;
}

void String::SetLength(unsigned length) {
    if (length > kLimit) length = kLimit;
    // A shared text cut to nothing just leaves its record, which saves copying characters only to
    // drop them.
    if (length == 0 && m_rep->Count() > 1) {
        Release();
        m_rep = new StringRep;
        return;
    }
    Detach();
    const unsigned old = Length();
    if (length <= old) {
        if (m_rep->chars) SetRepLength(length);
        return;
    }
    if (length >= m_rep->capacity && !Reserve(length + 1)) return;
    std::memset(m_rep->chars + old, ' ', length - old);
    SetRepLength(length);
}

// ---- insertion -------------------------------------------------------------------------

int String::InsertChar(char c, unsigned index) {
    Detach();
    const unsigned length = Length();
    if (index > length) index = length;
    // Asking for 5 more bytes is enough, since Resize rounds up to the next step: 64 becomes 69
    // and then 128.
    if (length < MaxLength() && (length + 1 < m_rep->capacity || Reserve(m_rep->capacity + 5))) {
        char* p = m_rep->chars;
        std::memmove(p + index + 1, p + index, length - index);
        p[index] = c;
        SetRepLength(length + 1);
        return 1;
    }
    if (!m_rep->chars) return 0;
    // No room: c still takes its place and the last character drops off.
    if (index < length) {
        char* p = m_rep->chars;
        // With "abc" at a maximum of 3, inserting x at 1 gives "axb".
        std::memmove(p + index + 1, p + index, length - index - 1);
        p[index] = c;
    }
    return 1;
}

int String::Insert(const String& text, unsigned index) {
    if (text.Length() == 0) return 1;
    const String source(text); // keeps the text alive when text is this object
    Detach();
    const unsigned length = Length();
    if (index > length) index = length;
    const unsigned insertLength = source.Length();
    unsigned target = Min(length + insertLength, MaxLength());
    if (target >= m_rep->capacity && !Reserve(target + 1)) {
        if (!m_rep->chars) return 0;
        target = m_rep->capacity - 1;
    }
    // A text already over its maximum can have its target below index; raising it keeps target -
    // index from wrapping around.
    if (target < index) target = index;
    char* p = m_rep->chars;
    const unsigned afterInsert = index + insertLength;
    // The tail moves before the new text overwrites its place. Inserting "XYZ" at 2 into "abcd"
    // with a maximum of 6 moves only "c" and gives "abXYZc".
    if (afterInsert < target) std::memmove(p + afterInsert, p + index, Min(length - index, target - afterInsert));
    std::memcpy(p + index, source.Text(), Min(insertLength, target - index));
    SetRepLength(target);
    return 1;
}

int String::AppendChar(char c, unsigned growBy) {
    Detach();
    const unsigned length = Length();
    if (length + 2 >= m_rep->capacity) {
        // The second test catches a growBy of 0, where Reserve succeeds without adding room. The
        // maximum length is not consulted here.
        if (!Reserve(m_rep->capacity + growBy) || m_rep->capacity < length + 2) return 0;
    }
    m_rep->chars[length] = c;
    SetRepLength(length + 1);
    return 1;
}
