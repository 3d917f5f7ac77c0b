#pragma once
// The worksheet's object group as every accounting and report chart writes and reads it: the
// header 1113, then one level deeper the base data group 1115 and the application's own records.
//
// Reading: with another record than the worksheet's header current, nothing is read and the
// result is 1. Otherwise every record one level below the header is examined: 1115 goes to the
// base data (Worksheet::LoadData), any other to take(file), which takes it or skips it; deeper
// records and unknown codes are skipped. A failed read gives 0.
#include "core/files/PersistentObject.h"
#include "worksheet/Worksheet.h"

// Writes the group with records(file) after the base data; 1 when every write succeeded.
template <class Records> [[nodiscard]] int SaveWorksheetGroup(Worksheet& worksheet, RecordFile& file, Records records) {
    return SaveGroup(file, worksheet.RecordCode(), [&worksheet, &records](RecordFile& f) -> int {
        return worksheet.SaveData(f) && records(f) ? 1 : 0;
    });
}

template <class Take> [[nodiscard]] int LoadWorksheetGroup(Worksheet& worksheet, RecordFile& file, Take take) {
    return LoadGroup(file, worksheet.RecordCode(), [&worksheet, &take](RecordFile& f) -> LoadStep {
        if (f.Code() == Worksheet::BaseDataRecordCode()) return worksheet.LoadData(f) ? LoadStep::Stay : LoadStep::Fail;
        return take(f);
    });
}
