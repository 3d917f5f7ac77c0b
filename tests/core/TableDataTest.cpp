// The store path of a table against a fake owner, the key index, and the table's record group.
#include "TableFixture.h"

#include <random>

namespace {

using Calls = std::vector<std::string>;

// Starts with two keyed lines, an index that is up to date and an empty call list, so that a dirty
// index or a recorded call in a test comes from that test's own store.
class StorePath : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        AddLines({"A", "B"});
        // Adding the lines leaves the index behind; without this the check for a clean index after
        // a store would have no meaning.
        m_table->RefreshKeyIndex(0);
        m_owner.calls.clear();
    }
};

TEST_F(StorePath, RunsTheHooksAroundTheCheckInOrder) {
    String value("12.5");
    EXPECT_EQ(m_table->SetCell(1, AmountId, value, Line::SetOperation), 1);
    // The hooks get the column id, the repaint gets the display position, so column 2 is repainted
    // at position 1. Validation runs before the line is touched, and the repaint comes last, after
    // the value is in.
    EXPECT_EQ(m_owner.calls, (Calls{"validate 2", "replacing 1 2", "stored 1 2", "repaint 1 1"}));
    EXPECT_EQ(Cell(1, AmountId), "12.50");
    EXPECT_TRUE(m_table->isModified());
    EXPECT_FALSE(m_table->isKeyIndexDirty()); // not the key column
}

TEST_F(StorePath, AStoreIntoTheKeyColumnMarksTheIndex) {
    String value("C");
    EXPECT_EQ(m_table->SetCell(0, KeyId, value, Line::SetOperation), 1);
    EXPECT_TRUE(m_table->isKeyIndexDirty());
    EXPECT_EQ(m_table->FindLineByKey(String("C")), 0);
    EXPECT_EQ(m_table->FindLineByKey(String("A")), -1);
    m_table->SetModified(0); // clearing the flag keeps the index state
    EXPECT_FALSE(m_table->isModified());
}

TEST_F(StorePath, EachHookCanRefuseAndNothingChanges) {
    String value("5");
    m_owner.acceptInput = 0;
    EXPECT_EQ(m_table->SetCell(0, AmountId, value, Line::SetOperation), 0);
    // A refusal ends the sequence at once, so the replacing hook is not called here, nor the
    // stored hook in the second half.
    EXPECT_EQ(m_owner.calls, (Calls{"validate 2"}));
    m_owner.acceptInput = 1;
    m_owner.acceptReplacing = 0;
    m_owner.calls.clear();
    EXPECT_EQ(m_table->SetCell(0, AmountId, value, Line::SetOperation), 0);
    EXPECT_EQ(m_owner.calls, (Calls{"validate 2", "replacing 0 2"}));
    EXPECT_EQ(Cell(0, AmountId), "");
    EXPECT_FALSE(m_table->isModified());
    // A hook that refuses does so silently; the table posts no message of its own for it.
    EXPECT_TRUE(m_owner.messages.empty());
}

TEST_F(StorePath, AStoredValueMarksTheTableEvenWhenCellStoredRefuses) {
    m_owner.acceptStored = 0;
    String value("7");
    // The result is 0 although the cell has changed, so a caller must not take 0 as proof that the
    // old value is still there.
    EXPECT_EQ(m_table->SetCell(0, AmountId, value, Line::SetOperation), 0);
    EXPECT_EQ(Cell(0, AmountId), "7.00");
    EXPECT_TRUE(m_table->isModified());
    EXPECT_EQ(m_owner.calls.back(), "stored 0 2"); // no repaint, no message
    EXPECT_TRUE(m_owner.messages.empty());
}

TEST_F(StorePath, ARefusedValueIsReportedCutTo40Characters) {
    String value(std::string(45, 'Z').c_str()); // above the upper limit ZZZ
    EXPECT_EQ(m_table->SetCell(1, KeyId, value, Line::SetOperation), 0);
    ASSERT_EQ(m_owner.messages.size(), 1u);
    // 45 characters are cut to 40 and marked with three dots. The message names the line and the
    // display position, here 0 for the key column.
    EXPECT_EQ(m_owner.messages[0].subject, std::string(40, 'Z') + "...");
    EXPECT_EQ(m_owner.messages[0].text, "Value exceed allowed upper limit ");
    EXPECT_EQ(m_owner.messages[0].position, CellPos(1, 0));
    // The stored hook runs although the check refused the value, so an owner that prepared
    // something in the replacing hook can finish it.
    EXPECT_EQ(m_owner.calls, (Calls{"validate 1", "replacing 1 1", "stored 1 1"})); // the hooks stay paired
    EXPECT_EQ(Cell(1, KeyId), "B");
}

