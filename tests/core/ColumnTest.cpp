// Column definitions and the column lists of a table's views: name rules, id rules, positions,
// moves and merges, width scaling, and the record groups of both.
#include "core/table/ColumnList.h"

#include "RecordFixture.h"

#include <climits>
#include <string>
#include <vector>

namespace {

// The ids of a list in display order.
std::vector<int> Ids(const ColumnList& list) {
    std::vector<int> ids;
    for (int i = 0; i < list.Count(); ++i) ids.push_back(list.ColumnAt(i)->GetId());
    return ids;
}

// The names follow the ids, so column 5 is called "C5" once the name is normalised. An id that
// cannot be inserted fails the calling test.
ColumnList ListOf(std::vector<int> ids) {
    ColumnList list;
    for (int id : ids) EXPECT_TRUE(list.InsertColumn(Column(("c" + std::to_string(id)).c_str(), id, FieldFormat(), 300), -1));
    return list;
}

class ColumnTest : public RecordTest {};

// Blanks inside a name become a single underscore, a dot or blank at the end is dropped, and
// letters go to capitals, accented ones included. Names are cut to 20 characters. The fourth case
// has its blank as the 20th character, so the end must be trimmed after the cut or an underscore
// would stay.
TEST_F(ColumnTest, NamesAreNormalised) {
    const struct {
        const char* given;
        const char* name;
    } cases[] = {
        {"net amount.", "NET_AMOUNT"},
        {"a  b", "A_B"},
        {"abcdefghijklmnopqrstuvwxy", "ABCDEFGHIJKLMNOPQRST"},
        {"nineteen characters x", "NINETEEN_CHARACTERS"}, // the cut leaves a trailing blank
        {"\xe9t\xe9 net", "\xc9T\xc9_NET"},
        {"", ""},
        {"  ..", ""},
    };
    for (const auto& c : cases) {
        Column column;
        column.SetName(c.given);
        EXPECT_EQ(TextBytes(column.Name()), c.name) << c.given;
    }
}

// Only the name is normalised; heading and description keep the text as given. The width loses its
// fraction, 250.9 becoming 250, and a value too large for an int is held at INT_MAX, because
// converting it directly is undefined.
TEST_F(ColumnTest, TheConstructorAlignsNonTextRightAndKeepsTheGivenHeading) {
    const Column amount("net amount", 12, FieldFormat(FieldFormat::Amount), 250.9);
    EXPECT_EQ(TextBytes(amount.Name()), "NET_AMOUNT");
    EXPECT_EQ(TextBytes(amount.Heading()), "net amount");
    EXPECT_EQ(TextBytes(amount.Description()), "net amount");
    EXPECT_EQ(amount.Alignment(), Column::AlignRight);
    EXPECT_EQ(amount.Width(), 250);
    EXPECT_EQ(amount.isVisible(), 1);
    EXPECT_EQ(Column("text", 1, FieldFormat(FieldFormat::Text), 1e30).Alignment(), Column::AlignLeft);
    EXPECT_EQ(Column("huge", 1, FieldFormat(), 1e30).Width(), INT_MAX);
}

TEST_F(ColumnTest, AFixedProtectionCannotBeSwitchedOff) {
    Column column;
    // Fixing the protection also switches it on. From then on neither the setter nor settings
    // copied from an unprotected column can take it off.
    column.SetProtectionFixed(1);
    EXPECT_EQ(column.isProtected(), 1);
    column.SetProtected(0);
    EXPECT_EQ(column.isProtected(), 1);
    Column unprotected;
    column.CopySettings(unprotected);
    EXPECT_EQ(column.isProtected(), 1);
}

// The settings copied are those of the display, such as heading, format, widths and visibility.
// Name, id and field format say what the column is and stay, and so do the system and line break
// marks.
TEST_F(ColumnTest, CopySettingsTakesTheDisplaySettingsOnly) {
    Column target("target", 5, FieldFormat(FieldFormat::Date), 100);
    Column source("source", 9, FieldFormat(FieldFormat::Amount), 700);
    source.SetFormat("0.00");
    source.SetPixelWidth(70);
    source.SetVisible(0);
    source.SetSystem(1);
    source.SetLineBreak(1);
    target.CopySettings(source);
    EXPECT_EQ(TextBytes(target.Name()), "TARGET");
    EXPECT_EQ(target.GetId(), 5);
    EXPECT_EQ(target.GetFieldFormat().Type(), FieldFormat::Date);
    EXPECT_EQ(TextBytes(target.Heading()), "source");
    EXPECT_EQ(TextBytes(target.Format()), "0.00");
    EXPECT_EQ(target.Width(), 700);
    EXPECT_EQ(target.PixelWidth(), 70);
    EXPECT_EQ(target.isVisible(), 0);
    EXPECT_EQ(target.isSystem(), 0);
    EXPECT_EQ(target.isLineBreak(), 0);
}

TEST_F(ColumnTest, InsertRefusesAnInvalidOrUsedId) {
    ColumnList list = ListOf({3, 7});
    // Valid ids run from 1 to 254, and each may occur once in a list.
    for (int id : {0, -1, 255, 7}) EXPECT_EQ(list.InsertColumn(Column("x", id, FieldFormat(), 1), 0), 0) << id;
    EXPECT_EQ(Ids(list), (std::vector<int>{3, 7}));
    EXPECT_EQ(list.InsertColumn(Column("x", 254, FieldFormat(), 1), 1), 1);
    // A position beyond the end appends.
    EXPECT_EQ(list.InsertColumn(Column("y", 1, FieldFormat(), 1), 99), 1);
    EXPECT_EQ(Ids(list), (std::vector<int>{3, 254, 7, 1}));
}

// The returned pointer leads to the column inside the list and not to a copy, so a change made
// through it is seen by later lookups. A refused id gives a null pointer, which callers must
// check.
TEST_F(ColumnTest, CreateColumnGivesTheStoredColumnToSetUp) {
    ColumnList list;
    Column* column = list.CreateColumn(Column("code", 2, FieldFormat(), 200));
    ASSERT_NE(column, nullptr);
    column->SetSystem(1);
    EXPECT_EQ(list.FindColumn(2)->isSystem(), 1);
    EXPECT_EQ(list.CreateColumn(Column("again", 2, FieldFormat(), 200)), nullptr);
}

// Users' columns take the ids 128 to 249. Lower ids do not count, so a list of 1 and 2 still gives
// 128, and with all 122 in use the answer is -1.
TEST_F(ColumnTest, FreeIdIsTheSmallestUnusedUserId) {
    EXPECT_EQ(ListOf({128, 130}).FreeId(), 129);
    EXPECT_EQ(ListOf({1, 2}).FreeId(), 128);
    std::vector<int> all;
    for (int id = 128; id <= 249; ++id) all.push_back(id);
    EXPECT_EQ(ListOf(all).FreeId(), -1);
}

// Ids next to the temporary range, 250 and 255, are refused, and so is one already in the list.
// The name is made from the id, TEMP1 for 251, and the width is 400.
TEST_F(ColumnTest, TemporaryColumnsTakeOnlyTheirOwnIds) {
    ColumnList list;
    EXPECT_EQ(list.AddTemporaryColumn(250, FieldFormat()), 0);
    EXPECT_EQ(list.AddTemporaryColumn(255, FieldFormat()), 0);
    EXPECT_EQ(list.AddTemporaryColumn(251, FieldFormat(FieldFormat::Amount)), 1);
    EXPECT_EQ(list.AddTemporaryColumn(251, FieldFormat()), 0);
    Column temporary;
    ASSERT_TRUE(list.GetColumn(251, temporary));
    EXPECT_EQ(TextBytes(temporary.Name()), "TEMP1");
    EXPECT_EQ(temporary.Width(), 400);
    EXPECT_EQ(temporary.GetFieldFormat().Type(), FieldFormat::Amount);
}

// The first argument is a column id, the second a position in the list without that column. Moving
// 1 to position 2 in 1, 2, 3 first leaves 2, 3 and then gives 2, 3, 1. Position -1 means the end.
TEST_F(ColumnTest, MoveCountsTheNewPositionAfterTheRemoval) {
    ColumnList list = ListOf({1, 2, 3});
    ASSERT_TRUE(list.MoveColumn(1, 2));
    EXPECT_EQ(Ids(list), (std::vector<int>{2, 3, 1}));
    ASSERT_TRUE(list.MoveColumn(1, 0));
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 2, 3}));
    ASSERT_TRUE(list.MoveColumn(2, -1));
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(list.MoveColumn(9, 0), 0);
}

