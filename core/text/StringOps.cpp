// Reading, searching and editing operations of String. Every editing operation detaches first
// and leaves the text zero-terminated at its length.
#include "core/text/String.h"

#include "kit/base/NationalCollation.h"

#include <cstring>
#include <string>
#include <string_view>

namespace {

bool isAsciiAlnum(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// Rebuilds the text from a filtered copy of its bytes; 1 when something changed.
template <class Keep> int KeepOnly(String& s, Keep keep) {
    // The view points into s, so the kept bytes are gathered in a separate string before Assign
    // overwrites the text.
    const std::string_view v = s.View();
    std::string kept;
    kept.reserve(v.size());
    for (char c : v)
        if (keep(c)) kept += c;
    // Equal sizes mean that no byte was dropped, so s is not touched at all.
    if (kept.size() == v.size()) return 0;
    s.Assign(kept.data(), static_cast<unsigned>(kept.size()));
    return 1;
}

} // namespace

// ---- comparison and case ---------------------------------------------------------------

int String::Compare(const String& other) const { return kit::CompareNational(View(), other.View()); }

int String::ToUpper() {
    if (Length() == 0) return 0;
    Detach();
    kit::UpperNational(MutableChars(), Length());
    return 1;
}

// Shifts ASCII A to Z only; national letters, which ToUpper leaves to the collation library, stay
// as they are.
void String::ToLower() {
    if (Length() == 0) return;
    Detach();
    char* p = MutableChars();
    for (unsigned i = 0; i < Length(); ++i)
        if (p[i] >= 'A' && p[i] <= 'Z') p[i] = static_cast<char>(p[i] + 32);
}

// ---- spans and characters --------------------------------------------------------------

Selection String::ClipSpan(const Selection& span) const {
    // Both ends land within 0 to length, with start never above end: at length 5, {3, 99} becomes
    // {3, 5} and {7, 2} becomes {5, 5}.
    const int length = static_cast<int>(Length());
    int start = span.start < 0 ? 0 : (span.start > length ? length : span.start);
    int end = span.end < start ? start : (span.end > length ? length : span.end);
    return {start, end};
}

// Here span.end names the last character copied, whereas DeleteSpan stops before it: {1, 3} in
// "abcdef" copies "bcd" but would delete "bc". A span that starts at the length gives an empty out
// and still returns 1.
int String::CopySpanInclusive(String& out, const Selection& span) const {
    out.Clear();
    if (Length() == 0) return 0;
    const Selection s = ClipSpan(span);
    const int last = s.end < static_cast<int>(Length()) ? s.end : static_cast<int>(Length()) - 1;
    if (last >= s.start) out.Assign(Text() + s.start, static_cast<unsigned>(last - s.start + 1));
    return 1;
}

int String::DeleteSpan(const Selection& span) {
    const Selection s = ClipSpan(span);
    if (s.start == s.end) return 0;
    Detach();
    // Fetched after Detach, which may have moved the text to a buffer of its own.
    char* p = MutableChars();
    std::memmove(p + s.start, p + s.end, Length() - static_cast<unsigned>(s.end));
    SetRepLength(Length() - static_cast<unsigned>(s.end - s.start));
    return 1;
}

int String::ReplaceSpan(const Selection& span, const String& with) {
    const String keep(with); // with may be this text
    // Clipped while the length still fits the span. The start stays a valid place to insert,
    // because the deletion removes nothing before it.
    const Selection s = ClipSpan(span);
    DeleteSpan(s);
    return Insert(keep, static_cast<unsigned>(s.start));
}

char String::CharAt(unsigned index) const { return index < Length() ? Text()[index] : 0; }

int String::SetCharAt(char c, unsigned index) {
    if (index >= Length()) return 0;
    Detach();
    MutableChars()[index] = c;
    return 1;
}

void String::DeleteFirstChar() { DeleteSpan(Selection(0, 1)); }

// Cuts the text to size - 1 bytes to leave room for the zero: with size 4, "abcdef" arrives as
// "abc". The test for size 0 also keeps size - 1 from wrapping around.
void String::CopyTo(char* buffer, unsigned size) const {
    if (!buffer || size == 0) return;
    const unsigned n = Length() < size - 1 ? Length() : size - 1;
    if (n) std::memcpy(buffer, Text(), n);
    buffer[n] = 0;
}

// Fields count from 0, and an empty field is still a field: in "a;b;" index 2 gives an empty text
// and 1, while index 3 runs out of separators and gives 0.
int String::GetField(unsigned index, char separator, String& field) const {
    field.Clear();
    const std::string_view v = View();
    if (v.empty()) return 0;
    std::size_t start = 0;
    for (unsigned k = 0; k < index; ++k) {
        const std::size_t next = v.find(separator, start);
        if (next == std::string_view::npos) return 0;
        start = next + 1;
    }
    const std::size_t end = v.find(separator, start);
    const std::size_t stop = end == std::string_view::npos ? v.size() : end;
    field.Assign(v.data() + start, static_cast<unsigned>(stop - start));
    return 1;
}

// Moves everything from index on into tail. An index at or past the end returns 0 and leaves both
// texts alone.
int String::SplitOff(String& tail, unsigned index) {
    if (Length() == 0 || index >= Length()) return 0;
    if (index == 0) {
        tail = *this;
        Clear();
        return 1;
    }
    // The tail has to be taken before SetLength cuts it off.
    tail.Assign(Text() + index, Length() - index);
    SetLength(index);
    return 1;
}

// ---- search and replace ----------------------------------------------------------------

int String::Find(const String& pattern, unsigned& position, int ignoreCase, int wholeWord) const {
    // The search starts at position and reports its result there; on a return of 0 position keeps
    // its value.
    if (Length() == 0 || pattern.Length() == 0 || position >= Length()) return 0;
    // Only the searched text is raised, so with ignoreCase the pattern has to arrive in upper
    // case. The copy is declared out here because the view below points into it.
    String upper;
    if (ignoreCase) {
        upper = *this;
        upper.ToUpper();
    }
    const std::string_view text = ignoreCase ? upper.View() : View();
    const std::string_view wanted = pattern.View();
    for (std::size_t at = text.find(wanted, position); at != std::string_view::npos; at = text.find(wanted, at + 1)) {
        const std::size_t after = at + wanted.size();
        const bool joined = (at > 0 && isAsciiAlnum(text[at - 1])) || (after < text.size() && isAsciiAlnum(text[after]));
        // An ASCII letter or digit on either side rejects the place: "art" in "cart art" is
        // refused at 1 and found at 5.
        if (wholeWord && joined) continue;
        position = static_cast<unsigned>(at);
        return 1;
    }
    return 0;
}

int String::Contains(char c) const { return View().find(c) != std::string_view::npos; }

int String::FindChar(char c, unsigned& position) const {
    if (position >= Length()) return 0;
    const std::size_t at = View().find(c, position);
    if (at == std::string_view::npos) return 0;
    position = static_cast<unsigned>(at);
    return 1;
}

// Replaces the first occurrence only, with case counting. An empty replacement is refused with 0,
// so this cannot serve to delete text.
int String::ReplaceText(const String& old, const String& with) {
    if (Length() == 0 || old.Length() == 0 || with.Length() == 0) return 0;
    const std::size_t at = View().find(old.View());
    if (at == std::string_view::npos) return 0;
    ReplaceSpan(Selection(static_cast<int>(at), static_cast<int>(at + old.Length())), with);
    return 1;
}

void String::ReplaceChar(char from, char to) {
    // Without this test a shared text would be detached although nothing changes.
    if (!Contains(from)) return;
    Detach();
    char* p = MutableChars();
    for (unsigned i = 0; i < Length(); ++i)
        if (p[i] == from) p[i] = to;
}

// Returns 1 for a non-empty text even when from does not occur; ReplaceFirstChar, by contrast,
// returns 0 then.
int String::SubstituteChar(char from, char to) {
    if (Length() == 0) return 0;
    ReplaceChar(from, to);
    return 1;
}

int String::ReplaceFirstChar(char from, char to) {
    unsigned at = 0;
    if (!FindChar(from, at)) return 0;
    return SetCharAt(to, at);
}

int String::RemoveChar(char c) {
    return KeepOnly(*this, [c](char x) { return x != c; });
}

int String::StripControlChars() {
    // The casts matter where char is signed: bytes from 0x80 up would compare as negative and be
    // dropped. Zero bytes are kept on purpose of the first test.
    return KeepOnly(*this, [](char x) { return static_cast<unsigned char>(x) == 0 || static_cast<unsigned char>(x) > 31; });
}

// ---- trimming and padding --------------------------------------------------------------

void String::Trim(int atEnd, char c) {
    const std::string_view v = View();
    // One call trims a single side, so trimming both takes two calls.
    if (atEnd) {
        std::size_t n = v.size();
        while (n > 0 && v[n - 1] == c) --n;
        if (n != v.size()) SetLength(static_cast<unsigned>(n));
        return;
    }
    std::size_t first = 0;
    while (first < v.size() && v[first] == c) ++first;
    if (first) DeleteSpan(Selection(0, static_cast<int>(first)));
}

// Returns 0 when the text is long enough already and 1 otherwise, even if the padding had to stop
// short of length.
int String::Pad(char c, unsigned length, int atEnd) {
    if (Length() >= length) return 0;
    while (Length() < length) {
        // At the maximum an insertion would push a character out instead of growing.
        if (!atEnd && Length() >= MaxLength()) break;
        const unsigned before = Length();
        if (atEnd)
            AppendChar(c, 10);
        else
            InsertChar(c, 0);
        // A call that added nothing would add nothing next time either, and the loop would not
        // end.
        if (Length() == before) break;
    }
    return 1;
}

// Changes no byte, like FromFileCharset: the text is detached and its length returned.
unsigned String::ToFileCharset() {
    Detach();
    return Length();
}

unsigned String::FromFileCharset() {
    Detach();
    return Length();
}
