// Merging one table into another: how the source's columns meet the target's, and that no cell
// of one column ever lands on another's.
#include "TableFixture.h"

#include <bitset>
#include <map>

namespace {

using Cells = std::map<int, std::string>;

// Holds the name as a bare pointer, so the characters must outlive the call to Table that reads
// them.
struct ColumnDefinition {
    int id;
    const char* name;
    int type;
};

class TableMergeTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        RegisterCoreStrings();
    }

    // The table has no owner and one column set, selected as its view. Inserting at -1 appends, so
    // the view shows the columns in the order of the definitions.
    static std::unique_ptr<TableData> Table(const std::vector<ColumnDefinition>& columns) {
        auto table = std::make_unique<TableData>(nullptr);
        ColumnList set;
        set.SetId(1);
        for (const ColumnDefinition& c : columns)
            set.InsertColumn(Column(c.name, c.id, FieldFormat(c.type), 100), -1);
        table->PutColumnSet(set);
        table->SelectColumnSet(1);
        return table;
    }
    // A line with raw cells, written without checks (the values are already stored forms).
    static void AddLine(LineList& lines, const Cells& cells) {
        Line* line = lines.AppendNew();
        for (const auto& [id, text] : cells)
            (void)line->SetCell(id, String(text.c_str()), FieldFormat(FieldFormat::Text));
    }
    // Collects the cells by tag. The map alone would let a second cell with the same tag replace
    // the first unnoticed, so the bit set records the tags seen and reports a double.
    static Cells CellsOf(const Line& line) {
        Cells cells;
        std::bitset<256> seen;
        line.Cells().ForEachSegment([&](int tag, const char* content, unsigned length) {
            EXPECT_FALSE(seen.test(tag)) << "tag " << tag << " twice in one line";
            seen.set(tag);
            cells[tag] = std::string(content, length);
        });
        return cells;
    }
    static std::vector<int> ViewIds(const TableData& table) {
        std::vector<int> ids;
        for (int p = 0; p < table.ViewColumns().Count(); ++p)
            ids.push_back(table.ViewColumns().ColumnAt(p)->GetId());
        return ids;
    }
};

constexpr int T = FieldFormat::Text;
constexpr int N = FieldFormat::Number;

