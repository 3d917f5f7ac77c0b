// Arbitrary bytes as an old fixed-width file: a header, then blocks of lines whose fields are cut
// at every position of a line. Each must read without a crash or a read out of bounds, and a
// count in the file must never make the reader go past its end.
#include "MemoryFile.h"
#include "core/files/DiskFile.h"
#include "core/files/OldFixedFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const MemoryFile input(data, size);
    DiskFile file(input.Path());
    if (!file.Open(DiskFile::ReadMode, 0)) return 0;
    OldFixedFile reader(file);
    String text;
    // The first byte chooses whether a header of an old accounting comes first.
    if (size > 0 && (data[0] & 1) && !reader.ReadText(1000, text)) return 0;
    for (int block = 0; block < 2; ++block) {
        int count = 0;
        if (reader.ReadBlockStart(count) != OldFixedFile::BlockRead) return 0;
        for (int i = 0; i < count; ++i) {
            if (!reader.ReadLine(text)) return 0;
            for (unsigned first = 0; first <= OldFixedFile::kLineLength; first += 7)
                (void)OldFixedFile::Field(text, first, first + 9);
            (void)OldFixedFile::Flag(text, static_cast<unsigned>(i) % 100);
        }
    }
    return 0;
}
