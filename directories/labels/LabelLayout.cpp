/*
 * Keeps a label layout's numbers and field list and turns them into records and back. Save and
 * Load mirror each other: both walk runs of neighbouring LabelValue entries in step with runs of
 * neighbouring tags, so the order of that enum is part of the stored form. The field list must
 * have no gaps, which AddField and RemoveLastField ensure by working at its end alone.
 */
#include "directories/labels/LabelLayout.h"

namespace {

constexpr int kMainRecord = 1;
constexpr int kFieldsRecord = 5;
// Record 1: the margins (tags 10-17) and the limits (20-23) in centimetres, the counts (18, 19)
// and the flags (24-28) as whole numbers.
constexpr int kFirstMarginTag = 10;
constexpr int kAcrossTag = 18;
constexpr int kDownTag = 19;
constexpr int kFirstLimitTag = 20;
constexpr int kFirstFlagTag = 24;
constexpr int kMarginCount = 8;
constexpr int kLimitCount = 4;
constexpr int kFlagCount = 5;

} // namespace

// The array starts zeroed, so whatever is not set here, such as the page margins and the device
// values, is 0. Lengths are tenths of a millimetre: 10 is 1 mm and 50 is 5 mm.
LabelLayout::LabelLayout() {
    m_values[CentreHorizontally] = 1;
    m_values[CentreVertically] = 1;
    m_values[AutomaticCharSize] = 1;
    m_values[LabelsAcross] = 3;
    m_values[LabelsDown] = 8;
    m_values[FirstLabelDown] = 1;
    m_values[FirstLabelAcross] = 1;
    m_values[Copies] = 1;
    for (int i = LabelRightMargin; i <= LabelBottomMargin; ++i)
        m_values[i] = 10;
    for (int i = LimitRight; i <= LimitBottom; ++i)
        m_values[i] = 50;
}

// Counts up to the first gap: with codes at tags 1, 2 and 4 the result is 2, and tag 4 is not
// reached.
int LabelLayout::FieldCount() const {
    int count = 0;
    while (count < kMaxFields && m_fields.GetTagInt(count + 1) != 0)
        ++count;
    return count;
}

std::vector<int> LabelLayout::FieldCodes() const {
    std::vector<int> codes;
    for (int tag = 1; tag <= kMaxFields; ++tag) {
        const int code = m_fields.GetTagInt(tag);
        if (code == 0) break;
        codes.push_back(code);
    }
    return codes;
}

int LabelLayout::AddField(int code) {
    const int count = FieldCount();
    if (code == 0 || count >= kMaxFields) return 0;
    return m_fields.SetTagNumber(count + 1, code) == 0 ? 1 : 0;
}

void LabelLayout::RemoveLastField() {
    const int count = FieldCount();
    if (count > 0) m_fields.RemoveTag(count);
}

bool LabelLayout::operator==(const LabelLayout& other) const {
    return m_values == other.m_values && m_fields.View() == other.m_fields.View();
}

int LabelLayout::Save(RecordFile& file) {
    return SaveGroup(file, kCode, [this](RecordFile& f) {
        TaggedText& record = f.RecordBuffer();
        // The buffer belongs to the file and may still hold an earlier record's tags, which would
        // be saved along with these.
        record.Clear();
        String text;
        for (int i = 0; i < kMarginCount; ++i) {
            text.SetCentimetres(m_values[PageRightMargin + i]);
            (void)record.SetTag(kFirstMarginTag + i, text);
        }
        (void)record.SetTagNumber(kAcrossTag, m_values[LabelsAcross]);
        (void)record.SetTagNumber(kDownTag, m_values[LabelsDown]);
        // The limits need a loop of their own because LabelHeight and LabelWidth stand between
        // them and the margins in the enum and are not stored.
        for (int i = 0; i < kLimitCount; ++i) {
            text.SetCentimetres(m_values[LimitRight + i]);
            (void)record.SetTag(kFirstLimitTag + i, text);
        }
        for (int i = 0; i < kFlagCount; ++i)
            (void)record.SetTagNumber(kFirstFlagTag + i, m_values[CentreHorizontally + i]);
        if (!f.WriteRecord(record, kMainRecord)) return 0;
        return f.WriteRecord(m_fields, kFieldsRecord);
    });
}

void LabelLayout::TakeMainRecord(const TaggedText& record) {
    String text;
    for (int i = 0; i < kMarginCount; ++i) {
        record.GetTag(kFirstMarginTag + i, text);
        m_values[PageRightMargin + i] = text.ReadCentimetres();
    }
    m_values[LabelsAcross] = record.GetTagInt(kAcrossTag);
    m_values[LabelsDown] = record.GetTagInt(kDownTag);
    for (int i = 0; i < kLimitCount; ++i) {
        record.GetTag(kFirstLimitTag + i, text);
        m_values[LimitRight + i] = text.ReadCentimetres();
    }
    for (int i = 0; i < kFlagCount; ++i)
        m_values[CentreHorizontally + i] = record.GetTagInt(kFirstFlagTag + i);
}

int LabelLayout::Load(RecordFile& file) {
    return LoadGroup(file, kCode, [this](RecordFile& f) {
        // A record with another code changes nothing, and a group without record 5 leaves the
        // present field list as it was.
        if (f.Code() == kMainRecord) TakeMainRecord(f.Payload());
        if (f.Code() == kFieldsRecord) m_fields = f.Payload();
        return LoadStep::Next;
    });
}
