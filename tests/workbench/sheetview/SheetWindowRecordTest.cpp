// Group 1108 of a grid window: the bytes of its record 1, the order of its records, a round trip,
// an empty table, a foreign header and a damaged group.
#include "../../core/RecordFixture.h"

#include "core/table/ColumnSetList.h"
#include "core/table/TableData.h"
#include "kit/gui/TestSeams.h"
#include "sheetview/CopyBlock.h"
#include "sheetview/SheetWindow.h"
#include "shell/MainWindow.h"
#include "tests/workbench/support/TestWorksheet.h"

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Saves grid windows into a record file and checks the outcome in one of three ways: as raw bytes,
// as the list of record codes and levels, or by loading the file into a second window. Windows are
// made on a worksheet that itself hangs on a main window, both built afresh for each test, so a
// test's own windows must be gone before TearDown runs. Groups that cannot come from a proper save
// are written to the file by hand, byte string by byte string.
class GridRecordTest : public RecordTest {
protected:
    // The base runs first because m_dir is used right after it. The configuration directory and
    // the modal handler have to be in place before the main window is constructed, so that its
    // construction already runs under the test's settings and any modal request meets a handler
    // that returns at once.
    void SetUp() override {
        RecordTest::SetUp();
        setenv("XDG_CONFIG_HOME", m_dir.c_str(), 1);
        kit::test::SetModalHandler([](kit::test::ModalRequest&) {});
        m_frame = std::make_unique<MainWindow>();
        m_worksheet = std::make_unique<TestWorksheet>(m_frame.get());
    }
    // Takes things down in reverse: the worksheet was given a plain pointer to the frame and so
    // goes first, and the modal handler stays until both are gone.
    void TearDown() override {
        m_worksheet.reset();
        m_frame.reset();
        kit::test::SetModalHandler(nullptr);
        RecordTest::TearDown();
    }
    std::unique_ptr<SheetWindow> NewWindow() {
        return std::make_unique<SheetWindow>(m_worksheet.get(), nullptr);
    }
    // A window of table 100 with one text column and two lines.
    std::unique_ptr<SheetWindow> FilledWindow() {
        auto window = NewWindow();
        window->SetTableId(100);
        window->SetTitle("Accounts");
        ColumnList set(String("View"));
        set.SetId(1);
        set.InsertColumn(Column("NAME", 1, FieldFormat(), 300), -1);
        ColumnSetList sets;
        sets.Put(set);
        sets.Select(1);
        window->GetTableData()->SetColumnSets(sets);
        window->GetTableData()->AppendLine();
        window->GetTableData()->AppendLine();
        // The store comes last because it needs the column set and the lines to be in the table. A
        // failed store is reported but does not stop the test, so the caller still gets a window.
        EXPECT_TRUE(window->SetCell(1, 1, "Cash", 0));
        return window;
    }
    struct Stored {
        int code;
        int level;
    };
    // Walks the file from the start and keeps only code and level, not the contents. A file that
    // cannot be opened gives an empty list.
    std::vector<Stored> Records(const std::string& name = "group.rec") {
        std::vector<Stored> records;
        RecordFile file(PathOf(name));
        if (!file.Open(DiskFile::ReadMode, 0)) return records;
        while (file.ReadRecord())
            records.push_back({file.Code(), file.Level()});
        (void)file.Close();
        return records;
    }

    // Declared before the worksheet, so that default destruction would also remove the worksheet
    // first.
    std::unique_ptr<MainWindow> m_frame;
    std::unique_ptr<TestWorksheet> m_worksheet;
};

TEST_F(GridRecordTest, RecordOneLeavesOutZeroFlags) {
    // The first save leaves record 1 with tags 1 and 2 only; once both flags are 1, tags 3 and 4
    // follow, each holding "1". Only the start of the file is compared, so the records after
    // record 1 do not matter here. Both flags change together, so the test does not tell which tag
    // belongs to which flag.
    auto window = FilledWindow();
    window->SetAutoCalculate(0);
    ASSERT_TRUE(SaveObject(*window));
    const std::string bytes = Get("group.rec");
    const std::string header = Record(1108, 0) + Record(1, 1, Tag(1, "100") + Tag(2, "Accounts"));
    EXPECT_EQ(bytes.substr(0, header.size()), header);
    window->SetAutoCalculate(1);
    window->SetShowsInfoPanel(1);
    ASSERT_TRUE(SaveObject(*window));
    const std::string both =
        Record(1108, 0) + Record(1, 1, Tag(1, "100") + Tag(2, "Accounts") + Tag(3, "1") + Tag(4, "1"));
    EXPECT_EQ(Get("group.rec").substr(0, both.size()), both);
}

