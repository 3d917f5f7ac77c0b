// The record group of a field format.
#include "core/FieldFormat.h"

namespace {
// The numbers run from 1 to 7 and are the stored form of the fields. A new tag belongs at the end,
// because one put in between would shift the later ones and files already written would load into
// the wrong fields.
enum Tag { LowerLimitTag = 1, UpperLimitTag, TypeTag, MaxLengthTag, MinLengthTag, DecimalsTag, CapitalsTag };
}

int FieldFormat::Save(RecordFile& file) {
    return SaveGroup(file, Code, [this](RecordFile& f) {
        TaggedText& record = f.RecordBuffer();
        // The buffer comes from the file and can still hold the tags of an earlier record, which
        // would be written again with this one.
        record.Clear();
        (void)record.SetTag(LowerLimitTag, m_lowerLimit);
        (void)record.SetTag(UpperLimitTag, m_upperLimit);
        (void)record.SetTagNumber(TypeTag, m_type);
        (void)record.SetTagNumber(MaxLengthTag, m_maxLength);
        (void)record.SetTagNumber(MinLengthTag, m_minLength);
        (void)record.SetTagNumber(DecimalsTag, m_decimals);
        (void)record.SetTagNumber(CapitalsTag, m_capitals);
        return f.WriteRecord(record, 1);
    });
}

int FieldFormat::Load(RecordFile& file) {
    return LoadGroup(file, Code, [this](RecordFile& f) {
        // A record with another number is passed over without failing the load.
        if (f.Code() != 1) return LoadStep::Next;
        const TaggedText& record = f.Payload();
        record.GetTag(LowerLimitTag, m_lowerLimit);
        record.GetTag(UpperLimitTag, m_upperLimit);
        m_type = record.GetTagInt(TypeTag);
        m_maxLength = record.GetTagInt(MaxLengthTag);
        m_minLength = record.GetTagInt(MinLengthTag);
        m_decimals = record.GetTagInt(DecimalsTag);
        // Reduced to 0 or 1, so a stored 5 loads as 1.
        m_capitals = record.GetTagInt(CapitalsTag) ? 1 : 0;
        return LoadStep::Next;
    });
}
