// Table windows by table id, the union of two worksheets and the removal of duplicated lines.
#include "WorksheetServicesFixture.h"

#include "kit/gui/MessBox.h"
#include "sheetview/undo/UndoHistory.h"

namespace {

using kit::test::ModalRequest;

// Each test here checks what a window id leads to: a refusal (null), a new window, or the window
// already open under that id.
class TableWindowsTest : public WorksheetServicesTest {};

TEST_F(TableWindowsTest, AStoredDefinitionOpensATransientWindowWithoutEditor) {
    auto worksheet = NewWorksheet();
    // With no definition stored for id 20 the call gives null, and the empty window list shows
    // that the refusal leaves nothing half opened behind.
    EXPECT_EQ(worksheet->OpenSheetWindow(20), nullptr);
    EXPECT_TRUE(worksheet->Windows().empty());

    // The definition carries its own columns, key column and info panel flag. Each is read back
    // from the window below, so a value that is not carried over fails its own line.
    ViewSet* set = AddViewSet(*worksheet, 20, "Report");
    ColumnSetList sets;
    sets.Put(StandardColumns());
    set->SetColumnSets(sets);
    set->SetKeyColumn(KeyId);
    set->SetShowsInfoPanel(1);
    SheetWindow* window = worksheet->OpenSheetWindow(20);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(worksheet->FindGridWindow(20), window);
    EXPECT_TRUE(window->isTransient());
    EXPECT_TRUE(window->ShowsInfoPanel());
    EXPECT_EQ(window->GetTableData()->KeyColumn(), KeyId);
    EXPECT_EQ(window->GetTableData()->ViewColumns().Count(), 6);
    EXPECT_FALSE(window->Editor()->isShown());
}

// What counts is how the window came about, not its id. One opened from a definition is reused and
// loses its lines, while a table added to the worksheet refuses to open and keeps them.
TEST_F(TableWindowsTest, OnlyATransientWindowIsEmptiedWhenItsIdOpensAgain) {
    auto worksheet = NewWorksheet();
    AddViewSet(*worksheet, 20, "Report");
    SheetWindow* report = worksheet->OpenSheetWindow(20);
    ASSERT_NE(report, nullptr);
    // The line is there only to be lost: the second opening must give the same pointer with 0
    // lines, and the window count stays at 1.
    report->GetTableData()->AppendLine();
    EXPECT_EQ(worksheet->OpenSheetWindow(20), report);
    EXPECT_EQ(report->LineCount(), 0);
    EXPECT_EQ(worksheet->Windows().size(), 1u);

    SheetWindow* stored = AddTable(*worksheet, 10, "Accounts", {"A", "B"});
    // Table 10 now has a definition as well, so the null below comes from the window already
    // standing under that id and not from a missing definition.
    AddViewSet(*worksheet, 10, "Accounts");
    EXPECT_EQ(worksheet->OpenSheetWindow(10), nullptr);
    // Source 20 is open at this point, so it is the target, table 10, that makes the derived
    // opening fail too. Its two lines A and B survive both calls.
    EXPECT_EQ(worksheet->OpenDerivedWindow(10, 20), nullptr);
    EXPECT_EQ(stored->LineCount(), 2);
}

TEST_F(TableWindowsTest, ADerivedWindowTakesItsSourcesViewsEachTimeItOpens) {
    auto worksheet = NewWorksheet();
    // The source has to be open first: table 10 does not exist yet, so nothing can be derived from
    // it.
    EXPECT_EQ(worksheet->OpenDerivedWindow(Worksheet::kSelectionsTableId, 10), nullptr);
    SheetWindow* source = AddTable(*worksheet, 10, "Accounts", {"A"});
    SheetWindow* derived = worksheet->OpenDerivedWindow(Worksheet::kSelectionsTableId, 10);
    ASSERT_NE(derived, nullptr);
    EXPECT_EQ(derived->SourceTableId(), 10);
    EXPECT_TRUE(derived->isTransient());
    EXPECT_EQ(derived->GetTableData()->ViewColumns().Count(), 6);
    derived->GetTableData()->AppendLine();

    // The source switches to a one-column set with id 2. Opening the derived window again must
    // then show 1 column instead of 6, which proves that the views are taken anew and not kept
    // from the first opening.
    ColumnList narrower("Short");
    narrower.SetId(2);
    narrower.InsertColumn(Column("KEY", KeyId, FieldFormat(FieldFormat::Text), 100), -1);
    source->GetTableData()->PutColumnSet(narrower);
    source->GetTableData()->SelectColumnSet(2);
    EXPECT_EQ(worksheet->OpenDerivedWindow(Worksheet::kSelectionsTableId, 10), derived);
    // The source and the derived window make two, so the second opening reused the window and
    // added none.
    EXPECT_EQ(worksheet->Windows().size(), 2u);
    EXPECT_EQ(derived->LineCount(), 0);
    EXPECT_EQ(derived->GetTableData()->ViewColumns().Count(), 1);
}

TEST_F(TableWindowsTest, TheSelectionsWindowTakesTheStoredPlacement) {
    auto worksheet = NewWorksheet();
    AddTable(*worksheet, 10, "Accounts");
    // Four different numbers are used, so that swapping x with y or width with height would be
    // noticed. The placement is set before the window opens, as it is read on opening.
    WindowPlacement placement;
    placement.SetPosition(30, 40);
    placement.SetSize(300, 200);
    worksheet->SetSelectionsPlacement(placement);
    SheetWindow* selections = worksheet->OpenDerivedWindow(Worksheet::kSelectionsTableId, 10);
    ASSERT_NE(selections, nullptr);
    EXPECT_EQ(selections->GetPosition().x, 30);
    EXPECT_EQ(selections->GetPosition().y, 40);
    EXPECT_EQ(selections->GetSize().width, 300);
    EXPECT_EQ(selections->GetSize().height, 200);
}

class UnionTest : public WorksheetServicesTest {
protected:
    // Saves a partner of the test kind with table 10 holding the keys, and answers the open
    // dialog with it and the warning with the answer.
    void OfferPartner(const std::vector<const char*>& keys, int answer) {
        // This partner lives only until the helper returns. The test meets it again through the
        // saved file, which the union has to open by itself.
        auto partner = NewWorksheet();
        AddTable(*partner, 10, "Accounts", keys);
        // A failed assertion leaves only this helper, not the calling test, and the dialog handler
        // is then not installed.
        ASSERT_EQ(m_frame->WriteWorksheet(PathOf("partner.ac2"), partner.get()), 1);
        // The handler runs after the helper has returned, during Union, so the answer is captured
        // by value.
        OnModal([this, answer](ModalRequest& request) {
            if (request.GetKind() == ModalRequest::OpenFile) request.SetFileName(SystemPath("partner.ac2"));
            if (request.GetKind() == ModalRequest::MessageBox) {
                m_boxes.push_back(request.Text());
                request.SetResult(answer);
            }
        });
    }
    // Texts of the message boxes in the order shown, for tests that check the wording or the
    // number of warnings.
    std::vector<std::string> m_boxes;
};

// Of five table ids only 10 merges. Table 11 has no namesake in the partner, 12 is transient, 13
// is protected, and 14 exists in the partner alone and is not created here.
TEST_F(UnionTest, StoredTablesWithANamesakeMergeAndProtectedOnesAreSkipped) {
    auto worksheet = NewTotalsWorksheet();
    SheetWindow* merged = AddTable(*worksheet, 10, "Accounts", {"A"});
    SheetWindow* alone = AddTable(*worksheet, 11, "Notes", {"N"});
    // The last argument sets this table apart from the others. It has a namesake with line S, yet
    // must keep just R.
    SheetWindow* transient = AddTable(*worksheet, 12, "Report", {"R"}, 1);
    SheetWindow* locked = AddTable(*worksheet, 13, "Locked", {"L"});
    locked->GetTableData()->SetProtected(1);
    auto other = NewWorksheet();
    AddTable(*other, 10, "Accounts", {"B", "C"});
    AddTable(*other, 12, "Report", {"S"});
    AddTable(*other, 13, "Locked", {"M"});
    AddTable(*other, 14, "Extra", {"X"});

    EXPECT_EQ(worksheet->Union(other.get()), 1);
    EXPECT_EQ(Cells(merged, KeyId), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(merged->FindLineByKey("C"), 2);
    EXPECT_EQ(Cells(alone, KeyId), (std::vector<std::string>{"N"}));
    EXPECT_EQ(Cells(transient, KeyId), (std::vector<std::string>{"R"}));
    EXPECT_EQ(Cells(locked, KeyId), (std::vector<std::string>{"L"}));
    EXPECT_EQ(worksheet->FindGridWindow(14), nullptr);
    EXPECT_TRUE(worksheet->seenColumns.empty()); // the appended lines run no hook
    EXPECT_EQ(m_frame->WorksheetCount(), 0);     // a given partner stays as it was
    // The lines are copied and not moved: the partner still holds both of its own.
    EXPECT_EQ(Cells(other->FindGridWindow(10), KeyId), (std::vector<std::string>{"B", "C"}));
}

TEST_F(UnionTest, AChosenPartnerEmptiesTheUndoHistoryAndIsClosedAfterwards) {
    auto worksheet = NewWorksheet();
    SheetWindow* target = AddTable(*worksheet, 10, "Accounts", {"A"});
    // Something must be there to undo, or the later check that the history is empty would pass
    // without the union having done anything.
    m_frame->GetUndoHistory().Push(UndoModifiedKind, target, CellPos(0, 0), 0, 0);
    OfferPartner({"B"}, MessBoxResultYes);
    // A null partner makes the union ask for a file, which the handler answers with the saved one.
    EXPECT_EQ(worksheet->Union(nullptr), 1);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0],
              "Warning - this operation involves deletion of lines and can not be cancelled: do you "
              "want to continue?");
    EXPECT_FALSE(m_frame->GetUndoHistory().CanUndo());
    EXPECT_EQ(Cells(target, KeyId), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(m_frame->WorksheetCount(), 0);
}

// Both refusals must leave the target's lines and the undo history untouched, so the history may
// be emptied only once the union is certain to go ahead.
TEST_F(UnionTest, ARefusedPartnerIsClosedAndNothingMerges) {
    const struct {
        const char* name;
        int version;
        int answer;
        std::string message;
    } cases[] = {
        {"No to the warning", TestWorksheet::kTestKind.version, MessBoxResultNo, ""},
        {"another kind", 101, MessBoxResultYes,
         "Incompatible applications: impossible proceed with union operation"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto worksheet = NewWorksheet();
        // Only this worksheet gets the version of the case, the partner keeps that of its kind. In
        // the first case the two agree, so the answer No alone stops the union.
        worksheet->SetVersion(c.version);
        SheetWindow* target = AddTable(*worksheet, 10, "Accounts", {"A"});
        m_frame->GetUndoHistory().Push(UndoModifiedKind, target, CellPos(0, 0), 0, 0);
        OfferPartner({"B"}, c.answer);
        EXPECT_EQ(worksheet->Union(nullptr), 0);
        EXPECT_EQ(Cells(target, KeyId), (std::vector<std::string>{"A"}));
        EXPECT_EQ(m_frame->WorksheetCount(), 0);
        EXPECT_TRUE(m_frame->GetUndoHistory().CanUndo());
        const auto messages = TakeMessages();
        if (c.message.empty()) {
            EXPECT_TRUE(messages.empty());
            continue;
        }
        ASSERT_EQ(messages.size(), 1u);
        // The message is searched for its parts, since it names the partner's file along with the
        // reason.
        EXPECT_NE(messages[0].text.find("partner.ac2"), std::string::npos);
        EXPECT_NE(messages[0].text.find(c.message), std::string::npos);
        m_frame->GetUndoHistory().Clear();
    }
}

TEST_F(UnionTest, DuplicatesOfEarlierKeysAreRemovedInOnePass) {
    auto worksheet = NewTotalsWorksheet();
    SheetWindow* window = AddTable(*worksheet, 10, "Accounts", {"A", "B", "C", "D", "E", "B", "F", "F", ""});
    EXPECT_EQ(window->FindLineByKey("F"), 6);
    // Without a window, or with column id 0, nothing is deleted and the count is 0.
    EXPECT_EQ(worksheet->DeleteDuplicateLines(nullptr, 5, KeyId), 0);
    EXPECT_EQ(worksheet->DeleteDuplicateLines(window, 5, 0), 0);
    EXPECT_EQ(worksheet->DeleteDuplicateLines(window, 5, KeyId), 1);
    EXPECT_EQ(Cells(window, KeyId), (std::vector<std::string>{"A", "B", "C", "D", "E", "F", "F", ""}));
    EXPECT_EQ(window->FindLineByKey("F"), 5);
    EXPECT_EQ(window->FindLineByKey("B"), 1);
    EXPECT_TRUE(window->isModified());
    EXPECT_TRUE(worksheet->seenColumns.empty());
}

} // namespace