// A refused call leaves its output as it was, so the values set beforehand must still be there.
// SwapColumns needs both positions to exist and otherwise moves nothing.
TEST_F(ColumnTest, PositionOperationsRefuseMissingPositions) {
    ColumnList list = ListOf({4, 5});
    Column out("untouched", 77, FieldFormat(), 1);
    int id = -3;
    EXPECT_EQ(list.GetColumnAt(2, out), 0);
    EXPECT_EQ(list.GetIdAt(-1, id), 0);
    EXPECT_EQ(id, -3);
    EXPECT_EQ(out.GetId(), 77);
    EXPECT_EQ(list.SwapColumns(0, 2), 0);
    EXPECT_EQ(list.DeleteAt(2), 0);
    EXPECT_EQ(list.isSkippedAt(5), 0);
    ASSERT_TRUE(list.SwapColumns(0, 1));
    EXPECT_EQ(Ids(list), (std::vector<int>{5, 4}));
}

// The id of a column at another position is refused, as lookups by id would then find two.
TEST_F(ColumnTest, SetColumnAtKeepsTheIdsUnique) {
    ColumnList list = ListOf({4, 5});
    EXPECT_EQ(list.SetColumnAt(0, Column("dup", 5, FieldFormat(), 1)), 0);
    EXPECT_EQ(list.SetColumnAt(0, Column("bad", 0, FieldFormat(), 1)), 0);
    EXPECT_EQ(list.SetColumnAt(0, Column("new", 6, FieldFormat(), 1)), 1);
    EXPECT_EQ(Ids(list), (std::vector<int>{6, 5}));
}