TEST_F(StorePath, AMissingLineOrColumnIsRefusedBeforeAnyHook) {
    String value("9");
    EXPECT_EQ(m_table->SetCell(2, AmountId, value, Line::SetOperation), 0);
    EXPECT_EQ(m_table->SetCell(0, 99, value, Line::SetOperation), 0);
    EXPECT_TRUE(m_owner.calls.empty());
    ASSERT_EQ(m_owner.messages.size(), 2u);
    EXPECT_EQ(m_owner.messages[0].text, "Couldn't find the line");
    EXPECT_EQ(m_owner.messages[0].position, CellPos(2, 1));
    EXPECT_EQ(m_owner.messages[1].text, "Couldn't find data field. Probably it is an old version file");
    EXPECT_EQ(m_owner.messages[1].position, CellPos(0, 99));
}

TEST_F(StorePath, ValidateInputMayRewriteTheValue) {
    m_owner.rewriteTo = "0042";
    String value("42");
    EXPECT_EQ(m_table->SetCell(0, KeyId, value, Line::SetOperation), 1);
    EXPECT_EQ(Cell(0, KeyId), "0042");
    // The value is passed by reference, so the caller also sees what the hook made of it.
    EXPECT_STREQ(value.Text(), "0042");
}

TEST_F(StorePath, OperationsAndHiddenColumns) {
    String value("10");
    ASSERT_EQ(m_table->SetCell(0, AmountId, value, Line::SetOperation), 1);
    value = "4";
    // The operation works on the stored value: 10 less 4 gives 6, kept with two decimals.
    ASSERT_EQ(m_table->SetCell(0, AmountId, value, Line::SubtractOperation), 1);
    EXPECT_EQ(Cell(0, AmountId), "6.00");
    value = "note";
    ASSERT_EQ(m_table->SetCell(0, NoteId, value, Line::SetOperation), 1);
    m_owner.calls.clear();
    // Clearing empties the cell whatever text is passed along; value still holds the note here.
    ASSERT_EQ(m_table->SetCell(0, NoteId, value, Line::ClearOperation), 1);
    EXPECT_EQ(Cell(0, NoteId), "");
    EXPECT_EQ(m_owner.calls.back(), "stored 0 4"); // a hidden column repaints nothing
}

// A line outside the table has no position, so its messages carry -1, -1. The hooks around a
// store, the repaint and the modified flag belong to the table's own lines and stay out of it.
TEST_F(StorePath, TheDetachedVariantRunsOnlyValidationAndTheCheck) {
    Line line;
    String value("31.4.2026");
    EXPECT_EQ(m_table->SetCell(line, DateId, value, Line::SetOperation), 0); // the text is stored as typed
    value = "20260430";
    EXPECT_EQ(m_table->SetCell(line, DateId, value, Line::SetOperation), 1);
    EXPECT_EQ(m_owner.calls, (Calls{"validate 3", "validate 3"}));
    ASSERT_EQ(m_owner.messages.size(), 1u);
    EXPECT_EQ(m_owner.messages[0].subject, "31.4.2026");
    EXPECT_EQ(m_owner.messages[0].position, CellPos(-1, -1));
    EXPECT_FALSE(m_table->isModified());
}

// A line built in one pass holds the cells, and the table posts the messages, that a store of
// one field after the other gives: random fields in random columns, valid or refused.
TEST_F(TableTest, ALineBuiltInOnePassEqualsOneBuiltCellByCell) {
    // A fixed seed gives the same rounds at each run, so a round number in a failure can be found
    // again.
    std::mt19937 random(31);
    // The literal with two marks is split because b is a hexadecimal digit and would otherwise be
    // read as part of the escape. The list mixes accepted values with refused ones, such as the
    // 30th of February, and an over-long note.
    const char* values[] = {
        "",
        "12.345",
        "abc",
        "a\x01"
        "b\x01",
        "\x01",
        "ZZZZ",
        "20260230",
        "20260228",
        "0",
        "Text of a note that is longer than the eighty characters that a text column keeps."};
    const int columns[] = {KeyId, AmountId, DateId, NoteId, 99, 0};
    for (int round = 0; round < 300; ++round) {
        std::vector<int> ids;
        std::vector<String> onePass, byCell;
        // Zero to six fields per line. Columns are drawn independently, so one may occur several
        // times and the order of the stores matters.
        for (int n = static_cast<int>(random() % 7); n > 0; --n) {
            // The last two ids belong to no column. They are drawn only in each fifth round, so
            // the others test known columns alone.
            ids.push_back(columns[random() % (round % 5 == 0 ? 6 : 4)]);
            onePass.emplace_back(values[random() % 10]);
            // A separate text for the second way, since a store may rewrite the text it is given.
            byCell.push_back(onePass.back());
        }
        Line built, reference;
        // Each seventh round starts from a line that already has a cell, so that merging into
        // existing cells is tested as well as building from nothing.
        if (round % 7 == 0) {
            (void)built.SetCell(NoteId, String("before"), FieldFormat(FieldFormat::Text));
            reference = built;
        }
        // Both ways report to the same owner, so its messages are cleared before each and those of
        // the first are copied aside.
        m_owner.messages.clear();
        const int stored = m_table->SetCells(built, ids, onePass);
        const auto messages = m_owner.messages;
        m_owner.messages.clear();
        int expected = 0;
        for (std::size_t i = 0; i < ids.size(); ++i)
            expected += m_table->SetCell(reference, ids[i], byCell[i], Line::SetOperation);
        ASSERT_EQ(stored, expected) << "round " << round;
        // Compares the stored bytes as a whole, so the order of the cells counts as well as their
        // contents.
        ASSERT_EQ(built.Cells().View(), reference.Cells().View()) << "round " << round;
        // Stops on different counts, because the loop below uses one index for both lists.
        ASSERT_EQ(messages.size(), m_owner.messages.size()) << "round " << round;
        for (std::size_t i = 0; i < messages.size(); ++i) {
            EXPECT_EQ(messages[i].text, m_owner.messages[i].text);
            EXPECT_EQ(messages[i].subject, m_owner.messages[i].subject);
        }
    }
}

