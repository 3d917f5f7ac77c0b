// The directory's part of the worksheet file: layouts and definition through the shell's save and
// open, the row heights of a built list column as shown and as reopened, groups with one or three
// layouts, without record 5 or without table 100, and the modified state.
#include "DirectoryFixture.h"

#include "directories/ListColumn.h"
#include "kit/base/Color.h"
#include "kit/gui/TestSeams.h"
#include "sheetview/GridLayout.h"

#include <vector>

namespace {

using A = AddressesWorksheet;

// Besides going through the frame, these tests write and read a bare worksheet group in group.rec.
// WriteGroup can thus compose groups with any number of layouts or without a definition, and
// ReadGroup loads the result into a worksheet of the test's choice.
class DirectoryRecordTest : public DirectoryTest {
protected:
    // The group 1113 of source's base data, then the layouts and (when given) the definition.
    void WriteGroup(A& source, const std::vector<LabelLayout>& layouts, const TaggedText* definition) {
        RecordFile file(PathOf("group.rec"));
        ASSERT_EQ(file.Open(DiskFile::CreateUpdateMode, 0), 1);
        ASSERT_EQ(file.BeginObject(Worksheet::kCode), 1);
        // The records up to EndLevel lie one level below the group's head. The level tells a
        // reader that they belong to the group.
        file.BeginLevel();
        ASSERT_EQ(source.SaveData(file), 1);
        // Each layout becomes a group of its own in the order given. That order decides on loading
        // which of the two layouts it fills.
        for (LabelLayout layout : layouts)
            ASSERT_EQ(layout.Save(file), 1);
        // Null leaves record 5 out altogether, which is a different case from writing an empty
        // definition.
        if (definition) {
            ASSERT_EQ(file.WriteRecord(*definition, 5), 1);
        }
        file.EndLevel();
        // The end record has to follow EndLevel so that it stands outside the group.
        ASSERT_EQ(file.WriteRecord(TaggedText(), RecordFile::kEndCode), 1);
        ASSERT_EQ(file.Close(), 1);
    }
    int ReadGroup(A& target) {
        RecordFile file(PathOf("group.rec"));
        // Load expects the file to stand on the group's head, so that record is read first. A file
        // that can't be opened or read gives 0, the same as a failed load.
        if (!file.Open(DiskFile::ReadMode, 0) || !file.ReadRecord()) return 0;
        const int loaded = target.Load(file);
        (void)file.Close();
        return loaded;
    }
    static LabelLayout Layout(int across, int field) {
        LabelLayout layout;
        layout.SetValue(LabelsAcross, across);
        layout.AddField(field);
        return layout;
    }
};

TEST_F(DirectoryRecordTest, EveryKindOpensNewInTheFramesRoomAndReopensWhereItWasLeft) {
    for (const int type : {100, 120, 130, 140, 150}) {
        SCOPED_TRACE(type);
        // Passes a function that makes the worksheet instead of a finished one, so the helper
        // decides when it is created.
        ExpectNewPlaceAndLeftPlaceKept([&] { return NewDirectory(type); }, DirectoryWorksheet::kMainTableId);
    }
}

TEST_F(DirectoryRecordTest, SaveAndOpenKeepLayoutsDefinitionAndListTexts) {
    // The second round clears the definition, to show that an empty one comes back empty and isn't
    // replaced by the default.
    for (const bool emptyDefinition : {false, true}) {
        A* book = NewAddresses();
        book->Layout2().SetValue(PageTopMargin, 254);
        book->Layout2().AddField(12);
        if (emptyDefinition) ClearListColumn(book->ListDefinition());
        // Field 51 is the list column. Its text isn't what the definition would build from "Ann",
        // so finding it again shows that opening doesn't rebuild the list texts.
        PutLine(book, 0, {{A::NameField, "Ann"}, {51, "kept as saved"}});
        const LabelLayout layout1 = book->Layout1(), layout2 = book->Layout2();
        const std::string definition(book->ListDefinition().View());
        ASSERT_EQ(m_frame->WriteWorksheet(PathOf("book.ac2"), book), 1);
        m_frame->RemoveWorksheet(book);

        auto* loaded = dynamic_cast<A*>(m_frame->LoadWorksheet(PathOf("book.ac2")));
        ASSERT_NE(loaded, nullptr);
        EXPECT_TRUE(loaded->Layout1() == layout1);
        EXPECT_TRUE(loaded->Layout2() == layout2);
        EXPECT_EQ(std::string(loaded->ListDefinition().View()), definition);
        EXPECT_EQ(Cell(loaded, 0, 51), "kept as saved");
        // Filling the worksheet from the file must not count as a change by the user.
        EXPECT_EQ(loaded->isModified(), 0);
        m_frame->RemoveWorksheet(loaded);
    }
}

// The grid as the user sees it once the pending paints are done: the pixels down the line numbers
// and down the first column (where the cursor stands), and the text-row counts of the lines.
struct ShownRows {
    std::vector<Color> strip;
    std::vector<int> rows;
    bool operator==(const ShownRows&) const = default;
};

// Samples two vertical strips, one at x = 2 in the line numbers and one 3 pixels into the first
// column. Each is at most 120 pixels high and shorter if the grid ends before that. A line of
// another height shifts the borders below it, and so changes the strip.
ShownRows Shown(SheetWindow& window) {
    kit::test::ProcessEvents(0);
    ShownRows shown;
    const Rectangle lines = window.Layout().LinesRect();
    for (const int x : {2, window.LineNumberWidth() + 3})
        for (int y = lines.Top(); y < lines.Top() + 120 && y < lines.Bottom(); ++y)
            shown.strip.push_back(kit::test::PixelAt(window, Point(x, y)));
    for (int line = 0; line < window.LineCount(); ++line)
        shown.rows.push_back(window.Lines().At(line)->TextRows());
    return shown;
}

TEST_F(DirectoryRecordTest, BuiltListColumnShowsItsRowHeightsAndReopensAsShown) {
    A* book = NewAddresses();
    PutLine(book, 0,
            {{A::NameField, "Bartholomew"},
             {A::SurnameFirmField, "Kimberley-Smith"},
             {A::Address1Field, "Riverside Office Park"},
             {A::StreetField, "Long Mountain Road 12"},
             {A::TownField, "Basel"}});
    PutLine(book, 1, {{A::NameField, "Ann"}});
    // The temporary string lives until the end of this statement, so its pointer is good for the
    // call but not afterwards.
    PutLine(book, 2, {{A::NameField, "Cy"}, {A::NotesField, std::string(70, 'n').c_str()}});
    SheetWindow& window = MainGrid(book);
    window.ShowSheet(ShowNormal);
    kit::test::ProcessEvents(0);
    ASSERT_EQ(book->ComputeListColumn(), 1);
    const ShownRows built = Shown(window);
    // Without a line taller than one row, the comparisons below would hold even if heights were
    // ignored.
    ASSERT_GT(built.rows[0], 1);
    EXPECT_EQ(built.rows[1], 0);
    // A full repaint must give the same picture. If it didn't, the build would have left old
    // heights on the screen.
    window.RepaintAll();
    EXPECT_TRUE(Shown(window) == built) << "the grid shows the heights just built";

    ASSERT_EQ(m_frame->WriteWorksheet(PathOf("book.ac2"), book), 1);
    m_frame->RemoveWorksheet(book);
    auto* loaded = dynamic_cast<A*>(m_frame->LoadWorksheet(PathOf("book.ac2")));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(Table(loaded).ColumnSets().CurrentId(), 4);
    EXPECT_TRUE(Shown(MainGrid(loaded)) == built) << "reopened as it was saved";
}

// With one group, layout 2 keeps its initial 3 labels across and no fields. With 5, 6 and 7
// across, layout 1 gets 5 and layout 2 first 6 and then 7.
TEST_F(DirectoryRecordTest, FirstLayoutGroupFillsLayoutOneAndEveryLaterOneLayoutTwo) {
    A* source = NewAddresses();
    const struct {
        std::vector<LabelLayout> layouts;
        int across1, across2;
    } cases[] = {
        {{Layout(5, 1)}, 5, 3},
        {{Layout(5, 1), Layout(6, 2), Layout(7, 3)}, 5, 7},
    };
    for (const auto& c : cases) {
        WriteGroup(*source, c.layouts, nullptr);
        A target(m_frame.get());
        ASSERT_EQ(ReadGroup(target), 1);
        EXPECT_EQ(target.Layout1().Value(LabelsAcross), c.across1);
        EXPECT_EQ(target.Layout2().Value(LabelsAcross), c.across2);
        // One field after two loads into layout 2 shows that a later group replaces the field list
        // and doesn't add to it.
        EXPECT_EQ(target.Layout2().FieldCount(), c.layouts.size() == 1 ? 0 : 1);
        EXPECT_EQ(CountListColumnEntries(target.ListDefinition()), 0) << "no record 5: an empty definition";
        EXPECT_NE(target.MainSheet(), nullptr);
    }
}

TEST_F(DirectoryRecordTest, GroupWithoutTheDirectoryTableResetsTheWorksheetAndFails) {
    // Built directly and given no table, so its base data holds none.
    A empty(m_frame.get());
    // The title makes the reset visible: after the failed load the target's title must be empty,
    // not this one.
    empty.SetTitle("No table");
    TaggedText definition;
    // The layout and the definition are in order, which leaves the absent table as the only reason
    // for the failure.
    AppendListColumnEntry(definition, 1, String());
    WriteGroup(empty, {Layout(5, 1)}, &definition);
    A target(m_frame.get());
    EXPECT_EQ(ReadGroup(target), 0);
    EXPECT_TRUE(target.Windows().empty());
    EXPECT_EQ(TextBytes(target.Title()), "");
}

} // namespace
