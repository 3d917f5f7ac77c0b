// Lines and line lists: the cell operations behind the format check, renumbering, the quick
// search test, the list's positional operations, and the record groups of both.
#include "core/table/LineList.h"
#include "core/table/SearchRequest.h"

#include "RecordFixture.h"

#include <random>
#include <string>
#include <vector>

namespace {

// Exercises single lines and lists of them, from one cell operation up to saving and loading whole
// groups. Small helpers turn lines into plain texts, so that a whole list can be compared with a
// string such as "1 2 3 0". Two random tests hold a line against a plain search of its cells or a
// separately kept TaggedText, which shows when something the line remembers about its cells has
// gone out of date. The load tests write their records byte by byte, to reach wrong counts and
// damaged cells.
std::string Cell(const Line& line, int id) {
    String text;
    line.GetCell(id, text);
    return text.Text() ? std::string(text.Text(), text.Length()) : std::string();
}

// An empty upper limit, the default, sets no bound.
FieldFormat AmountFormat(const char* upperLimit = "") {
    FieldFormat format(FieldFormat::Amount);
    format.SetDecimals(2);
    format.SetUpperLimit(upperLimit);
    return format;
}

class LineTest : public RecordTest {};

// A refused operation has to leave the cell exactly as it was. Sums are checked after adding: 900
// + 100 passes 999 and is refused, and 0.1 - 0.099 rounds to 0.00, which removes the cell. Twice
// 1e4932 exceeds the largest long double on x86, about 1.19e4932, and is reported as not numeric.
TEST_F(LineTest, CellOperationsGiveTheStoredValueOrAnErrorCode) {
    const struct {
        const char* name;
        const char* before; // the cell before the operation, stored directly
        int operation;
        const char* value;
        FieldFormat format;
        int error;
        const char* after;
    } cases[] = {
        {"set normalises", "", Line::SetOperation, "1.005", AmountFormat(), 0, "1.01"},
        {"set zero removes", "5.00", Line::SetOperation, "0", AmountFormat(), 0, ""},
        {"set refused keeps", "5.00", Line::SetOperation, "1000", AmountFormat("999"), ErrorAboveUpperLimit, "5.00"},
        {"set bad date keeps", "20240101", Line::SetOperation, "20241301", FieldFormat(FieldFormat::Date),
         ErrorInvalidDate, "20240101"},
        {"add to empty", "", Line::AddOperation, "1", AmountFormat(), 0, "1.00"},
        {"add to zero removes", "-2.5", Line::AddOperation, "2.50", AmountFormat(), 0, ""},
        {"add over the limit keeps", "900.00", Line::AddOperation, "100", AmountFormat("999"),
         ErrorAboveUpperLimit, "900.00"},
        {"add rounds to zero", "0.1", Line::AddOperation, "-0.099", AmountFormat(), 0, ""},
        {"add overflowing keeps", "1e4932", Line::AddOperation, "1e4932", FieldFormat(FieldFormat::Number),
         ErrorNotNumeric, "1e4932"},
        {"subtract", "10", Line::SubtractOperation, "4", AmountFormat(), 0, "6.00"},
        {"subtract from empty", "", Line::SubtractOperation, "4", FieldFormat(FieldFormat::Number), 0, "-4"},
        {"clear", "abc", Line::ClearOperation, "", FieldFormat(), 0, ""},
        {"unknown operation", "abc", 4, "x", FieldFormat(), 1, "abc"},
    };
    for (const auto& c : cases) {
        Line line;
        // The starting value is stored under a default format, so that texts like -2.5 or 1e4932
        // stay as written and do not take the form of the format under test.
        ASSERT_EQ(line.SetCell(7, c.before, FieldFormat()), 0) << c.name;
        EXPECT_EQ(line.CellOperation(7, c.value, c.format, c.operation), c.error) << c.name;
        EXPECT_EQ(Cell(line, 7), c.after) << c.name;
    }
}

// Valid ids run from 1 to 254. A refused id must also leave nothing behind in the cells, which the
// isEmpty check shows.
TEST_F(LineTest, ColumnIdsOutsideTheTagRangeAreRefused) {
    Line line;
    for (int id : {0, -1, 255}) {
        for (int op : {Line::SetOperation, Line::AddOperation, Line::SubtractOperation})
            EXPECT_EQ(line.CellOperation(id, "1", FieldFormat(FieldFormat::Number), op), ErrorNoField) << id;
    }
    EXPECT_TRUE(line.Cells().isEmpty());
    EXPECT_EQ(line.SetCell(254, "last", FieldFormat()), 0);
    EXPECT_EQ(Cell(line, 254), "last");
}

TEST_F(LineTest, ALineThatCannotGrowRefusesTheValue) {
    FieldFormat wide(FieldFormat::Text);
    // Without the raised maximum the format would cut the text at its default length, and the line
    // would never fill up.
    wide.SetMaxLength(20000);
    const String half(std::string(20000, 'a').c_str());
    Line line;
    ASSERT_EQ(line.SetCell(1, half, wide), 0);
    // The second 20000 characters no longer fit. The store fails as a whole: no part of column 2
    // is written and column 1 keeps its full text.
    EXPECT_EQ(line.SetCell(2, half, wide), ErrorLineTooLong);
    EXPECT_EQ(Cell(line, 2), "");
    EXPECT_EQ(Cell(line, 1).size(), 20000u);
}

// Moving 3 onto 9 drops the old "nine", as a column may have one cell in a line. Renumbering a
// cell that is gone, or to the invalid id 0, returns 0 and changes nothing.
TEST_F(LineTest, RenumberingMovesACellAndReplacesTheTarget) {
    Line line;
    ASSERT_EQ(line.SetCell(3, "three", FieldFormat()), 0);
    ASSERT_EQ(line.SetCell(9, "nine", FieldFormat()), 0);
    EXPECT_EQ(line.RenumberCell(3, 9), 1);
    EXPECT_EQ(Cell(line, 9), "three");
    EXPECT_EQ(Cell(line, 3), "");
    EXPECT_EQ(line.RenumberCell(3, 4), 0);
    EXPECT_EQ(line.RenumberCell(9, 0), 0);
    EXPECT_EQ(Cell(line, 9), "three");
    // A single segment for column 9 is left: clearing it empties the line.
    line.ClearCell(9);
    EXPECT_TRUE(line.Cells().isEmpty());
}

// A match may start inside a cell, as "voice" does in "Invoice", and case counts unless the
// request says otherwise.
TEST_F(LineTest, ContainsLooksAcrossTheWholeLine) {
    Line line;
    ASSERT_EQ(line.SetCell(1, "Invoice", FieldFormat()), 0);
    ASSERT_EQ(line.SetCell(2, "Bank", FieldFormat()), 0);
    SearchRequest exact(100, "voice", 0);
    EXPECT_EQ(line.Contains(exact), 1);
    SearchRequest other(100, "BANK", 0);
    EXPECT_EQ(line.Contains(other), 0);
    SearchRequest ignoringCase;
    ignoringCase.SetIgnoreCase(1);
    ignoringCase.SetPattern("bank");
    EXPECT_EQ(line.Contains(ignoringCase), 1);
}

// The copy takes the position from its second argument, 3, and not the 8 of the source.
TEST_F(LineTest, CopiesTakeEveryFieldAndTheGivenPosition) {
    Line line;
    ASSERT_EQ(line.SetCell(5, "x", FieldFormat()), 0);
    line.SetProtection(Line::Locked);
    line.SetFontStyle(11);
    line.SetSourceLine(42);
    line.SetPosition(8);
    const Line copy(line, 3);
    EXPECT_EQ(Cell(copy, 5), "x");
    EXPECT_EQ(copy.Protection(), Line::Locked);
    EXPECT_EQ(copy.FontStyle(), 11);
    EXPECT_EQ(copy.SourceLine(), 42);
    EXPECT_EQ(copy.Position(), 3);
    // Values out of range are ignored by the setters, so the earlier protection and font style
    // stay.
    line.SetProtection(3);
    line.SetFontStyle(12);
    EXPECT_EQ(line.Protection(), Line::Locked);
    EXPECT_EQ(line.FontStyle(), 11);
}

// A line remembers where the cell after the last one read starts; whatever the order of reads
// and changes, every read must give what a search of the cells gives.
TEST_F(LineTest, CellsReadInAnyOrderAmongChangesAreTheStoredOnes) {
    std::mt19937 random(5);
    const FieldFormat text(FieldFormat::Text);
    Line line;
    for (int step = 0; step < 5000; ++step) {
        const int column = 1 + static_cast<int>(random() % 12);
        // About one step in four stores a value of up to two letters, the empty one included, so
        // that cells appear, change length and vanish between reads.
        if (random() % 4 == 0) {
            const std::string value(random() % 3, static_cast<char>('a' + random() % 26));
            ASSERT_EQ(line.SetCell(column, String(value.c_str()), text), 0);
            continue;
        }
        // Copying at each read checks that a remembered place stays right in the copy as well,
        // whatever was read from the source before.
        const Line copy(line);
        for (const Line* l : {static_cast<const Line*>(&line), &copy}) {
            String cell;
            l->GetCell(column, cell);
            ASSERT_EQ(cell.View(), l->Cells().TagView(column)) << "step " << step;
            // A second read of the same column: the remembered start now lies behind the wanted
            // cell, so the line has to find its way back.
            ASSERT_EQ(l->CellView(column), l->Cells().TagView(column)) << "step " << step;
        }
    }
}

// A line knows which column ids its cells may have and appends a new cell without a search; its
// cells text stays, byte for byte, the one that the tagged text's own search-and-store gives,
// also for lines whose cells were taken whole (loaded or built) and for ids that share a bit.
TEST_F(LineTest, StoresWithoutASearchGiveTheBytesOfTheSearchingStore) {
    std::mt19937 random(8);
    const FieldFormat text(FieldFormat::Text);
    for (int round = 0; round < 40; ++round) {
        Line line;
        TaggedText expected;
        // One round in three starts from cells taken whole, with ids 16 and 1 that share a bit, so
        // the line has to work out for itself which ids may be present.
        if (round % 3 == 1) {
            (void)expected.SetTag(16, String("x"));
            (void)expected.SetTag(1, String("start"));
            line.TakeBuiltCells(expected.Text(), expected.Length());
        }
        for (int step = 0; step < 200; ++step) {
            // Ids 1, 16 and 31 share a bit, as do 2, 17 and 32.
            const int column = 1 + static_cast<int>(random() % 32);
            const std::string value(random() % 4, static_cast<char>('a' + random() % 26));
            switch (random() % 6) {
            case 0:
                ASSERT_EQ(line.ClearCell(column), 0);
                (void)expected.RemoveTag(column);
                break;
            case 1: {
                const int target = 1 + static_cast<int>(random() % 32);
                String cell;
                expected.GetTag(column, cell);
                const int renumbered = line.RenumberCell(column, target);
                // Renumbering succeeds exactly when the source column has a cell, also when source
                // and target are the same.
                ASSERT_EQ(renumbered, cell.isEmpty() ? 0 : 1);
                // With equal ids the line stays as it is; deleting the target first would remove
                // the very cell that is to be moved.
                if (renumbered && column != target) {
                    // The target goes first, since otherwise two cells would carry the same id
                    // after the renumbering.
                    expected.DeleteTag(target);
                    (void)expected.RenumberTag(column, target);
                }
                break;
            }
            default:
                ASSERT_EQ(line.SetCell(column, String(value.c_str()), text), 0);
                (void)expected.SetTag(column, String(value.c_str()));
            }
            // Compared after each step, so that a failure names the first step that went wrong.
            ASSERT_EQ(line.Cells().View(), expected.View()) << "round " << round << " step " << step;
            // Halfway through, the line is copied and assigned back, and the remaining steps show
            // whether its knowledge of the ids came through both.
            if (step == 100) {
                const Line copy(line);
                line = copy;
            }
        }
    }
}

TEST_F(LineTest, ListCellOperationsNeedAnExistingLine) {
    LineList list;
    list.AppendNew();
    String text("stale");
    EXPECT_EQ(list.CellOperation(1, 1, "x", FieldFormat(), Line::SetOperation), ErrorNoLine);
    EXPECT_EQ(list.GetCell(1, 1, text), 0);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(list.CellOperation(0, 1, "x", FieldFormat(), Line::SetOperation), 0);
    EXPECT_EQ(list.GetCell(0, 1, text), 1);
    EXPECT_STREQ(text.Text(), "x");
}

// A list whose line n holds the text "n" in column 1.
LineList Numbered(int count) {
    LineList list;
    for (int i = 0; i < count; ++i) EXPECT_EQ(list.AppendNew()->SetCell(1, std::to_string(i).c_str(), FieldFormat()), 0);
    return list;
}

// Joins column 1 of the lines with single blanks. A line without that cell adds nothing between
// its blanks, so two empty lines show as three blanks in a row.
std::string Order(const LineList& list) {
    std::string order;
    for (int i = 0; i < list.Count(); ++i) order += Cell(*list.At(i), 1) + (i + 1 < list.Count() ? " " : "");
    return order;
}

TEST_F(LineTest, ListsInsertDeleteAndTakeByLineNumber) {
    LineList list = Numbered(4);
    ASSERT_NE(list.InsertNew(1, 2), nullptr);
    EXPECT_EQ(Order(list), "0   1 2 3");
    EXPECT_EQ(list.InsertNew(7), nullptr);
    EXPECT_EQ(list.Delete(1, 2), 1);
    EXPECT_EQ(list.Delete(3, 2), 0);
    // Held across Take to show that the lines behind it move up as the same objects, so that
    // pointers to them remain valid.
    Line* kept = list.At(2);
    std::unique_ptr<Line> taken = list.Take(0);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(list.At(1), kept);
    // The line number may equal the count, here 3, which appends.
    EXPECT_EQ(list.Insert(3, std::move(taken)), 1);
    EXPECT_EQ(Order(list), "1 2 3 0");
    EXPECT_EQ(list.Insert(9, std::make_unique<Line>()), 0);
    EXPECT_EQ(list.DeleteIf([](const Line& line) { return Cell(line, 1) != "2"; }), 3);
    EXPECT_EQ(Order(list), "2");
}

// A repeated, a short and an out-of-range order are each refused before any line moves. Entry i
// names the old line for place i: {2, 0, 1} gives "2 0 1", while reading it as targets would give
// "1 2 0". Lines are moved and not copied, so the pointer to the old first line is found again at
// place 1.
TEST_F(LineTest, ReorderTakesOnlyAPermutation) {
    LineList list = Numbered(3);
    const Line* first = list.At(0);
    EXPECT_EQ(list.Reorder({2, 0, 0}), 0);
    EXPECT_EQ(list.Reorder({2, 0}), 0);
    EXPECT_EQ(list.Reorder({2, 0, 3}), 0);
    EXPECT_EQ(Order(list), "0 1 2");
    EXPECT_EQ(list.Reorder({2, 0, 1}), 1);
    EXPECT_EQ(Order(list), "2 0 1");
    EXPECT_EQ(list.At(1), first);
}

// The position 5 set on the source line does not come along with the copied list, and a change in
// the copy leaves the source alone.
TEST_F(LineTest, CopiesOfListsAreDeepAndMayCopyThemselves) {
    LineList list = Numbered(2);
    list.At(0)->SetPosition(5);
    LineList copy;
    copy = list;
    EXPECT_EQ(copy.At(0)->Position(), 0);
    ASSERT_EQ(copy.CellOperation(0, 1, "changed", FieldFormat(), Line::SetOperation), 0);
    EXPECT_EQ(Order(list), "0 1");
    // Appending a list to itself must stop after the lines it had at the start, here two, though
    // it grows meanwhile.
    list.AppendCopies(list);
    EXPECT_EQ(Order(list), "0 1 0 1");
}

// Column 1 becomes 4 on each line and is then cleared; the cell in column 2 shows that other
// columns are left alone.
TEST_F(LineTest, ClearAndRenumberAColumnOnEveryLine) {
    LineList list = Numbered(3);
    ASSERT_EQ(list.CellOperation(1, 2, "two", FieldFormat(), Line::SetOperation), 0);
    list.RenumberCells(1, 4);
    EXPECT_EQ(Cell(*list.At(2), 4), "2");
    EXPECT_EQ(list.ClearColumn(4), 1);
    EXPECT_EQ(Cell(*list.At(2), 4), "");
    EXPECT_EQ(Cell(*list.At(1), 2), "two");
}

TEST_F(LineTest, ListsSurviveSaveAndLoadBehindPresentLines) {
    LineList list = Numbered(3);
    Line* special = list.At(1);
    special->SetProtection(Line::Locked);
    special->SetFontStyle(11);
    special->SetPageBreak(1);
    special->SetTextRows(3);
    special->SetSourceLine(9);
    ASSERT_EQ(special->SetCell(254, "last column", FieldFormat()), 0);
    ASSERT_TRUE(SaveObject(list));
    // Loading adds behind the line already there, so the special line, saved as number 1, is found
    // at 2.
    LineList loaded = Numbered(1);
    ASSERT_TRUE(LoadObject(loaded));
    EXPECT_EQ(Order(loaded), "0 0 1 2");
    const Line& line = *loaded.At(2);
    EXPECT_EQ(line.Protection(), Line::Locked);
    EXPECT_EQ(line.FontStyle(), 11);
    EXPECT_EQ(line.isPageBreak(), 1);
    EXPECT_EQ(line.TextRows(), 3);
    // The source line is not saved: 9 went in and a loaded line has 0.
    EXPECT_EQ(line.SourceLine(), 0);
    EXPECT_EQ(Cell(line, 254), "last column");
}

// The first record of a list carries the count of its lines. The second number of a record grows
// with the nesting: 0 for the list, 1 for a line in it, 2 for the parts of that line. Default
// attributes leave their record empty, and an empty list writes no count tag.
TEST_F(LineTest, TheListGroupCountsItsLines) {
    LineList list = Numbered(1);
    ASSERT_TRUE(SaveObject(list));
    EXPECT_EQ(Get("group.rec"), Record(1102, 0) + Record(1, 1, Tag(1, "1")) + Record(1103, 1) + Record(1, 2) +
                                    Record(2, 2, Tag(1, "0")) + End());
    LineList empty;
    ASSERT_TRUE(SaveObject(empty));
    EXPECT_EQ(Get("group.rec"), Record(1102, 0) + Record(1, 1) + End());
}

// The count must match the lines that follow, neither more nor fewer. A missing count stands for
// 0, so it loads without lines and fails with one; a negative count is refused even with no lines.
TEST_F(LineTest, AGroupWhoseLinesDisagreeWithItsCountIsRefused) {
    const std::string line = Record(1103, 1) + Record(2, 2, Tag(1, "x"));
    struct Case {
        // The finished bytes of the count tag; an empty text leaves the tag out.
        std::string count;
        int lines;
        int loads;
    } cases[] = {
        {Tag(1, "2"), 2, 1}, {Tag(1, "2"), 1, 0}, {Tag(1, "1"), 2, 0}, {Tag(1, "-1"), 0, 0}, {"", 0, 1}, {"", 1, 0},
    };
    for (const Case& c : cases) {
        std::string group = Record(1102, 0) + Record(1, 1, c.count);
        for (int i = 0; i < c.lines; ++i) group += line;
        Put("group.rec", group + End());
        LineList loaded;
        EXPECT_EQ(LoadObject(loaded), c.loads) << c.count << " with " << c.lines << " lines";
    }
}

// Of the damaged cells only "three" and "five" survive: for a repeated id the first cell wins.
// Loading still succeeds, and none of the attribute values -4, 7 and 40 reaches the line.
TEST_F(LineTest, DamagedCellsAndAttributesAreMadeSafe) {
    // Bytes before the first cell, a tag 0, an empty cell and a repeated tag.
    const std::string cells = "junk" + Tag(0, "zero") + Tag(3, "three") + Tag(4, "") +
                              Tag(3, "again") + Tag(5, "five");
    Put("group.rec", Record(1103, 0) + Record(1, 1, Tag(1, "-4") + Tag(3, "7") + Tag(5, "40")) +
                         Record(2, 1, cells) + End());
    Line line;
    ASSERT_TRUE(LoadObject(line));
    EXPECT_EQ(line.Cells().AsString().Compare(String((Tag(3, "three") + Tag(5, "five")).c_str())), 0);
    EXPECT_EQ(line.Protection(), Line::Protected);
    EXPECT_EQ(line.FontStyle(), 0);
    EXPECT_EQ(line.TextRows(), 0);
}

// The records break off inside a line, before its cells and without an end record. The load has to
// fail and must not leave the half-read line in the list.
TEST_F(LineTest, ALineGroupCutOffFailsAndAddsNoLine) {
    Put("group.rec", Record(1102, 0) + Record(1103, 1) + Record(1, 2, Tag(3, "1")));
    LineList list;
    EXPECT_FALSE(LoadObject(list));
    EXPECT_EQ(list.Count(), 0);
}

} // namespace
