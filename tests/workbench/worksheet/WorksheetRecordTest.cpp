// The stored form of the worksheet base: group 1113 with its base data group 1115.
#include "WorksheetFixture.h"

namespace {

// Saves worksheets and checks both the order of the stored records and what a load makes of them.
// The round trips build a worksheet, save it, read the codes at level 2 and compare the loaded
// object with the first one. Other tests write records by hand to reach foreign or damaged files.
// TableIds and ViewSetNames reduce the owned objects to plain lists, so one comparison covers
// count, order and identity.
std::vector<int> TableIds(const Worksheet& worksheet) {
    std::vector<int> ids;
    for (const auto& window : worksheet.Windows())
        ids.push_back(window->TableId());
    return ids;
}

std::vector<std::string> ViewSetNames(const Worksheet& worksheet) {
    std::vector<std::string> names;
    for (const auto& set : worksheet.ViewSets())
        names.push_back(TextBytes(set->Name()));
    return names;
}

TEST_F(WorksheetTest, WindowsAndViewSetsKeepTheirOrderOverTwoSavesAndLoads) {
    auto worksheet = NewWorksheet();
    worksheet->SetTitle("Books");
    worksheet->SetHeader1("First");
    worksheet->SetHeader2("Second");
    AddWindow(*worksheet, 1, "A");
    // The last argument makes this window transient: it belongs to the worksheet but is not
    // stored, so table 2 is absent after the load.
    AddWindow(*worksheet, 2, "B", 1);
    AddWindow(*worksheet, 3, "C");
    AddViewSet(*worksheet, 11, "X");
    AddViewSet(*worksheet, 12, "Y");
    // The expected order at level 2: the title, password and numbers records, the page layout, the
    // placement, then the windows and after them the view sets. There are two window codes for
    // three windows because the transient one is skipped.
    const std::vector<int> layout = {1,
                                     4,
                                     5,
                                     PageLayout::kCode,
                                     WindowPlacement::kCode,
                                     SheetWindow::kCode,
                                     SheetWindow::kCode,
                                     ViewSet::kCode,
                                     ViewSet::kCode};

    ASSERT_TRUE(SaveWorksheet(*worksheet, "first.rec"));
    EXPECT_EQ(CodesAt(2, "first.rec"), layout);
    auto loaded = LoadWorksheet("first.rec");
    ASSERT_TRUE(loaded);
    // The second save starts from the loaded object, so anything that a load drops or reorders
    // shows up in the second file.
    ASSERT_TRUE(SaveWorksheet(*loaded, "second.rec"));
    EXPECT_EQ(CodesAt(2, "second.rec"), layout);
    auto again = LoadWorksheet("second.rec");
    ASSERT_TRUE(again);

    EXPECT_EQ(TableIds(*again), (std::vector<int>{1, 3}));
    EXPECT_EQ(TextBytes(again->Windows()[0]->Title()), "A");
    EXPECT_EQ(ViewSetNames(*again), (std::vector<std::string>{"X", "Y"}));
    EXPECT_EQ(TextBytes(again->Title()), "Books");
    EXPECT_EQ(TextBytes(again->Header1()), "First");
    EXPECT_EQ(TextBytes(again->Header2()), "Second");
    // The creation date and the sole number must come from the file; a load that made new ones
    // would break the identity of the worksheet.
    EXPECT_EQ(TextBytes(again->CreationDate()), TextBytes(worksheet->CreationDate()));
    EXPECT_EQ(TextBytes(again->SoleNumber()), TextBytes(worksheet->SoleNumber()));
}

TEST_F(WorksheetTest, WithoutPasswordRecordFourIsWrittenEmpty) {
    auto worksheet = NewWorksheet();
    ASSERT_TRUE(SaveWorksheet(*worksheet));
    // The count is needed because the loop alone would pass if record 4 were missing altogether.
    int found = 0;
    for (const StoredRecord& record : Records())
        if (record.code == 4 && record.level == 2) {
            ++found;
            EXPECT_TRUE(record.payload.isEmpty());
        }
    EXPECT_EQ(found, 1);
}

TEST_F(WorksheetTest, TheSelectionsWindowLeavesItsPlacementWithTheWorksheet) {
    auto worksheet = NewWorksheet();
    // The window is transient, so only its position, size and visibility can survive, carried by
    // the worksheet's own placement record.
    SheetWindow* selections = AddWindow(*worksheet, Worksheet::kSelectionsTableId, "Selections", 1);
    selections->ChangePosition(Point(30, 40));
    selections->ChangeSize(Dimension(220, 160));
    // Hidden before the save, so the placement must come back with visibility 0.
    selections->HideSheet();
    ASSERT_TRUE(SaveWorksheet(*worksheet));
    auto loaded = LoadWorksheet();
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->Windows().empty());
    const WindowPlacement& placement = loaded->SelectionsPlacement();
    EXPECT_EQ(placement.X(), 30);
    EXPECT_EQ(placement.Y(), 40);
    EXPECT_EQ(placement.Width(), 220);
    EXPECT_EQ(placement.Height(), 160);
    EXPECT_EQ(placement.isVisible(), 0);
}

