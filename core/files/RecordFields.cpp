/*
 * Matches list positions to consecutive tags, zeros included: {5, 0, 7} from tag 1 puts 7 under
 * tag 3.
 */
#include "core/files/RecordFields.h"

void SetNumbers(TaggedText& record, int firstTag, std::initializer_list<int> values) {
    int tag = firstTag;
    // A whole number of at most eleven characters always fits a record.
    for (int value : values) (void)record.SetTagNumber(tag++, value);
}

void GetNumbers(const TaggedText& record, int firstTag, std::initializer_list<int*> fields) {
    int tag = firstTag;
    for (int* field : fields) *field = record.GetTagInt(tag++);
}

int WriteNumberRecord(RecordFile& file, int code, std::initializer_list<int> values) {
    TaggedText& record = file.RecordBuffer();
    // The buffer is shared, so tags left from an earlier record would be written too.
    record.Clear();
    SetNumbers(record, 1, values);
    return file.WriteRecord(record, code);
}
