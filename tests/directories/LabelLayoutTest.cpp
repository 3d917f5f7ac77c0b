// Label layouts: the stored form of group 1119, a round trip, the values that are not stored and
// the field list's limits.
#include "../core/RecordFixture.h"

#include "directories/labels/LabelLayout.h"

#include <gtest/gtest.h>

namespace {

class LabelLayoutTest : public RecordTest {};

// Lengths are kept in tenths of a millimetre and stored in centimetres with two decimals, so 10
// becomes "0.10 cm" and 50 "0.50 cm". Counts are stored as they are.
TEST_F(LabelLayoutTest, DefaultLayoutIsStoredInCentimetresAndWholeNumbers) {
    LabelLayout layout;
    layout.AddField(14);
    ASSERT_EQ(SaveObject(layout), 1);

    std::string main;
    for (int tag = 10; tag <= 13; ++tag)
        main += Tag(tag, "0.00 cm");
    for (int tag = 14; tag <= 17; ++tag)
        main += Tag(tag, "0.10 cm");
    main += Tag(18, "3") + Tag(19, "8");
    for (int tag = 20; tag <= 23; ++tag)
        main += Tag(tag, "0.50 cm");
    main += Tag(24, "1") + Tag(25, "1") + Tag(26, "1");
    // The values go into record 1 and the field codes into record 5, both one level below the
    // group's head.
    EXPECT_EQ(Get("group.rec"), Record(1119, 0) + Record(1, 1, main) + Record(5, 1, Tag(1, "14")) + End());
}

TEST_F(LabelLayoutTest, RoundTripKeepsStoredValuesAndFieldsButNotTheRunValues) {
    LabelLayout saved;
    saved.SetValue(PageLeftMargin, 125);
    saved.SetValue(LabelBottomMargin, 7);
    saved.SetValue(LimitTop, 0);
    saved.SetValue(LabelsAcross, 2);
    saved.SetValue(LabelsDown, 12);
    saved.SetValue(AutomaticCharSize, 0);
    saved.SetValue(CharSize10, 1);
    for (int code : {1, 1000, 2, 1010, 1020, 8})
        saved.AddField(code);
    saved.SetValue(Copies, 4);
    saved.SetValue(FirstLabelDown, 3);
    saved.SetValue(DeviceLabelWidth, 999);

    LabelLayout loaded;
    ASSERT_EQ(RoundTrip(saved, loaded), 1);
    // Sets the three values that aren't stored back to what a new layout has. The comparison then
    // covers everything else at once.
    saved.SetValue(Copies, 1);
    saved.SetValue(FirstLabelDown, 1);
    saved.SetValue(DeviceLabelWidth, 0);
    EXPECT_TRUE(loaded == saved);
    EXPECT_EQ(loaded.FieldCount(), 6);
}

// The second group's head is followed by a record 5 on its own level 1, so that record is a
// neighbour and not part of the group.
TEST_F(LabelLayoutTest, MissingTagsLoadAsZeroAndAnEmptyGroupNeverTakesItsNeighbour) {
    Put("group.rec",
        Record(1119, 1) + Record(1, 2, Tag(18, "4")) + Record(1119, 1) + Record(5, 1, Tag(1, "7")) + End());
    RecordFile file(PathOf("group.rec"));
    ASSERT_EQ(file.Open(DiskFile::ReadMode, 0), 1);
    ASSERT_EQ(file.ReadRecord(), 1);
    LabelLayout first;
    ASSERT_EQ(first.Load(file), 1);
    EXPECT_EQ(first.Value(LabelsAcross), 4);
    EXPECT_EQ(first.Value(LabelsDown), 0);
    // A missing tag gives 0 and not the default of 10. Copies is never read from the file and
    // keeps its 1.
    EXPECT_EQ(first.Value(LabelLeftMargin), 0);
    EXPECT_EQ(first.Value(CentreHorizontally), 0);
    EXPECT_EQ(first.Value(Copies), 1);

    LabelLayout second;
    second.AddField(3);
    // Needs no ReadRecord before it: the first load read on to the record that no longer belonged
    // to it, which is this group's head.
    ASSERT_EQ(second.Load(file), 1);
    EXPECT_EQ(second.FieldCount(), 1) << "the record 5 behind the empty group is not the layout's";
    EXPECT_EQ(file.Code(), 5);
    (void)file.Close();
}

TEST_F(LabelLayoutTest, FieldListCountsToTheFirstZeroAndHoldsAtMost254Codes) {
    LabelLayout layout;
    // Code 0 marks the end of the list, so it can't be a field itself.
    EXPECT_EQ(layout.AddField(0), 0);
    for (int i = 0; i < 254; ++i)
        ASSERT_EQ(layout.AddField(1000 + i % 3 * 10), 1);
    EXPECT_EQ(layout.AddField(1), 0);
    EXPECT_EQ(layout.FieldCount(), 254);
    layout.RemoveLastField();
    EXPECT_EQ(layout.FieldCount(), 253);
    layout.ClearFields();
    // Removing from an empty list does nothing, and the count stays at 0.
    layout.RemoveLastField();
    EXPECT_EQ(layout.FieldCount(), 0);
}

} // namespace