TEST_F(WorksheetTest, ResetEmptiesTheWindowsAndTitleAndKeepsTheViewSets) {
    auto worksheet = NewWorksheet();
    worksheet->SetTitle("T");
    worksheet->SetHeader1("H");
    AddWindow(*worksheet, 1, "A");
    AddViewSet(*worksheet, 11, "X");
    // Reset clears the windows, title and headers, but the view sets outlive it.
    worksheet->Reset();
    EXPECT_TRUE(worksheet->Windows().empty());
    EXPECT_EQ(ViewSetNames(*worksheet), (std::vector<std::string>{"X"}));
    EXPECT_TRUE(worksheet->Title().isEmpty());
    EXPECT_TRUE(worksheet->Header1().isEmpty());
}

TEST_F(WorksheetTest, LoadReadsAnotherObjectAsNothing) {
    Put("other.rec", Record(1114, 0) + End());
    auto worksheet = NewWorksheet();
    RecordFile file(PathOf("other.rec"));
    // Load looks at the record already read, so one must be current before the call.
    ASSERT_TRUE(file.Open(DiskFile::ReadMode, 0) && file.ReadRecord());
    // A record of another code is no error: the result is 1 and record 1114 stays current, so a
    // caller can still hand it to another reader.
    EXPECT_EQ(worksheet->Load(file), 1);
    EXPECT_EQ(file.Code(), 1114);
    (void)file.Close();
}

// A damaged base data group: unknown records are skipped; a group cut off by the end of the file
// or a window or view set group that cannot be read whole discard the worksheet.
TEST_F(WorksheetTest, DamagedBaseDataLoadsOnlyWhenEveryGroupIsWhole) {
    // The records every saved base data holds: title, password, numbers, page layout, placement.
    std::string pageLayout = Record(1111, 2);
    // The page layout group is written with its records one level deeper, at level 3, so that the
    // head is whole and each case fails only by what follows it.
    for (const int code : {1, 2, 3, 10, 11, 12})
        pageLayout += Record(code, 3);
    const std::string head = Record(1113, 0) + Record(1115, 1) + Record(1, 2, Tag(1, "T")) + Record(4, 2) +
                             Record(5, 2) + pageLayout + Record(1117, 2) + Record(1, 3);
    // In the first case code 77 is unknown, and the 5 below it sits at level 3, so it must not be
    // taken for the numbers record, which is code 5 at level 2. The other cases have no End(): the
    // file stops in the base data, inside a window group or right after the head of a view set
    // group.
    const struct {
        const char* name;
        std::string bytes;
        bool loads;
    } cases[] = {
        {"unknown records", head + Record(77, 2, "xyz") + Record(5, 3) + End(), true},
        {"cut-off group", head, false},
        {"cut-off window", head + Record(1108, 2) + Record(1, 3), false},
        {"cut-off view set", head + Record(1112, 2), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Put("damaged.rec", c.bytes);
        auto loaded = LoadWorksheet("damaged.rec");
        EXPECT_EQ(loaded != nullptr, c.loads);
        if (loaded) {
            // The title stands before the unknown records, so this shows that skipping them does
            // not lose what was read earlier.
            EXPECT_EQ(TextBytes(loaded->Title()), "T");
        }
    }
}

} // namespace
