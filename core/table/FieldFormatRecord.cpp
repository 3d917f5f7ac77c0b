// The record group of a field format.
#include "core/table/FieldFormat.h"

#include "core/files/RecordFields.h"

namespace {
// TypeTag is the first of five consecutive tags, 3 to 7, so the number lists in Save and Load must
// name the same members in the same order; swapping two in one list alone would exchange their
// values on reading.
enum Tag { LowerLimitTag = 1, UpperLimitTag, TypeTag };
}

int FieldFormat::Save(RecordFile& file) {
    return SaveGroup(file, kCode, [this](RecordFile& f) {
        TaggedText& record = f.RecordBuffer();
        record.Clear();
        (void)record.SetTag(LowerLimitTag, m_lowerLimit);
        (void)record.SetTag(UpperLimitTag, m_upperLimit);
        SetNumbers(record, TypeTag, {m_type, m_maxLength, m_minLength, m_decimals, m_capitals});
        return f.WriteRecord(record, 1);
    });
}

int FieldFormat::Load(RecordFile& file) {
    return LoadGroup(file, kCode, [this](RecordFile& f) {
        if (f.Code() != 1) return LoadStep::Next;
        const TaggedText& record = f.Payload();
        record.GetTag(LowerLimitTag, m_lowerLimit);
        record.GetTag(UpperLimitTag, m_upperLimit);
        GetNumbers(record, TypeTag, {&m_type, &m_maxLength, &m_minLength, &m_decimals, &m_capitals});
        // Brings a nonzero number from the file to 1, the form SetCapitals keeps.
        m_capitals = m_capitals ? 1 : 0;
        return LoadStep::Next;
    }, {1});
}
