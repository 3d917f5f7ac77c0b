/*
 * Reduces the outcomes of reading a block's start to go on or stop; the message names no window
 * and no cell, as it concerns the whole worksheet.
 */
#include "accounting/base/OldBlockStart.h"

#include "core/files/OldFixedFile.h"
#include "resources/strings/StringIds.h"
#include "worksheet/Worksheet.h"

int StartOldBlock(Worksheet& worksheet, OldFixedFile& reader, int& count) {
    switch (reader.ReadBlockStart(count)) {
    case OldFixedFile::WrongMark:
        worksheet.AddMessage(nullptr, kStrIncompatibleWorksheet, CellPos(-1, -1));
        return 0;
    case OldFixedFile::ShortRead:
        return 0;
    case OldFixedFile::BlockRead:
        break;
    }
    return 1;
}