// Fields stored from where they lie give the line, the count, the hook calls and the messages of
// fields stored from texts, in a table with an owner and in one without (which checks in place).
TEST_F(TableTest, FieldsInPlaceAreStoredAsTexts) {
    std::mt19937 random(7);
    const char* values[] = {"", "12.345", "-3.50", "abc", "a\x01b", "20260230", "20260228", "0", "1e2"};
    const int columns[] = {KeyId, AmountId, DateId, NoteId, 99};
    TableData ownerless(nullptr);
    ownerless.PutColumnSet(StandardColumns(1));
    ownerless.SelectColumnSet(1);
    // The table without an owner leaves the recorded calls and messages empty in both ways, so for
    // it the count and the stored bytes carry the test.
    for (TableData* table : {m_table.get(), &ownerless}) {
        for (int round = 0; round < 200; ++round) {
            std::vector<int> ids;
            // The views point into the literals above and so stay valid for the whole round.
            std::vector<std::string_view> views;
            std::vector<String> texts;
            for (int n = static_cast<int>(random() % 6); n > 0; --n) {
                ids.push_back(columns[random() % (round % 4 == 0 ? 5 : 4)]);
                views.emplace_back(values[random() % 9]);
                // Goes through a std::string because a view need not end in a zero, which the
                // constructor from a pointer relies on.
                texts.emplace_back(String(std::string(views.back()).c_str()));
            }
            Line inPlace, fromTexts;
            if (round % 9 == 0)
                (void)inPlace.SetCell(KeyId, String("before"), FieldFormat(FieldFormat::Text));
            if (round % 9 == 0) fromTexts = inPlace;
            m_owner.calls.clear();
            m_owner.messages.clear();
            // The explicit span selects the variant that reads the fields where they lie; the call
            // with texts further down is the reference.
            const int stored = table->SetCells(inPlace, ids, std::span<const std::string_view>(views));
            const auto calls = m_owner.calls;
            const auto messages = m_owner.messages;
            m_owner.calls.clear();
            m_owner.messages.clear();
            ASSERT_EQ(stored, table->SetCells(fromTexts, ids, texts)) << "round " << round;
            ASSERT_EQ(inPlace.Cells().View(), fromTexts.Cells().View()) << "round " << round;
            EXPECT_EQ(calls, m_owner.calls);
            ASSERT_EQ(messages.size(), m_owner.messages.size()) << "round " << round;
            for (std::size_t i = 0; i < messages.size(); ++i)
                EXPECT_EQ(messages[i].subject, m_owner.messages[i].subject);
        }
    }
}

class KeyIndexTest : public TableTest {};

TEST_F(KeyIndexTest, DuplicatesAreReportedOnceAndTheFirstLineWins) {
    AddLines({"A", "B", "A", ""});
    KeyIndex index;
    EXPECT_EQ(m_table->BuildKeyIndex(&index, KeyId, String("Duplicate key")), 1);
    ASSERT_EQ(m_owner.messages.size(), 1u);
    EXPECT_EQ(m_owner.messages[0].subject, "A");
    EXPECT_EQ(m_owner.messages[0].position, CellPos(2, -1));
    EXPECT_EQ(index.Find(String("A")), 0);
    EXPECT_EQ(index.Count(), 2); // the empty key is not indexed
    // Column 0 means there is no key column. The build then fails and empties the index, so no
    // entries of the earlier build remain.
    EXPECT_EQ(m_table->BuildKeyIndex(&index, 0, String()), 0);
    EXPECT_EQ(index.Count(), 0);
}

