// Arbitrary bytes as an exchange file of each of the four formats: every line and field must read
// without a crash, an endless loop or a read out of bounds.
#include "MemoryFile.h"
#include "core/files/ExchangeFile.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const MemoryFile input(data, size);
    for (int format = 1; format <= ExchangeFile::FormatCount(); ++format) {
        auto file = ExchangeFile::Create(input.Path(), format);
        for (int i = 0; i < 4; ++i) {
            ExchangeField field;
            field.name = String(std::to_string(i).c_str());
            field.width = 3 + i * 5;
            field.nonText = i % 2;
            file->AddField(field);
        }
        if (!file->OpenForReading()) continue;
        String text;
        for (int lines = 0; lines < 10000 && file->ReadLine(); ++lines)
            for (int n = -1; n <= 5; ++n) file->ReadField(n, text);
    }
    return 0;
}