TEST_F(TableMergeTest, SourceColumnsMeetTheTargetsByIdThenByName) {
    // Ids are matched first, then names, and the type must agree in both. In the second case PRICE
    // cannot keep 130, a text column in the target; 128 is used there, 129 in the source, so it
    // gets 131. In the last case PRICE claims target column 130 by name, so QTY, which has that
    // very id, moves to 128. The cells 131 to 130 and 130 to 128 must be renumbered together, or
    // one would overwrite the other.
    const struct {
        const char* name;
        std::vector<ColumnDefinition> target, source;
        Cells sourceCells;
        std::vector<int> mergedIds;
        Cells appendedCells;
    } cases[] = {
        {"same id and type: the cells merge",
         {{1, "KEY", T}, {130, "NOTE", T}},
         {{1, "KEY", T}, {130, "NOTE", T}},
         {{1, "a"}, {130, "x"}},
         {1, 130},
         {{1, "a"}, {130, "x"}}},
        {"same id, other type: a copy with the first id free in both tables",
         {{1, "KEY", T}, {128, "ONE", T}, {130, "NOTE", T}},
         {{1, "KEY", T}, {129, "TWO", T}, {130, "PRICE", N}},
         {{1, "a"}, {129, "b"}, {130, "5"}},
         {1, 128, 130, 129, 131},
         {{1, "a"}, {129, "b"}, {131, "5"}}},
        {"same name and type, other id: moved into the target column",
         {{1, "KEY", T}, {140, "PRICE", N}},
         {{1, "KEY", T}, {150, "PRICE", N}},
         {{1, "a"}, {150, "7"}},
         {1, 140},
         {{1, "a"}, {140, "7"}}},
        {"same name, other type: appended as it is",
         {{1, "KEY", T}, {140, "PRICE", N}},
         {{1, "KEY", T}, {150, "PRICE", T}},
         {{1, "a"}, {150, "cheap"}},
         {1, 140, 150},
         {{1, "a"}, {150, "cheap"}}},
        {"two source columns led to one target column: the second is appended",
         {{1, "KEY", T}, {130, "PRICE", N}},
         {{1, "KEY", T}, {131, "PRICE", N}, {130, "QTY", N}},
         {{1, "a"}, {131, "9"}, {130, "2"}},
         {1, 130, 128},
         {{1, "a"}, {130, "9"}, {128, "2"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto target = Table(c.target);
        auto source = Table(c.source);
        // The same line is used in all cases, also where the target has no column 130. The merge
        // must leave it as it is, known column or not.
        AddLine(target->Lines(), {{1, "own"}, {130, "mine"}});
        AddLine(source->Lines(), c.sourceCells);
        // Example lines must be renumbered by the same rules as the ordinary ones.
        AddLine(source->ExampleLines(), c.sourceCells);
        // Kept to show that the merge renumbers copies: the source's own line must still have its
        // old ids afterwards.
        const Cells sourceBefore = CellsOf(*source->Lines().At(0));

        ASSERT_EQ(target->MergeTable(*source), 1);
        EXPECT_EQ(ViewIds(*target), c.mergedIds);
        ASSERT_EQ(target->LineCount(), 2);
        EXPECT_EQ(CellsOf(*target->Lines().At(0)), (Cells{{1, "own"}, {130, "mine"}}));
        EXPECT_EQ(CellsOf(*target->Lines().At(1)), c.appendedCells);
        ASSERT_EQ(target->ExampleLines().Count(), 1);
        EXPECT_EQ(CellsOf(*target->ExampleLines().At(0)), c.appendedCells);
        EXPECT_EQ(CellsOf(*source->Lines().At(0)), sourceBefore);
        EXPECT_TRUE(target->isModified());
    }
}

TEST_F(TableMergeTest, ACopyNeverTakesAnIdThatASourceCellUses) {
    // Both tables use 128 with different types, so PRICE needs a new id. Going by the columns
    // alone 129 would be free, but a source cell carries it; PRICE must get 130, or its 4 would
    // meet the stray text in one column.
    auto target = Table({{1, "KEY", T}, {128, "NOTE", T}});
    auto source = Table({{1, "KEY", T}, {128, "PRICE", N}});
    // A cell of a column the source's view does not show any more.
    AddLine(source->Lines(), {{1, "a"}, {128, "4"}, {129, "stray"}});
    ASSERT_EQ(target->MergeTable(*source), 1);
    EXPECT_EQ(ViewIds(*target), (std::vector<int>{1, 128, 130}));
    EXPECT_EQ(CellsOf(*target->Lines().At(0)), (Cells{{1, "a"}, {129, "stray"}, {130, "4"}}));
}

TEST_F(TableMergeTest, WithoutAFreeIdTheColumnsCellsAreLeftOut) {
    std::vector<ColumnDefinition> full{{1, "KEY", T}};
    // The names are completed in a loop of their own before pointers to them are taken. Appending
    // to the vector later could move the strings and leave the earlier pointers dangling.
    std::vector<std::string> names;
    for (int id = ColumnList::kFirstUserId; id <= ColumnList::kLastUserId; ++id)
        names.push_back("C" + std::to_string(id));
    for (int id = ColumnList::kFirstUserId; id <= ColumnList::kLastUserId; ++id)
        full.push_back({id, names[id - ColumnList::kFirstUserId].c_str(), T});
    auto target = Table(full);
    // Column 130 is text in the target and a number here, so it needs a copy, and the target
    // already uses the whole range of user ids.
    auto source = Table({{1, "KEY", T}, {130, "PRICE", N}});
    AddLine(source->Lines(), {{1, "a"}, {130, "5"}});
    // The merge still succeeds: the line arrives with its key, and only the cell without a column
    // is dropped.
    ASSERT_EQ(target->MergeTable(*source), 1);
    EXPECT_EQ(target->ViewColumns().Count(), static_cast<int>(full.size()));
    EXPECT_EQ(CellsOf(*target->Lines().At(0)), (Cells{{1, "a"}}));
}

TEST_F(TableMergeTest, NewColumnsJoinTheOtherViewsHidden) {
    auto target = Table({{1, "KEY", T}});
    // A second view, stored but not selected. The merge must add the new column here too, hidden,
    // while the selected view shows it.
    ColumnList second;
    second.SetId(2);
    second.InsertColumn(Column("KEY", 1, FieldFormat(T), 100), -1);
    target->PutColumnSet(second);
    auto source = Table({{1, "KEY", T}, {140, "PRICE", N}});
    ASSERT_EQ(target->MergeTable(*source), 1);
    const ColumnList other = target->GetColumnSet(2);
    // Stops the test if the column is absent, since the next line uses the pointer.
    ASSERT_NE(other.FindColumn(140), nullptr);
    EXPECT_FALSE(other.FindColumn(140)->isVisible());
    EXPECT_TRUE(target->ViewColumns().FindColumn(140)->isVisible());
}

} // namespace
