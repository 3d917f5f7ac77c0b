/*
 * Converts a text to the current code page and complements its bytes; both keep the length, and
 * NeedsCodePageTranslation decides first whether a conversion is due at all.
 */
#include "core/text/String.h"
#include "core/SystemServices.h"

#include "kit/base/CodePage.h"

#include <memory>
#include <new>

int NeedsCodePageTranslation(int kind, int codePage) {
    if (kind == OtherPlatformCharacterSet) return kPlatformCharacterSet == ThisPlatformCharacterSet;
    // A text of this platform needs work only when its page differs from the current one.
    if (kind == ThisPlatformCharacterSet)
        return kPlatformCharacterSet == ThisPlatformCharacterSet && codePage != CurrentCodePage();
    return 0;
}

// Returns 0 only for an unknown kind on a non-empty text; every other way out, a failed
// translation included, gives 1.
int String::TranslateCodePage(int kind, int codePage) {
    if (kind == PlainCharacterSet || Length() == 0) return 1;
    if (kind != OtherPlatformCharacterSet && kind != ThisPlatformCharacterSet) return 0;
    if (!NeedsCodePageTranslation(kind, codePage)) return 1;
    const int fromPage = kind == OtherPlatformCharacterSet ? kOtherPlatformCodePage : codePage;
    const unsigned size = Capacity() + 1;
    std::unique_ptr<char[]> out(new (std::nothrow) char[size]);
    // A failed translation (an unknown page, no memory) leaves the text as it was.
    if (!out || !kit::TranslateCodePage(fromPage, CurrentCodePage(), Text(), Length(), out.get(), size))
        return 1;
    Assign(out.get(), Length());
    return 1;
}

// A second call restores the text, since complementing a byte twice gives it back.
void String::InvertBytes() {
    if (Length() == 0) return;
    Detach();
    char* p = MutableChars();
    for (unsigned i = 0; i < Length(); ++i)
        p[i] = static_cast<char>(~static_cast<unsigned char>(p[i]));
}
