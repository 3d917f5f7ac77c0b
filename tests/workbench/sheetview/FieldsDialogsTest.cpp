// The fields definition and views dialogs on their working copies: list marks, moves, new and
// erased fields, fixed fields, new, renamed, deleted and chosen views, and the refusals.
#include "core/table/Column.h"
#include "core/table/ColumnList.h"
#include "core/table/ColumnSetList.h"
#include "core/table/FieldFormat.h"
#include "kit/base/StringTable.h"
#include "sheetview/fields/FieldViewsDialog.h"
#include "sheetview/fields/FieldsDialog.h"
#include "tests/core/ServicesFixture.h"
#include "tests/workbench/sheetview/DialogRun.h"

#include <vector>

namespace {

using kit::test::DialogDriver;
using kit::test::ModalRequest;

// Both dialogs get a list of columns or views, are driven by a script through DialogRun, and are
// then asked for the list they ended with. What they open on the way is answered by a second
// script set with AnswerNested, which must be in place before Run. List 10 holds the entries in
// each of them, and button 1 accepts, but buttons 11 to 15 mean different things: 12 moves a field
// down in one and deletes a view in the other.
class FieldsDialogsTest : public CalendarTest {
protected:
    // Nested dialogs (field data, page format, value prompts) are answered by this script.
    void AnswerNested(std::function<void(DialogWindow&, DialogDriver&)> script) {
        // The script is copied and stays in use until it is replaced, so what it captures by
        // reference must live as long as the runs it answers.
        run.onOther = [script](ModalRequest& request) {
            // Message boxes pass through unanswered here. DialogRun has already put them into
            // boxes.
            if (request.GetKind() != ModalRequest::DialogRun) return;
            DialogDriver driver(*request.Dialog());
            script(*request.Dialog(), driver);
        };
    }
    // The list entries as the user sees them.
    static std::vector<std::string> Entries(DialogDriver& d) {
        // The list is read again at each call, so a script can compare the entries before and
        // after a step.
        std::vector<std::string> entries;
        for (int i = 0; i < d.Count(10); ++i)
            entries.push_back(d.Item(10, i));
        return entries;
    }

