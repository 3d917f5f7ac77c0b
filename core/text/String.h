#pragma once
// The program's one text type: a reference-counted, copy-on-write text of single-byte characters
// in the internal code page.
//
// Limits: a buffer holds at most 32000 bytes with its terminator, so assignment, concatenation
// and insertion never produce more than 31999 characters. An object may have a maximum length of
// its own (0 means none, read as 32000); assignment, concatenation and insertion cut to it.
// Buffers grow in steps of 64 bytes and small freed buffers are recycled by the buffer cache.
//
// Copies share one buffer until one side changes it: every operation that changes the text first
// calls Detach, which gives the object its own copy when the buffer is shared. The text is always
// zero-terminated at its length.
#include "kit/base/Geometry.h"

#include <atomic>
#include <memory>
#include <string_view>

class TextControl;

// The reference count of a shared buffer record; it changes atomically, since texts are also
// formatted on the print thread.
class RefCounter {
public:
    void Add() { m_count.fetch_add(1, std::memory_order_relaxed); }
    // Returns the new count.
    int Release() { return m_count.fetch_sub(1, std::memory_order_acq_rel) - 1; }
    int Count() const { return m_count.load(std::memory_order_acquire); }

private:
    std::atomic<int> m_count{1};
};

// The shared character buffer of one or more String objects. A table holds one record per line,
// so the record is kept to 16 bytes: a buffer never exceeds the limit of 32000 bytes, and length
// and capacity fit into 15 bits each.
struct StringRep : RefCounter {
    unsigned short length = 0;          // characters without the terminator
    unsigned short capacity : 15 = 0;   // bytes of the buffer with the terminator; 0 without buffer
    unsigned short inlineChars : 1 = 0; // the buffer lies in the record's own block (WithChars)
    char* chars = nullptr;

    StringRep() = default;
    StringRep(const StringRep&) = delete;
    StringRep& operator=(const StringRep&) = delete;
    ~StringRep() { FreeChars(); }

    // Gives the record a new empty buffer of at least size bytes (none for 0). On failure the
    // record has no buffer.
    void Allocate(unsigned size);
    // Moves the text into a buffer of the given capacity; 0 when the capacity exceeds the limit
    // or memory is short (the text then stays as it was). A smaller buffer cuts the text.
    int Resize(unsigned capacity);
    // Hands the buffer back to the cache (or frees it); the text becomes empty.
    void FreeChars();

    // A record whose empty buffer of exactly size bytes lies in the record's own block of
    // memory; null when memory is short. Such a buffer is never handed to the cache: a text
    // that outgrows it moves into a buffer of its own, and the block goes with the record.
    static StringRep* WithChars(unsigned size);
    // Records of both kinds are freed as the one block they were made in.
    static void operator delete(void* block) { ::operator delete(block); }
};
static_assert(sizeof(StringRep) == 16);

class String {
public:
    static constexpr unsigned kLimit = 32000; // bytes of a buffer with its terminator

    String();
    String(unsigned capacity, unsigned maxLength);
    String(const String& other);
    String(const char* text); // NOLINT: texts are written as literals everywhere
    virtual ~String();

    // Grows (or shrinks) the buffer to the capacity, keeping the text; 0 over the limit.
    [[nodiscard]] virtual int Reserve(unsigned capacity);
    // Translates a stored text of the given character-set kind and code page into the current
    // code page; 1 when done or nothing was needed, 0 for an unknown kind.
    virtual int TranslateCodePage(int kind, int codePage);

    const char* Text() const { return m_rep->chars; }
    unsigned Length() const { return m_rep->length; }
    unsigned Capacity() const { return m_rep->capacity; }
    unsigned MaxLength() const { return m_maxLength ? m_maxLength : kLimit; }
    bool isEmpty() const { return m_rep->length == 0; }
    // The text's bytes (an empty view for a text without buffer).
    std::string_view View() const {
        return m_rep->chars ? std::string_view(m_rep->chars, m_rep->length) : std::string_view();
    }

    String& operator=(const String& other);
    String& operator=(const char* text);
    // length bytes of buffer; null or 0 clears.
    void Assign(const char* buffer, unsigned length);
    // Assign for texts kept in great numbers and seldom changed (the cells of a table's lines):
    // the bytes lie with the text's record in one block of memory sized to them.
    void AssignCompact(const char* buffer, unsigned length);
    String& operator+=(const String& other);
    // Copies the text of a kit entry field or static text; length 0 asks the control first.
    void AssignControlText(const TextControl& control, unsigned length);

    // Empties the text: an unshared buffer is kept, a shared one is left to its other owners.
    void Clear();
    // Takes the buffer away from the text, which becomes empty without buffer.
    std::unique_ptr<char[]> FreeBuffer();
    // Cuts the text, or pads it with blanks, to the length (at most the limit).
    void SetLength(unsigned length);

    // Inserts c at index (past the end appends). At the maximum length, or when the buffer
    // cannot grow, the last character drops off. 0 only when there is no buffer.
    int InsertChar(char c, unsigned index);
    // Inserts text at index (past the end appends), cutting the result to the maximum length
    // or to what the buffer can hold. 0 only when there is no buffer.
    int Insert(const String& text, unsigned index);
    // Appends c, growing the buffer by growBy bytes when it is nearly full; 0 when it cannot grow.
    int AppendChar(char c, unsigned growBy);

    // ---- comparison (national order, a total order: equal only for equal bytes) ----
    int Compare(const String& other) const;
    bool operator==(const String& other) const { return Compare(other) == 0; }
    bool operator!=(const String& other) const { return Compare(other) != 0; }
    bool operator<(const String& other) const { return Compare(other) == -1; }
    bool operator>(const String& other) const { return Compare(other) == 1; }
    bool operator<=(const String& other) const { return Compare(other) != 1; }
    bool operator>=(const String& other) const { return Compare(other) != -1; }