// Unlike the lookups by position, GetDecimals and FindId set their output to 0 when they find
// nothing, so callers cannot rely on an earlier value.
TEST_F(ColumnTest, ByIdLookupsAndNames) {
    ColumnList list = ListOf({4, 5});
    list.FindColumn(5)->GetFieldFormat().SetDecimals(3);
    int position = -1, decimals = -1, id = -1;
    EXPECT_TRUE(list.FindPosition(5, position));
    EXPECT_EQ(position, 1);
    EXPECT_TRUE(list.GetDecimals(5, decimals));
    EXPECT_EQ(decimals, 3);
    EXPECT_FALSE(list.GetDecimals(6, decimals));
    EXPECT_EQ(decimals, 0);
    EXPECT_TRUE(list.FindId("C5", id));
    EXPECT_EQ(id, 5);
    // The search compares exactly, and stored names are in capitals.
    EXPECT_FALSE(list.FindId("c5", id));
    EXPECT_EQ(id, 0);
}

// For an id already in the list only the display settings are taken: the width becomes 900 but the
// name stays C4. An unknown valid id is appended as a new column, and an invalid one is refused.
TEST_F(ColumnTest, SetColumnMergesSettingsOrAppends) {
    ColumnList list = ListOf({4});
    Column changed("renamed", 4, FieldFormat(FieldFormat::Amount), 900);
    ASSERT_TRUE(list.SetColumn(changed));
    EXPECT_EQ(list.FindColumn(4)->Width(), 900);
    EXPECT_EQ(TextBytes(list.FindColumn(4)->Name()), "C4");
    ASSERT_TRUE(list.SetColumn(Column("added", 8, FieldFormat(), 1)));
    EXPECT_EQ(Ids(list), (std::vector<int>{4, 8}));
    EXPECT_EQ(list.SetColumn(Column("bad", 300, FieldFormat(), 1)), 0);
}

// The counterpart of SetColumn: name and field format are taken and the width of 300 stays. A
// column that is not yet in the list is appended hidden.
TEST_F(ColumnTest, SetColumnAndFormatTakesNameAndFormatOrAppendsHidden) {
    ColumnList list = ListOf({4});
    Column changed("new name", 4, FieldFormat(FieldFormat::Date), 900);
    ASSERT_TRUE(list.SetColumnAndFormat(changed));
    EXPECT_EQ(TextBytes(list.FindColumn(4)->Name()), "NEW_NAME");
    EXPECT_EQ(list.FindColumn(4)->GetFieldFormat().Type(), FieldFormat::Date);
    EXPECT_EQ(list.FindColumn(4)->Width(), 300);
    ASSERT_TRUE(list.SetColumnAndFormat(Column("added", 9, FieldFormat(), 1)));
    EXPECT_EQ(list.FindColumn(9)->isVisible(), 0);
}

// The width is divided by the factor and the fraction dropped: 300 / 2.54 gives 118 and 1000 /
// 2.54 gives 393. A factor of 0 cannot divide, so the earlier pixel widths stay.
TEST_F(ColumnTest, ScaleWidthsGivesDeviceUnitsAndIgnoresAZeroFactor) {
    ColumnList list = ListOf({1, 2});
    list.FindColumn(2)->SetWidth(1000);
    list.ScaleWidths(2.54L);
    EXPECT_EQ(list.FindColumn(1)->PixelWidth(), 118);
    EXPECT_EQ(list.FindColumn(2)->PixelWidth(), 393);
    list.ScaleWidths(0);
    EXPECT_EQ(list.FindColumn(1)->PixelWidth(), 118);
}