TEST_F(GridRecordTest, TheGroupHoldsRecordOneThePlacementRecordTwoAndTheTable) {
    auto window = FilledWindow();
    ASSERT_TRUE(SaveObject(*window));
    std::vector<int> inner;
    // Level 0 holds the group header, checked separately below, and records inside nested groups
    // such as the table lie deeper; keeping level 1 leaves the direct members in file order.
    for (const Stored& r : Records())
        if (r.level == 1) inner.push_back(r.code);
    EXPECT_EQ(inner, (std::vector<int>{1, 1117, 2, 1107}));
    EXPECT_EQ(Records().front().code, 1108);
}

TEST_F(GridRecordTest, ARoundTripKeepsTheWindowAndItsCells) {
    auto saved = FilledWindow();
    // The two flags get different values, so a mix-up between them on loading would show.
    saved->SetShowsInfoPanel(1);
    saved->SetAutoCalculate(0);
    // The placement stored is where the window stands, not what the placement held before.
    saved->Placement().SetPosition(1, 1);
    saved->ChangePosition(Point(20, 30));
    saved->ChangeSize(Dimension(300, 200));
    auto loaded = NewWindow();
    ASSERT_TRUE(RoundTrip(*saved, *loaded));
    EXPECT_EQ(loaded->TableId(), 100);
    EXPECT_EQ(std::string(loaded->Title().Text()), "Accounts");
    EXPECT_EQ(loaded->ShowsInfoPanel(), 1);
    // A zero flag is not written at all, so loading has to take the missing tag as 0.
    EXPECT_EQ(loaded->isAutoCalculate(), 0);
    EXPECT_EQ(loaded->Placement().X(), 20);
    EXPECT_EQ(loaded->Placement().Y(), 30);
    EXPECT_EQ(loaded->Placement().Width(), 300);
    EXPECT_EQ(loaded->Placement().Height(), 200);
    EXPECT_EQ(loaded->LineCount(), 2);
    String cell;
    EXPECT_TRUE(loaded->GetCell(1, 1, cell));
    EXPECT_EQ(std::string(cell.Text()), "Cash");
}

TEST_F(GridRecordTest, AnEmptyTableIsLoadedWithOneLine) {
    auto saved = NewWindow();
    saved->GetTableData()->SetProtected(1);
    auto loaded = NewWindow();
    ASSERT_TRUE(RoundTrip(*saved, *loaded));
    // The saved table has no lines, so this one line is added by loading.
    EXPECT_EQ(loaded->LineCount(), 1);
}

TEST_F(GridRecordTest, AnotherHeaderIsLeftToItsOwnerAndADamagedGroupFails) {
    Put("group.rec", Record(1107, 0) + Record(1, 1, Tag(1, "5")) + End());
    auto window = NewWindow();
    RecordFile file(PathOf("group.rec"));
    // Load expects its caller to have read the header record already.
    ASSERT_TRUE(file.Open(DiskFile::ReadMode, 0) && file.ReadRecord());
    EXPECT_EQ(window->Load(file), 1);
    // Load reports success for a header that is not its own and must not read on: the file still
    // stands on 1107, where the owner can take over.
    EXPECT_EQ(file.Code(), 1107);
    EXPECT_EQ(window->LineCount(), 0);
    (void)file.Close();

    Put("group.rec", Record(1108, 0) + Record(7, 1) + Record(1, 1, Tag(1, "42")));
    EXPECT_FALSE(LoadObject(*window));
    std::string cut = Record(1108, 0) + Record(1, 1, Tag(2, "Title"));
    // Dropping the last three bytes makes the file end inside record 1.
    Put("group.rec", cut.substr(0, cut.size() - 3));
    EXPECT_FALSE(LoadObject(*window));
}

TEST_F(GridRecordTest, DeletingTheActiveWindowThatOwnsTheCopyBlockLeavesNoTrace) {
    auto window = FilledWindow();
    m_frame->SetActiveSheetWindow(window.get());
    m_frame->SetCopyBlock(window->Selection());
    ASSERT_EQ(m_frame->GetCopyBlock()->GetWindow(), window.get());
    // The frame outlives the window and refers to it twice, as active sheet and as owner of the
    // copy block. Both references must be cleared when the window is destroyed, or they would
    // dangle.
    window.reset();
    EXPECT_EQ(m_frame->GetCopyBlock()->GetWindow(), nullptr);
    EXPECT_EQ(m_frame->ActiveSheet(), nullptr);
}

} // namespace