TEST_F(KeyIndexTest, LookupsNeverSeeAStaleIndex) {
    AddLines({"A", "B", "C"});
    EXPECT_EQ(m_table->FindLineByKey(String("C")), 2);
    ASSERT_EQ(m_table->Lines().Delete(0), 1); // a line goes outside the store path
    // The deletion went straight to the line list, past SetCell and its marking of the index. The
    // lookup must notice it all the same, as C has moved from 2 to 1.
    EXPECT_EQ(m_table->FindLineByKey(String("C")), 1);
    EXPECT_EQ(m_table->FindLineByKey(String("A")), -1);
    ASSERT_EQ(m_table->InsertLines(0, 2), 1);
    // Two lines inserted at the front move C from 1 to 3.
    EXPECT_EQ(m_table->FindLineByKey(String("C")), 3);
    EXPECT_EQ(m_table->RefreshKeyIndex(0), 1);
    EXPECT_FALSE(m_table->isKeyIndexDirty());
}

// The index a table hands out is never null nor behind its lines, also when nothing has looked
// a key up since the lines changed.
TEST_F(KeyIndexTest, TheIndexHandedOutIsBuiltAtItsFirstUse) {
    AddLines({"A", "B"});
    // Read through a const reference: building the index at first use must also work for a caller
    // that may not change the table.
    const TableData& table = *m_table;
    ASSERT_NE(table.GetKeyIndex(), nullptr);
    EXPECT_EQ(table.GetKeyIndex()->Find(String("B")), 1);
    AddLines({"C"});
    // The index fetched before the new line is out of date, so each request has to check it
    // against the lines again.
    EXPECT_EQ(table.GetKeyIndex()->Find(String("C")), 2);
    TableData unkeyed(nullptr);
    // Without a column set there is no key column and hence no index; a caller must be ready for
    // null in this case.
    EXPECT_EQ(unkeyed.GetKeyIndex(), nullptr);
}

class TableRecord : public TableTest {};

TEST_F(TableRecord, RoundTripKeepsLinesExamplesColumnsAndFlags) {
    AddLines({"A", "B"});
    String value("99.5");
    ASSERT_EQ(m_table->SetCell(1, AmountId, value, Line::SetOperation), 1);
    LineList examples;
    // One example line against two ordinary ones, so that a mix-up of the two lists shows in the
    // counts.
    examples.AppendNew()->SetFontStyle(3);
    m_table->SetExamples(examples);
    m_table->SetProtected(1);
    ASSERT_EQ(SaveObject(*m_table), 1);

    FakeOwner owner;
    TableData loaded(&owner);
    RecordFile file(PathOf("group.rec"));
    ASSERT_EQ(file.Open(DiskFile::ReadMode, 0), 1);
    // Set before Load, since the version decides how much of the group is read; without one only
    // the lines are.
    file.SetFileVersion(100);
    // Load expects the first record of its group to be current already.
    ASSERT_EQ(file.ReadRecord(), 1);
    ASSERT_EQ(loaded.Load(file), 1);
    // Load stops with the record after its group as the current one, so a caller can go on from
    // there without reading again.
    EXPECT_EQ(file.Code(), kEndCode);
    EXPECT_EQ(loaded.LineCount(), 2);
    EXPECT_EQ(loaded.ExampleLines().Count(), 1);
    EXPECT_EQ(loaded.KeyColumn(), KeyId);
    EXPECT_TRUE(loaded.isProtected());
    EXPECT_TRUE(loaded.ViewColumns() == m_table->ViewColumns());
    EXPECT_EQ(loaded.DisplayColumns().Count(), 3); // the note column is hidden
    String cell;
    loaded.GetCell(1, AmountId, cell);
    EXPECT_STREQ(cell.Text(), "99.50");
    EXPECT_EQ(loaded.FindLineByKey(String("B")), 1); // the index is rebuilt on loading
}

TEST_F(TableRecord, AFileWithoutVersionHoldsOnlyTheLines) {
    Put("group.rec", Record(TableData::kCode, 0) + Record(LineList::kCode, 1) + Record(Line::kCode, 2) +
                         Record(2, 3, Tag(KeyId, "K")) + End());
    FakeOwner owner;
    TableData loaded(&owner);
    ASSERT_EQ(LoadObject(loaded), 1);
    EXPECT_EQ(loaded.LineCount(), 1);
    EXPECT_EQ(loaded.ExampleLines().Count(), 0);
}

} // namespace