TEST_F(ColumnTest, DeleteHiddenColumnsKeepsTheOrderOfTheRest) {
    ColumnList list = ListOf({1, 2, 3, 4});
    // One hidden column lies between visible ones and one is the last, so positions shift during
    // the removal.
    list.SetVisible(2, 0);
    list.SetVisible(4, 0);
    list.DeleteHiddenColumns();
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 3}));
}

TEST_F(ColumnTest, ANamedListTitlesItsPageLayoutAndCopiesAreDeep) {
    ColumnList list(String("Accounts"));
    EXPECT_EQ(TextBytes(list.GetPageLayout().Text(1)), "Accounts");
    // With 0 as second argument the name changes alone and the title in the page layout stays.
    list.SetName("Other", 0);
    EXPECT_EQ(TextBytes(list.GetPageLayout().Text(1)), "Accounts");
    list.SetName(String(std::string(60, 'n').c_str()), 1);
    // Names of lists are cut to 50 characters.
    EXPECT_EQ(list.Name().Length(), 50u);
    ASSERT_TRUE(list.InsertColumn(Column("a", 1, FieldFormat(), 1), -1));
    ColumnList copy(list);
    copy.FindColumn(1)->SetWidth(5);
    EXPECT_EQ(list.FindColumn(1)->Width(), 1);
    // Assignment replaces the columns the copy held before and does not add to them.
    copy = ListOf({7});
    EXPECT_EQ(Ids(copy), (std::vector<int>{7}));
}

// The two columns differ in type, visibility, alignment and marks, so a setting lost in the file
// shows up in the comparison.
TEST_F(ColumnTest, AListSurvivesSaveAndLoad) {
    ColumnList list(String("Journal"));
    list.SetId(3);
    PageLayout layout = list.GetPageLayout();
    layout.SetMargin(PageLayout::TopMargin, 250);
    list.SetPageLayout(layout);
    FieldFormat amount(FieldFormat::Amount);
    amount.SetDecimals(2);
    amount.SetUpperLimit("999.99");
    Column* first = list.CreateColumn(Column("amount", 20, amount, 400));
    first->SetFormat("#'###.00");
    first->SetProtectionFixed(1);
    first->SetPixelWidth(77);
    first->SetLineBreak(1);
    first->SetSystem(1);
    Column* second = list.CreateColumn(Column("text", 3, FieldFormat(), 900));
    second->SetVisible(0);
    second->SetAlignment(Column::AlignCentre);
    ColumnList loaded;
    ASSERT_TRUE(RoundTrip(list, loaded));
    EXPECT_EQ(loaded, list);
    // These values are also checked one by one, so that the test does not rest on the comparison
    // operator alone.
    EXPECT_EQ(loaded.FindColumn(3)->isVisible(), 0);
    EXPECT_EQ(TextBytes(loaded.FindColumn(20)->GetFieldFormat().UpperLimit()), "999.99");
}

TEST_F(ColumnTest, LoadingLeavesOutColumnsWhoseIdCannotHoldCells) {
    // Builds the records of one column, with its id under tag 10, followed by the nested group of
    // its field format.
    const auto column = [&](const std::string& id) {
        return Record(1105, 1) + Record(1, 2, Tag(1, "C" + id) + Tag(10, id)) + Record(1110, 2) + Record(1, 3, Tag(3, "1"));
    };
    Put("group.rec", Record(1104, 0) + Record(1, 1, Tag(2, "4")) + column("0") + column("5") + column("300") +
                         column("5") + column("254") + End());
    ColumnList list;
    ASSERT_TRUE(LoadObject(list));
    EXPECT_EQ(list.GetId(), 4);
    // Ids 0 and 300 are outside the valid range and the second 5 is already taken. Leaving a
    // column out does not disturb the ones after it, so 254 still loads.
    EXPECT_EQ(Ids(list), (std::vector<int>{5, 254}));
    EXPECT_EQ(list.FindColumn(5)->GetFieldFormat().Type(), FieldFormat::Number);
}

// This group has no nested field format and still loads.
TEST_F(ColumnTest, AFixedProtectionStaysOnWhenTheFileSaysOtherwise) {
    Put("group.rec", Record(1105, 0) + Record(1, 1, Tag(7, "1") + Tag(10, "2") + Tag(12, "9")) + End());
    Column column;
    ASSERT_TRUE(LoadObject(column));
    EXPECT_EQ(column.isProtected(), 1);
    EXPECT_EQ(column.isVisible(), 1);
}

} // namespace
