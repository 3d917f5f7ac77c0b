// Arbitrary bytes taken as the payload of a record or the cells of a line: every tag lookup,
// change, renumbering and translation must keep the framing intact and never read out of bounds.
#include "core/text/TaggedText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 40000) return 0;
    TaggedText text;
    static_cast<String&>(text).Assign(reinterpret_cast<const char*>(data), static_cast<unsigned>(size));
    String content;
    for (int tag = 0; tag <= 256; tag += 17) text.GetTag(tag, content);
    const int tag = size ? data[0] : 1;
    (void)text.SetTag(tag, String("value"));
    (void)text.RenumberTag(tag, 200);
    (void)text.TranslateCodePage(ThisPlatformCharacterSet, 850);
    text.ForEachSegment([&](int, const char* p, unsigned n) {
        for (unsigned i = 0; i < n; ++i)
            if (p[i] == 0x01) std::abort();
    });
    text.RemoveTag(200);
    return 0;
}
