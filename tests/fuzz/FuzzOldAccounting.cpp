// Arbitrary bytes as an old accounting file (".AC1"): the header, then the blocks of accounts and
// recordings, every field cut as the conversion cuts it and the dates and amounts read as typed
// input and checked by their formats. Nothing may crash or read out of bounds, and no count in
// the file may make the reader go past its end.
#include "MemoryFile.h"
#include "accounting/base/AccountingTables.h"
#include "accounting/doubleentry/OldAccountingFile.h"
#include "core/files/DiskFile.h"
#include "core/table/FieldFormat.h"

#include <cstddef>
#include <cstdint>

namespace {

void CheckTyped(const OldLineField& field, String value) {
    if (!field.typed) return;
    FieldFormat format(field.columnId == RecordingColumn::Date ? FieldFormat::Date : FieldFormat::Amount);
    format.SetDecimals(2);
    (void)format.NormalizeInput(value);
    (void)format.CheckLimits(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const MemoryFile input(data, size);
    DiskFile file(input.Path());
    if (!file.Open(DiskFile::ReadMode, 0)) return 0;
    OldAccountingFile reader(file);
    OldAccountingHeader header;
    if (!reader.ReadHeader(header)) return 0;
    OldAccountingFile::Wipe(header.password);
    const std::span<const OldLineField> blocks[] = {OldAccountingFile::AccountFields(),
                                                    OldAccountingFile::RecordingFields()};
    String line;
    for (const std::span<const OldLineField> fields : blocks) {
        int count = 0;
        if (reader.ReadBlockStart(count) != OldFixedFile::BlockRead) return 0;
        for (int i = 0; i < count; ++i) {
            if (!reader.ReadLine(line)) return 0;
            for (const OldLineField& field : fields)
                CheckTyped(field, OldAccountingFile::FieldText(line, field));
        }
    }
    return 0;
}