    DialogRun run;
};

// Five columns with ids 11 to 15; the second is hidden, the fourth a system field.
ColumnList FiveColumns() {
    ColumnList columns(String("Main view"));
    const char* names[] = {"Date", "Account", "Text", "Amount", "Vat"};
    for (int i = 0; i < 5; ++i) {
        // The list hands back its own column, so the changes below act on the one in the list, not
        // on the temporary.
        Column* column = columns.CreateColumn(Column(names[i], 11 + i, FieldFormat(FieldFormat::Text), 400));
        if (i == 1) column->SetVisible(0);
        if (i == 3) column->SetSystem(1);
    }
    return columns;
}

std::vector<int> Ids(const ColumnList& columns) {
    std::vector<int> ids;
    for (int i = 0; i < columns.Count(); ++i)
        ids.push_back(columns.ColumnAt(i)->GetId());
    return ids;
}

TEST_F(FieldsDialogsTest, TheListMarksVisibleFieldsAndMovesKeepTheSelection) {
    // The last argument is the field selected at the start, counted from 0: here "Account".
    FieldsDialog dialog(nullptr, FiveColumns(), PageLayout(), 1);
    std::vector<std::string> shown;
    int afterDown = -1, afterUpOnFirst = -1;
    EXPECT_EQ(run.Run(dialog,
                      [&](DialogDriver& d) {
                          shown = Entries(d);
                          // Button 12 moves the selected field down and 11 moves it up. "Account"
                          // goes from place 1 to 2, and the selection goes with it.
                          d.Click(12);
                          afterDown = d.Current(10);
                          d.Select(10, 0);
                          // The first field cannot go up nor, further on, the last one down. Both
                          // presses leave the order as it is.
                          d.Click(11);
                          afterUpOnFirst = d.Current(10);
                          d.Select(10, 4);
                          d.Click(12);
                          d.Click(1);
                      }),
              1);
    EXPECT_EQ(dialog.GetCaption(), "Main view");
    // A star marks a visible field and a blank a hidden one. The names appear in capitals although
    // the columns keep their own spelling.
    EXPECT_EQ(shown, (std::vector<std::string>{"*DATE", " ACCOUNT", "*TEXT", "*AMOUNT", "*VAT"}));
    EXPECT_EQ(afterDown, 2);
    EXPECT_EQ(afterUpOnFirst, 0);
    EXPECT_EQ(Ids(dialog.Columns()), (std::vector<int>{11, 13, 12, 14, 15}));
}

TEST_F(FieldsDialogsTest, ANewFieldTakesTheSmallestFreeIdAndIsAppendedSelected) {
    ColumnList columns = FiveColumns();
    // Ids 128 and 129 are taken, so 130 is the next one. Free ids below 128, such as 16, are
    // passed over because new fields are numbered from 128.
    columns.CreateColumn(Column("User1", 128, FieldFormat(FieldFormat::Text), 400));
    columns.CreateColumn(Column("User2", 129, FieldFormat(FieldFormat::Text), 400));
    FieldsDialog dialog(nullptr, columns, PageLayout(), 0);
    int newId = 0;
    // Ending the field data dialog with 1 accepts the new field, and ending it with 0, as further
    // down, gives it up.
    AnswerNested([&](DialogWindow& nested, DialogDriver&) { nested.EndDlg(1); });
    int selected = -1, count = 0;
    EXPECT_EQ(run.Run(dialog,
                      [&](DialogDriver& d) {
                          d.Click(14);
                          // Read while the dialog is open: the new field is the eighth, at place
                          // 7, and is selected at once.
                          selected = d.Current(10);
                          count = d.Count(10);
                          d.Click(1);
                      }),
              1);
    ASSERT_EQ(dialog.Columns().Count(), 8);
    newId = dialog.Columns().ColumnAt(7)->GetId();
    EXPECT_EQ(newId, 130);
    EXPECT_EQ(count, 8);
    EXPECT_EQ(selected, 7);

    FieldsDialog cancelled(nullptr, columns, PageLayout(), 0);
    AnswerNested([](DialogWindow& nested, DialogDriver&) { nested.EndDlg(0); });
    run.Run(cancelled, [](DialogDriver& d) {
        d.Click(14);
        d.Click(1);
    });
    EXPECT_EQ(cancelled.Columns().Count(), 7) << "a cancelled new field adds nothing";
}

TEST_F(FieldsDialogsTest, AddFieldDoesNothingWhenEveryUserIdIsTaken) {
    ColumnList columns;
    // 128 to 249 are all the ids a new field can get, 122 in number.
    for (int id = 128; id <= 249; ++id)
        columns.CreateColumn(
            Column(("F" + std::to_string(id)).c_str(), id, FieldFormat(FieldFormat::Text), 100));
    FieldsDialog dialog(nullptr, columns, PageLayout(), 0);
    int nested = 0;
    AnswerNested([&](DialogWindow& d, DialogDriver&) {
        ++nested;
        d.EndDlg(1);
    });
    run.Run(dialog, [](DialogDriver& d) {
        d.Click(14);
        d.Click(1);
    });
    // The dialog for the field's data is not even opened, so the user enters nothing that could
    // not be kept.
    EXPECT_EQ(nested, 0);
    EXPECT_EQ(dialog.Columns().Count(), 122);
}

TEST_F(FieldsDialogsTest, AnErasedFieldStaysMarkedAndASystemFieldIsRefused) {
    FieldsDialog dialog(nullptr, FiveColumns(), PageLayout(), 2);
    std::vector<std::string> shown;
    int nested = 0;
    AnswerNested([&](DialogWindow& d, DialogDriver&) {
        ++nested;
        d.EndDlg(1);
    });
    run.Run(dialog, [&](DialogDriver& d) {
        d.Click(15);
        // The erased field keeps its place in the list, so place 2 is still the same field.
        d.Select(10, 2);
        d.Click(13); // change data: nothing for an erased field
        d.Click(16); // change attributes: nothing either
        d.Select(10, 3);
        d.Click(15); // a system field
        shown = Entries(d);
        d.Click(1);
    });
    EXPECT_EQ(nested, 0);
    // The erased field shows dashes in place of its name and loses its star.
    EXPECT_EQ(shown, (std::vector<std::string>{"*DATE", " ACCOUNT", " -_-_-_-", "*AMOUNT", "*VAT"}));
    // The one box is the refusal for the system field. Erasing an ordinary field asks nothing.
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0].Text(), "Sytem field: cannot delete");
    const Column* erased = dialog.Columns().ColumnAt(2);
    EXPECT_TRUE(erased->isDeleted());
    // The column is marked but keeps its id, so the code that takes over the list can tell which
    // field to drop.
    EXPECT_EQ(erased->GetId(), 13);
    EXPECT_FALSE(dialog.Columns().ColumnAt(3)->isDeleted());
}

