// The views of a table and the stored table definitions: putting, selecting and removing column
// sets, applying edited columns to every set, window placements, and the record groups.
#include "core/table/ColumnSetList.h"
#include "core/table/ViewSet.h"

#include "RecordFixture.h"

#include <vector>

namespace {

// Builds a set named after its id, "view 5" for 5, with columns of width 300 appended in the given
// order. All columns share one name, as only their ids have to differ. The check inside is an
// EXPECT because an ASSERT cannot be used in a function that returns a value.
ColumnList SetOf(int id, std::vector<int> columns = {}) {
    ColumnList set(String(("view " + std::to_string(id)).c_str()));
    set.SetId(id);
    for (int column : columns) EXPECT_TRUE(set.InsertColumn(Column("c", column, FieldFormat(), 300), -1));
    return set;
}

std::vector<int> SetIds(const ColumnSetList& sets) {
    std::vector<int> ids;
    for (int i = 0; i < sets.Count(); ++i) ids.push_back(sets.GetIdAt(i));
    return ids;
}

class ColumnSetListTest : public RecordTest {};

// Id 0 is refused because Get(0) stands for the current set. Putting an id that is already there
// replaces that set where it stands, so the order stays 5, 7 and the current set does not change.
TEST_F(ColumnSetListTest, TheFirstSetPutBecomesCurrentAndLaterPutsReplaceInPlace) {
    ColumnSetList sets;
    EXPECT_EQ(sets.Put(SetOf(0)), 0);
    EXPECT_EQ(sets.Count(), 0);
    ASSERT_TRUE(sets.Put(SetOf(5)));
    ASSERT_TRUE(sets.Put(SetOf(7)));
    EXPECT_EQ(sets.CurrentId(), 5);
    ASSERT_TRUE(sets.Put(SetOf(5, {1, 2})));
    EXPECT_EQ(SetIds(sets), (std::vector<int>{5, 7}));
    // Get(0) gives set 5 with its two new columns; an id that is not in the list gives an empty
    // set with id 0.
    EXPECT_EQ(sets.Get(0).Count(), 2);
    EXPECT_EQ(sets.Get(7).Count(), 0);
    EXPECT_EQ(sets.Get(8).GetId(), 0);
}

// Selecting an unknown id changes nothing. Removing the current set makes the first remaining one
// current, here 5 after 9 is gone, while removing another set leaves the choice alone. Once the
// list is empty the current id is 0 and Get(0) gives an empty set.
TEST_F(ColumnSetListTest, SelectAndRemoveKeepACurrentSetWhileThereIsOne) {
    ColumnSetList sets;
    for (int id : {5, 7, 9}) ASSERT_TRUE(sets.Put(SetOf(id)));
    EXPECT_EQ(sets.Select(8), 0);
    EXPECT_EQ(sets.CurrentId(), 5);
    ASSERT_TRUE(sets.Select(9));
    ASSERT_TRUE(sets.Remove(9));
    EXPECT_EQ(sets.CurrentId(), 5);
    EXPECT_EQ(sets.Remove(9), 0);
    ASSERT_TRUE(sets.Remove(7));
    EXPECT_EQ(sets.CurrentId(), 5);
    ASSERT_TRUE(sets.Remove(5));
    EXPECT_EQ(sets.CurrentId(), 0);
    EXPECT_EQ(sets.Get(0).Count(), 0);
    EXPECT_EQ(sets.Get(0).GetId(), 0);
}

TEST_F(ColumnSetListTest, NamesAndNewIds) {
    ColumnSetList sets;
    // New ids start at 1000, above the range that isValidId accepts, so they cannot meet an id
    // from 1 to 999.
    EXPECT_EQ(sets.NewId(), 1000);
    for (int id : {1, 1000, 1001}) ASSERT_TRUE(sets.Put(SetOf(id)));
    EXPECT_EQ(sets.NewId(), 1002);
    // The name starts filled to show that a failed lookup empties it and does not leave the old
    // text.
    String name("stale");
    EXPECT_EQ(sets.GetName(1000, name), 1);
    EXPECT_STREQ(name.Text(), "view 1000");
    EXPECT_EQ(sets.GetName(3, name), 0);
    EXPECT_TRUE(name.isEmpty());
    EXPECT_EQ(sets.GetIdAt(3), 0);
    EXPECT_TRUE(ColumnList::isValidId(999));
    EXPECT_FALSE(ColumnList::isValidId(1000));
    EXPECT_FALSE(ColumnList::isValidId(0));
}

// The edited list carries three kinds of change: a column marked as deleted, one with a new name
// and type, and one that is new. Each is applied to both sets, though set 2 never had column 10.
TEST_F(ColumnSetListTest, EditedColumnsReachEverySet) {
    ColumnSetList sets;
    ASSERT_TRUE(sets.Put(SetOf(1, {10, 11})));
    ASSERT_TRUE(sets.Put(SetOf(2, {11})));
    ColumnList changed;
    Column gone("gone", 10, FieldFormat(), 1);
    gone.SetDeleted(1);
    ASSERT_TRUE(changed.InsertColumn(gone, -1));
    ASSERT_TRUE(changed.InsertColumn(Column("retyped", 11, FieldFormat(FieldFormat::Amount), 1), -1));
    ASSERT_TRUE(changed.InsertColumn(Column("added", 130, FieldFormat(), 1), -1));
    sets.ApplyColumnChanges(changed);
    for (int id : {1, 2}) {
        const ColumnList* set = sets.Find(id);
        EXPECT_EQ(set->FindColumn(10), nullptr) << id;
        EXPECT_EQ(set->FindColumn(11)->GetFieldFormat().Type(), FieldFormat::Amount) << id;
        EXPECT_STREQ(set->FindColumn(11)->Name().Text(), "RETYPED") << id;
        ASSERT_NE(set->FindColumn(130), nullptr) << id;
        // A new column arrives hidden, so the views look as before until the user shows it.
        EXPECT_EQ(set->FindColumn(130)->isVisible(), 0) << id;
    }
}

// Unlike an edit of the columns, a change of display settings stays in one view: only the set with
// the shown list's id takes the width 777.
TEST_F(ColumnSetListTest, UpdateColumnsStoresSettingsIntoTheSetOfTheSameId) {
    ColumnSetList sets;
    ASSERT_TRUE(sets.Put(SetOf(1, {10})));
    ASSERT_TRUE(sets.Put(SetOf(2, {10})));
    ColumnList shown = SetOf(2, {10});
    shown.FindColumn(10)->SetWidth(777);
    sets.UpdateColumns(shown);
    EXPECT_EQ(sets.Find(2)->FindColumn(10)->Width(), 777);
    EXPECT_EQ(sets.Find(1)->FindColumn(10)->Width(), 300);
}

TEST_F(ColumnSetListTest, CopiesAreDeep) {
    ColumnSetList sets;
    ASSERT_TRUE(sets.Put(SetOf(1, {10})));
    sets.SetFieldsFixed(1);
    ColumnSetList copy(sets);
    // Replacing the copy's set by an empty one must leave the column in the original.
    ASSERT_TRUE(copy.Put(SetOf(1)));
    EXPECT_EQ(sets.Find(1)->Count(), 1);
    EXPECT_EQ(copy.isFieldsFixed(), 1);
    EXPECT_EQ(copy.CurrentId(), 1);
}

TEST_F(ColumnSetListTest, AViewSetSurvivesSaveAndLoad) {
    ViewSet view;
    view.SetName("Report");
    view.SetTableId(120);
    view.SetShowsInfoPanel(1);
    ASSERT_TRUE(view.SetKeyColumn(31));
    WindowPlacement placement;
    placement.SetPosition(10, 20);
    placement.SetSize(300, 200);
    placement.SetState(WindowPlacement::MinimisedState);
    view.SetPlacement(placement);
    ColumnList first = SetOf(1, {31, 2});
    PageLayout layout;
    layout.SetText(5, "Period 2025");
    first.SetPageLayout(layout);
    ASSERT_TRUE(view.ColumnSets().Put(first));
    ASSERT_TRUE(view.ColumnSets().Put(SetOf(1000, {2})));
    // The second set is selected so that the current id after loading can only come from the file;
    // the first set would also be current by default.
    ASSERT_TRUE(view.ColumnSets().Select(1000));
    view.ColumnSets().SetFieldsFixed(1);
    ViewSet loaded;
    ASSERT_TRUE(RoundTrip(view, loaded));
    EXPECT_STREQ(loaded.Name().Text(), "Report");
    EXPECT_EQ(loaded.TableId(), 120);
    EXPECT_EQ(loaded.ShowsInfoPanel(), 1);
    EXPECT_EQ(loaded.KeyColumn(), 31);
    EXPECT_EQ(loaded.Placement(), placement);
    const ColumnSetList& sets = loaded.ColumnSets();
    EXPECT_EQ(SetIds(sets), (std::vector<int>{1, 1000}));
    EXPECT_EQ(sets.CurrentId(), 1000);
    EXPECT_EQ(sets.isFieldsFixed(), 1);
    // Compares the whole set, page layout included.
    EXPECT_EQ(*sets.Find(1), first);
}

TEST_F(ColumnSetListTest, ACurrentIdNamingNoSetFallsBackToTheFirstSet) {
    // Builds the records of one set inside the list's group, with the set's id under tag 2.
    const auto set = [&](const std::string& id) { return Record(1104, 1) + Record(1, 2, Tag(2, id)); };
    Put("group.rec", Record(1106, 0) + Record(1, 1, Tag(1, "8")) + set("3") + set("4") + End());
    ColumnSetList sets;
    // The list already holds a set, which must be gone after loading: the file replaces the
    // contents and does not add to them.
    ASSERT_TRUE(sets.Put(SetOf(99)));
    ASSERT_TRUE(LoadObject(sets));
    EXPECT_EQ(SetIds(sets), (std::vector<int>{3, 4}));
    EXPECT_EQ(sets.CurrentId(), 3);
}

// The file names 0, 4, 5 and again 4. The set with id 0 is left out, and the second 4 replaces the
// first in its place, which gives 4, 5 with the name "second".
TEST_F(ColumnSetListTest, LoadedSetsKeepTheirIdsUniqueAndNonZero) {
    const auto set = [&](const std::string& id, const std::string& name) {
        return Record(1104, 1) + Record(1, 2, Tag(1, name) + Tag(2, id));
    };
    Put("group.rec", Record(1106, 0) + Record(1, 1, Tag(1, "4")) + set("0", "zero") + set("4", "first") +
                         set("5", "other") + set("4", "second") + End());
    ColumnSetList sets;
    ASSERT_TRUE(LoadObject(sets));
    EXPECT_EQ(SetIds(sets), (std::vector<int>{4, 5}));
    EXPECT_STREQ(sets.Find(4)->Name().Text(), "second");
    EXPECT_EQ(sets.CurrentId(), 4);
}

// A key column may be at most 254, the highest column id. A refused value leaves the one set
// before.
TEST_F(ColumnSetListTest, KeyColumnsOutsideTheColumnIdsAreRefused) {
    ViewSet view;
    ASSERT_TRUE(view.SetKeyColumn(254));
    EXPECT_EQ(view.SetKeyColumn(255), 0);
    EXPECT_EQ(view.SetKeyColumn(-1), 0);
    EXPECT_EQ(view.KeyColumn(), 254);
    // From a file, a key column out of range becomes 0, meaning none, and the rest of the group
    // still loads.
    Put("group.rec", Record(1112, 0) + Record(1, 1, Tag(30, "300") + Tag(10, "7")) + End());
    ViewSet loaded;
    ASSERT_TRUE(LoadObject(loaded));
    EXPECT_EQ(loaded.KeyColumn(), 0);
    EXPECT_EQ(loaded.TableId(), 7);
}

// A window past the edge is moved back and keeps its size: on a width of 1024, one of 300 goes to
// x = 724. A window larger than the screen is cut to the screen and put at 0, 0, and a negative
// width becomes 0.
TEST_F(ColumnSetListTest, PlacementsFitIntoTheScreen) {
    const struct {
        const char* name;
        int x, y, width, height;
        int fitX, fitY, fitWidth, fitHeight;
    } cases[] = {
        {"inside", 10, 20, 300, 200, 10, 20, 300, 200},
        {"larger than the screen", -5, 40, 2000, 900, 0, 0, 1024, 768},
        {"past the right edge", 900, 700, 300, 200, 724, 568, 300, 200},
        {"negative size", 10, 10, -50, 100, 10, 10, 0, 100},
    };
    for (const auto& c : cases) {
        WindowPlacement placement;
        placement.SetPosition(c.x, c.y);
        placement.SetSize(c.width, c.height);
        placement.FitInto(Dimension(1024, 768));
        EXPECT_EQ(placement.X(), c.fitX) << c.name;
        EXPECT_EQ(placement.Y(), c.fitY) << c.name;
        EXPECT_EQ(placement.Width(), c.fitWidth) << c.name;
        EXPECT_EQ(placement.Height(), c.fitHeight) << c.name;
    }
}

TEST_F(ColumnSetListTest, APlacementIsSavedAsOneRecordOfNumbers) {
    WindowPlacement placement;
    placement.SetKind(WindowPlacement::MessagesWindowKind);
    placement.SetSize(640, 0);
    ASSERT_TRUE(SaveObject(placement));
    // Zero values are left out of the record, as here the position and the height.
    EXPECT_EQ(Get("group.rec"), Record(1117, 0) + Record(1, 1, Tag(3, "640") + Tag(6, "1") + Tag(7, "2")) + End());
    WindowPlacement loaded;
    // A position set beforehand must be cleared by loading, since the file has no tags for it.
    loaded.SetPosition(5, 5);
    ASSERT_TRUE(LoadObject(loaded));
    EXPECT_EQ(loaded, placement);
}

} // namespace