    // ---- case ----
    // National capitals in place; 0 for an empty text.
    int ToUpper();
    // Small letters for A to Z only.
    void ToLower();

    // ---- spans and characters ----
    // The span limited to the text: start at most the length, end between start and the length.
    Selection ClipSpan(const Selection& span) const;
    // out receives the characters from start to end inclusive; 0 for an empty text.
    int CopySpanInclusive(String& out, const Selection& span) const;
    // Removes the characters from start up to end exclusive; 0 when that is empty.
    int DeleteSpan(const Selection& span);
    int ReplaceSpan(const Selection& span, const String& with);
    char CharAt(unsigned index) const;
    int SetCharAt(char c, unsigned index);
    void DeleteFirstChar();
    // Copies at most size - 1 characters and a terminating zero; a size of 0 copies nothing.
    void CopyTo(char* buffer, unsigned size) const;
    // Field number index (from 0) of a text whose fields are separated by separator; 0 when the
    // text is empty or has fewer fields.
    int GetField(unsigned index, char separator, String& field) const;
    // Moves the characters from index on into tail; 0 when the text is empty or index is its length.
    int SplitOff(String& tail, unsigned index);

    // ---- search and replace ----
    // Finds pattern at or after position (ignoreCase: in a capitalised copy of the text, the
    // pattern being given in capitals; wholeWord: an occurrence next to an ASCII letter or digit
    // is skipped and the search goes on). On success position is the match and the result 1.
    int Find(const String& pattern, unsigned& position, int ignoreCase, int wholeWord) const;
    int Contains(char c) const;
    int FindChar(char c, unsigned& position) const;
    // Replaces the first exact occurrence of old; 0 when absent or either text is empty.
    int ReplaceText(const String& old, const String& with);
    void ReplaceChar(char from, char to);
    int SubstituteChar(char from, char to);
    int ReplaceFirstChar(char from, char to);
    int RemoveChar(char c);
    // Removes the characters 1 to 31; 1 when something was removed.
    int StripControlChars();

    // ---- trimming and padding ----
    // Removes every c at the end (atEnd not 0) or at the start.
    void Trim(int atEnd, char c);
    // Appends (atEnd not 0) or prepends c up to the length; 0 when already that long.
    int Pad(char c, unsigned length, int atEnd);
    int PadBlanks(unsigned length, int atEnd) { return Pad(' ', length, atEnd); }

    // ---- exchange files ----
    // The conversion points of lines written to and read from exchange files: the identity.
    unsigned ToFileCharset();
    unsigned FromFileCharset();

    // ---- national forms (the settings of NationalSettings) ----
    void DecimalToPoint();
    void PointToDecimal();
    // Inserts the national thousands separator into a stored number and turns its '.' into the
    // national decimal separator.
    void InsertThousands();
    // A stored amount or number shown with a picture such as "#.00 Fr".
    void FormatAmount(const String& picture);
    void FormatNumber(const String& picture);
    // Tenths of a millimetre as a text in centimetres ("2.54 cm") and back.
    void SetCentimetres(const int& tenthsOfMillimetre);
    int ReadCentimetres() const;
    // Typed dates and times to the stored forms "yyyymmdd" and "hhmmssiii"; both return 1.
    int ParseDate();
    int ParseTime();
    // Stored dates and times to their national texts.
    int FormatDate();
    int FormatDate(const String& pattern);
    int FormatTime();
    int FormatTime(const String& pattern);

    // ---- numbers (independent of the C locale) ----
    // The value in fixed-point notation with the decimals, '.' as decimal point, rounded half
    // away from zero on the decimal value.
    void SetNumber(long double value, int decimals);
    void SetNumber(int value, int decimals) { SetNumber(static_cast<long double>(value), decimals); }
    void SetNumber(long value, int decimals) { SetNumber(static_cast<long double>(value), decimals); }
    // The value of the finite decimal number at the start of the text (after blanks); 0 when
    // there is none. The national decimal separator must have been turned into '.' first.
    long double ToReal() const;
    // The integer at the start of the text in base 10, limited to the range of int; 0 for none.
    int ToInt() const;

    // ---- bytes ----
    // Replaces every byte by its bitwise complement; applied twice it restores the text.
    void InvertBytes();

    // Makes the buffer this object's own before a change.
    void Detach();
    void Unshare();

protected:
    // The buffer for in-place edits by derived classes; the caller has detached first.
    char* MutableChars() { return m_rep->chars; }
    void SetRepLength(unsigned length);
    // Shares other's buffer, releasing the own one.
    void ShareWith(const String& other);
    // Copies length bytes into the own, unshared buffer when they fit; 0 when they do not.
    int CopyInPlace(const char* text, unsigned length);

private:
    void Release();
    // Copies length bytes into the own buffer, growing it when possible and otherwise keeping
    // what fits; the object has detached first.
    void StoreBytes(const char* text, unsigned length);

    StringRep* m_rep;
    unsigned m_maxLength = 0;
};

// A new empty text.
String EmptyString();

// The character-set kinds of stored texts and the platform of this program.
enum CharacterSetKind { PlainCharacterSet = 0, OtherPlatformCharacterSet = 1, ThisPlatformCharacterSet = 2 };
constexpr int kPlatformCharacterSet = ThisPlatformCharacterSet;
// The code page of texts written by the program's build for the other platform.
constexpr int kOtherPlatformCodePage = 1004;

// 1 when a stored text of the kind and code page must be translated to the current code page.
int NeedsCodePageTranslation(int kind, int codePage);

// The shared empty text that every default-constructed String shares; set up by BaseServices.
void CreateSharedEmptyString();
void DestroySharedEmptyString();