TEST_F(FieldsDialogsTest, FixedFieldsOfferNoDataAdditionOrErasure) {
    FieldsDialog dialog(nullptr, FiveColumns(), PageLayout(), 0);
    // Called before the dialog is shown, so that the buttons are hidden from the start.
    dialog.SetFieldsFixed();
    int hidden = -1, others = -1;
    AnswerNested([](DialogWindow&, DialogDriver& d) {
        // This answers the page format dialog behind button 17. The 2 typed for the left margin is
        // stored as 200.
        d.Type(16, "2");
        d.Click(1);
    });
    run.Run(dialog, [&](DialogDriver& d) {
        hidden = !d.isVisible(13) && !d.isVisible(14) && !d.isVisible(15);
        others = d.isVisible(16) && d.isVisible(11) && d.isVisible(12) && d.isVisible(17);
        // Moving stays allowed with fixed fields: the first one, id 11, changes places with 12.
        d.Click(12);
        d.Click(17);
        d.Click(1);
    });
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(others, 1);
    EXPECT_EQ(Ids(dialog.Columns()), (std::vector<int>{12, 11, 13, 14, 15}));
    EXPECT_EQ(dialog.Columns().GetPageLayout().Margin(PageLayout::LeftMargin), 200);
}

// Three views: the system views 1 and 2 and the user's view 1005, the first current.
ColumnSetList ThreeViews() {
    ColumnSetList views;
    const struct {
        int id;
        const char* name;
    } sets[] = {{1, "Journal"}, {2, "Short"}, {1005, "Mine"}};
    for (const auto& s : sets) {
        // Each view gets its own copy of the five columns, and name and id are set before Put
        // stores it under that id.
        ColumnList set = FiveColumns();
        set.SetName(String(s.name), 0);
        set.SetId(s.id);
        views.Put(set);
    }
    return views;
}

TEST_F(FieldsDialogsTest, AnAddedViewCopiesTheSelectedOneWithoutBecomingCurrent) {
    FieldViewsDialog dialog(nullptr, ThreeViews(), PageLayout());
    AnswerNested([](DialogWindow&, DialogDriver& d) {
        d.Type(11, "Copy");
        d.Click(1);
    });
    std::vector<std::string> added, shown;
    EXPECT_EQ(run.Run(dialog,
                      [&](DialogDriver& d) {
                          // The copy is to come from "Short", which is selected but not current,
                          // so the test can tell the two apart.
                          d.Select(10, 1);
                          d.Click(11);
                          added = Entries(d);
                          // Button 15 makes the selected view the current one. The new view takes
                          // the star, so adding it had selected it.
                          d.Click(15);
                          shown = Entries(d);
                          d.Click(1);
                      }),
              1);
    EXPECT_EQ(added, (std::vector<std::string>{"*Journal", " Short", " Mine", " Copy"}));
    EXPECT_EQ(shown, (std::vector<std::string>{" Journal", " Short", " Mine", "*Copy"}));
    const ColumnSetList& views = dialog.ColumnSets();
    // New views are numbered from 1000 with the first free id. Counting on from the highest id,
    // 1005, would have given 1006.
    EXPECT_EQ(views.GetIdAt(3), 1000);
    EXPECT_EQ(views.CurrentId(), 1000);
    EXPECT_TRUE(Ids(views.Get(1000)) == Ids(views.Get(2)));
}

