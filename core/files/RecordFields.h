#pragma once
// Runs of whole-number fields in a record payload. Most stored classes keep their numbers under
// consecutive tags; these helpers write and read such a run in one call, so that every class lays
// its numbers out the same way: a number is written as a whole-number text and a 0 is not written
// at all, so an absent tag reads back as 0.
#include "core/files/RecordFile.h"
#include "core/text/TaggedText.h"

#include <initializer_list>

// Stores the values under firstTag, firstTag + 1, ...
void SetNumbers(TaggedText& record, int firstTag, std::initializer_list<int> values);
// Reads the fields from firstTag, firstTag + 1, ...; an absent tag gives 0.
void GetNumbers(const TaggedText& record, int firstTag, std::initializer_list<int*> fields);
// Writes a record whose payload is the values under the tags 1, 2, ..., built in the file's
// record buffer; 1 when the write succeeded.
[[nodiscard]] int WriteNumberRecord(RecordFile& file, int code, std::initializer_list<int> values);
