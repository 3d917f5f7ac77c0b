#pragma once
// A sheet of adhesive labels and what goes on each label: the page margins, the labels across
// and down, the margins inside a label, the text's centring and character size, the limits of the
// printer's printable area, where printing starts and how many copies are made, and the field
// list from which every label's text is built. Each directory worksheet owns two; the label
// dialogs and the label printer work on copies (the class copies as a value).
//
// The 42 values are signed 32-bit numbers in a fixed order (LabelValue). Lengths the user enters
// are in tenths of a millimetre; the device values are printer units that the label printer
// computes and that are never stored.
//
// Field list: a tagged text whose tags 1, 2, 3 ... hold the field codes as whole numbers; the
// first missing tag or a code 0 ends it, and a tagged text holds at most 254 tags. A code is a
// column id of the labelled table or one of the separators 1000 (a blank inside a non-empty row),
// 1010 (ends a non-empty row) and 1020 (ends the row in any case).
//
// Stored form, group 1119: record 1 with tags 10-17 the eight margins and 20-23 the four limits
// as centimetre texts ("0.10 cm"), 18 and 19 labels across and down, 24-28 the five flags as
// whole numbers; then record 5, the field list itself. First label down, first label across and
// copies are not stored and keep their values when a group is loaded.
#include "core/files/PersistentObject.h"
#include "core/text/TaggedText.h"

#include <array>
#include <vector>

class LabelPrinter;
class LineList;
class SheetCells;

enum LabelValue {
    CentreHorizontally,
    CentreVertically,
    AutomaticCharSize,
    CharSize12,
    CharSize10,
    DevicePageWidth,
    DevicePageHeight,
    DevicePageRight,
    DevicePageLeft,
    DevicePageTop,
    DevicePageBottom,
    DeviceLabelRight,
    DeviceLabelLeft,
    DeviceLabelTop,
    DeviceLabelBottom,
    DeviceLimitRight,
    DeviceLimitLeft,
    DeviceLimitTop,
    DeviceLimitBottom,
    DeviceLabelHeight,
    DeviceLabelWidth,
    DeviceTextHeight,
    DeviceTextWidth,
    LabelsAcross,
    LabelsDown,
    FirstLabelDown,
    FirstLabelAcross,
    Copies,
    PageRightMargin,
    PageLeftMargin,
    PageTopMargin,
    PageBottomMargin,
    LabelRightMargin,
    LabelLeftMargin,
    LabelTopMargin,
    LabelBottomMargin,
    LabelHeight,
    LabelWidth,
    LimitRight,
    LimitLeft,
    LimitTop,
    LimitBottom,
    LabelValueCount
};

class LabelLayout : public PersistentObject {
public:
    static constexpr int kCode = 1119;
    static constexpr int kSpaceCode = 1000;
    static constexpr int kReturnCode = 1010;
    static constexpr int kReturnAlwaysCode = 1020;
    static constexpr int kMaxFields = TaggedText::kLastTag;

    // The defaults: centred both ways, automatic character size, 3 across and 8 down, first label
    // at (1, 1), one copy, page margins 0, label margins 10, limits 50; an empty field list.
    LabelLayout();
    LabelLayout(const LabelLayout&) = default;
    // The layout a printer prints with, its computed device values included.
    explicit LabelLayout(const LabelPrinter& printer);
    LabelLayout& operator=(const LabelLayout&) = default;
    ~LabelLayout() override = default;

    int RecordCode() const override { return kCode; }
    [[nodiscard]] int Save(RecordFile& file) override;
    // With the group's header current; another header gives 1 and reads nothing.
    [[nodiscard]] int Load(RecordFile& file) override;

    int Value(LabelValue which) const { return m_values[which]; }
    void SetValue(LabelValue which, int value) { m_values[which] = value; }

    const TaggedText& Fields() const { return m_fields; }
    // The code after the last counted one; 0 when the list is full or the code is 0.
    int AddField(int code);
    void RemoveLastField();
    void ClearFields() { m_fields.Clear(); }
    // Takes the other layout's field list, keeping every value.
    void TakeFields(const LabelLayout& other) { m_fields = other.m_fields; }
    // Consecutive non-zero codes from tag 1.
    int FieldCount() const;

    // The codes of the field list in order, at most MaxFields.
    std::vector<int> FieldCodes() const;

    // Appends one label text per line of the window's table whose listed fields are not all
    // empty (LabelTexts.cpp); nothing without a window.
    void BuildLabels(SheetCells* table, LineList& labels) const;
    // Fills the device values for the printer's canvas and resolution (LabelGeometry).
    void ComputeGeometry(LabelPrinter& printer);

    bool operator==(const LabelLayout& other) const;

private:
    void TakeMainRecord(const TaggedText& record);

    std::array<int, LabelValueCount> m_values{};
    TaggedText m_fields;
};