TEST_F(FieldsDialogsTest, DeletingRefusesSystemViewsAndTheLastView) {
    FieldViewsDialog dialog(nullptr, ThreeViews(), PageLayout());
    std::vector<std::string> shown;
    run.Run(dialog, [&](DialogDriver& d) {
        d.Select(10, 0);
        // Refused with a box because view 1 is a system view. The user's view at place 2 then goes
        // without a question, so one box is left to count.
        d.Click(12);
        d.Select(10, 2);
        d.Click(12);
        shown = Entries(d);
        d.Click(1);
    });
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0].Text(), "System view: cannot delete");
    EXPECT_EQ(shown, (std::vector<std::string>{"*Journal", " Short"}));

    ColumnSetList single;
    ColumnList only = FiveColumns();
    // The only view has a user's id, so it is kept for being the last one and not for being a
    // system view.
    only.SetId(1000);
    single.Put(only);
    FieldViewsDialog last(nullptr, single, PageLayout());
    // The runner keeps the boxes of the run before, and the last check needs to see that this
    // refusal shows none.
    run.boxes.clear();
    run.Run(last, [](DialogDriver& d) {
        d.Select(10, 0);
        d.Click(12);
        d.Click(1);
    });
    EXPECT_EQ(last.ColumnSets().Count(), 1);
    EXPECT_TRUE(run.boxes.empty());
}

TEST_F(FieldsDialogsTest, RenamingAViewOffersItsNameAndLeavesItsPageTitle) {
    // The list is kept unchanged beside the dialog's working copy, to compare the page title at
    // the end.
    const ColumnSetList views = ThreeViews();
    FieldViewsDialog dialog(nullptr, views, PageLayout());
    std::string offered;
    std::vector<std::string> shown;
    AnswerNested([&](DialogWindow&, DialogDriver& d) {
        // Read before typing, to show that the prompt starts with the view's present name.
        offered = d.Text(11);
        d.Type(11, "Long");
        d.Click(1);
    });
    EXPECT_EQ(run.Run(dialog,
                      [&](DialogDriver& d) {
                          d.Select(10, 1);
                          d.Click(13);
                          shown = Entries(d);
                          d.Click(1);
                      }),
              1);
    EXPECT_EQ(offered, "Short");
    EXPECT_EQ(shown, (std::vector<std::string>{"*Journal", " Long", " Mine"}));
    // The name of a view and the title printed on its pages are separate, so renaming "Short" to
    // "Long" must leave text 1 of the page layout alone.
    EXPECT_EQ(TextBytes(dialog.ColumnSets().Get(2).GetPageLayout().Text(1)),
              TextBytes(views.Get(2).GetPageLayout().Text(1)));
}

TEST_F(FieldsDialogsTest, ADoubleClickClosesWithThatViewCurrent) {
    FieldViewsDialog dialog(nullptr, ThreeViews(), PageLayout());
    // Double-clicking place 2 both chooses the view and closes the dialog with result 1, without a
    // press on button 15 or 1.
    EXPECT_EQ(run.Run(dialog, [](DialogDriver& d) { d.Activate(10, 2); }), 1);
    EXPECT_EQ(dialog.ColumnSets().CurrentId(), 1005);
}

} // namespace
