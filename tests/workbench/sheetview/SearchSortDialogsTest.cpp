// The search, sort and extraction dialogs: their arrangement per mode and what they read back.
#include "core/table/Column.h"
#include "core/table/ColumnList.h"
#include "core/table/FieldFormat.h"
#include "resources/help/HelpIds.h"
#include "sheetview/searchsort/ExtractionDialog.h"
#include "sheetview/searchsort/SearchDialog.h"
#include "sheetview/searchsort/SortDialog.h"
#include "tests/core/ServicesFixture.h"
#include "tests/workbench/sheetview/DialogRun.h"

namespace {

using kit::test::DialogDriver;

// Opens the search, sort and extraction dialogs with scripted input, addressing their controls by
// bare id, and checks both what they show and the request, sort keys or criterion they give back.
// Each script runs while its dialog is open and has to click something that closes it; the number
// returned tells which way it was closed. In the search dialog 10 gives 1, 11 gives 2, 12 gives 3,
// and an empty search text turns 10 and 12 into 0. Values seen inside a script are kept in locals
// and mostly compared after the run.
class SearchSortDialogsTest : public CalendarTest {
protected:
    DialogRun run;
};

// The shown view: five columns with ids 11 to 15.
ColumnList FiveColumns() {
    ColumnList columns;
    const char* names[] = {"Date", "Account", "Text", "Amount", "Vat"};
    for (int i = 0; i < 5; ++i)
        columns.InsertColumn(Column(names[i], 11 + i, FieldFormat(FieldFormat::Text), 400), -1);
    return columns;
}

// A snapshot of the search dialog's controls, taken while it is open so that it can be checked
// after the dialog has closed. The numbers start at -1, which no control reports, so a script that
// never ran fails the comparisons with 0 and 1.
struct SearchView {
    std::string label14, label15, box19Text;
    int entry16Enabled = -1, entry17Visible = -1, boxesVisible = -1, replaceVisible = -1,
        replaceAllVisible = -1;
    int caseChecked = -1;
};

SearchView Look(DialogDriver& d) {
    SearchView v;
    v.label14 = d.Text(14);
    v.label15 = d.Text(15);
    v.box19Text = d.Text(19);
    v.entry16Enabled = d.isEnabled(16);
    // The entry and its label count as one: 1 needs both to be visible.
    v.entry17Visible = d.isVisible(17) && d.isVisible(15);
    // A sum from 0 to 3, so a mode that hides just some of the boxes shows up as 1 or 2.
    v.boxesVisible = d.isVisible(18) + d.isVisible(19) + d.isVisible(20);
    v.replaceVisible = d.isVisible(11);
    v.replaceAllVisible = d.isVisible(12);
    v.caseChecked = d.isChecked(19);
    return v;
}

TEST_F(SearchSortDialogsTest, TheSearchDialogIsArrangedForEachMode) {
    SearchRequest replace(1, String("old"), 1);
    replace.SetReplacement(String("new"));
    SearchDialog dialog(nullptr, replace);
    SearchView search, change, back;
    run.Run(dialog, [&](DialogDriver& d) {
        back = Look(d);
        d.Click(2);
    });
    EXPECT_EQ(back.label14, "~Search text:");
    EXPECT_EQ(back.label15, "~Replace with:");
    EXPECT_EQ(back.box19Text, "~Case");
    EXPECT_EQ(back.caseChecked, 0) << "replace mode shows the request's own flag";
    EXPECT_EQ(back.boxesVisible, 3);
    EXPECT_EQ(back.entry17Visible, 1);
    EXPECT_EQ(back.replaceVisible, 0);
    EXPECT_EQ(back.replaceAllVisible, 1);
    EXPECT_EQ(dialog.HelpId(), kHelpReplace);

    // The match has to come before the change step, since the step shows the matched text and
    // proposes its replacement. Only the matched part is exchanged: "an old text" becomes "an new
    // text". The copy leaves the replace request unchanged for the third opening.
    SearchRequest step = replace;
    ASSERT_TRUE(step.Match(String("an old text")));
    step.SetChangeStep();
    dialog.SetRequest(step);
    std::string found, proposed;
    run.Run(dialog, [&](DialogDriver& d) {
        change = Look(d);
        found = d.Text(16);
        proposed = d.Text(17);
        d.Click(2);
    });
    EXPECT_EQ(change.label14, "~Field text");
    EXPECT_EQ(change.label15, "C~hange with");
    EXPECT_EQ(found, "an old text");
    EXPECT_EQ(proposed, "an new text");
    EXPECT_EQ(change.entry16Enabled, 0);
    EXPECT_EQ(change.replaceVisible, 1);
    EXPECT_EQ(change.boxesVisible, 0);

    // Going back to the first request on the same dialog proves that the change step's labels,
    // disabled entry and hidden boxes are all undone.
    dialog.SetRequest(replace);
    run.Run(dialog, [&](DialogDriver& d) {
        back = Look(d);
        d.Click(2);
    });
    EXPECT_EQ(back.label14, "~Search text:");
    EXPECT_EQ(back.label15, "~Replace with:");
    EXPECT_EQ(back.entry16Enabled, 1);
    EXPECT_EQ(back.boxesVisible, 3);
    EXPECT_EQ(back.replaceVisible, 0);

    SearchDialog find(nullptr, SearchRequest(1, String("x"), 0));
    run.Run(find, [&](DialogDriver& d) {
        search = Look(d);
        d.Click(2);
    });
    EXPECT_EQ(search.entry17Visible, 0);
    EXPECT_EQ(search.replaceAllVisible, 0);
    EXPECT_EQ(search.replaceVisible, 0);
    EXPECT_EQ(find.HelpId(), kHelpSearch);
}

TEST_F(SearchSortDialogsTest, ANewSearchAlwaysStartsWithTheCaseBoxChecked) {
    SearchDialog dialog(nullptr, SearchRequest(1, String("abc"), 0));
    int checked[2] = {-1, -1};
    // The first opening clears the box and reads back a request that minds case. The second
    // opening of the same dialog must still show the box checked, so in search mode the request's
    // own flag is not what sets it.
    for (int opening = 0; opening < 2; ++opening) {
        EXPECT_EQ(run.Run(dialog,
                          [&](DialogDriver& d) {
                              checked[opening] = d.isChecked(19);
                              d.Click(19);
                              d.Click(10);
                          }),
                  1);
        EXPECT_FALSE(dialog.GetRequest().isIgnoreCase());
    }
    EXPECT_EQ(checked[0], 1);
    EXPECT_EQ(checked[1], 1);
}

TEST_F(SearchSortDialogsTest, TheSearchTextIsReadBackInCapitalsWhenCaseIsIgnored) {
    SearchDialog dialog(nullptr, SearchRequest(1, String(""), 1));
    EXPECT_EQ(run.Run(dialog,
                      [](DialogDriver& d) {
                          d.Type(16, "miller");
                          // Replace mode takes the box from the request, where it is clear, so one
                          // click turns ignoring case on. The text was typed before that, so the
                          // capitals cannot come from the typing; the replacement keeps its own
                          // case.
                          d.Click(19);
                          d.Click(18);
                          d.Type(17, "Smith");
                          d.Click(12);
                      }),
              3);
    const SearchRequest back = dialog.GetRequest();
    EXPECT_EQ(TextBytes(back.Pattern()), "MILLER");
    EXPECT_EQ(TextBytes(back.Replacement()), "Smith");
    EXPECT_TRUE(back.isIgnoreCase());
    EXPECT_TRUE(back.isWholeWord());
    EXPECT_FALSE(back.isSelectedFieldOnly());
}

TEST_F(SearchSortDialogsTest, AnEmptySearchTextMakesEveryButtonCancel) {
    for (int button : {10, 12}) {
        SearchDialog dialog(nullptr, SearchRequest(1, String("x"), 1));
        EXPECT_EQ(run.Run(dialog,
                          [&](DialogDriver& d) {
                              d.Type(16, "");
                              d.Click(button);
                          }),
                  0)
            << button;
    }
    // In a change step the entry that may be empty is the new text. Here an empty text is a real
    // answer, which clears the field, so the button still returns 2 and not the 0 of a cancel.
    SearchRequest step(1, String("a"), 1);
    ASSERT_TRUE(step.Match(String("abc")));
    step.SetChangeStep();
    SearchDialog dialog(nullptr, step);
    EXPECT_EQ(run.Run(dialog,
                      [](DialogDriver& d) {
                          d.Type(17, "");
                          d.Click(11);
                      }),
              2);
    EXPECT_TRUE(dialog.GetRequest().NewText().isEmpty());
}

TEST_F(SearchSortDialogsTest, TheSortDialogPreselectsTheCursorColumnAndReadsBackTheKeys) {
    // The 2 is a position counted from 0, so the third column is preselected; the list shows its
    // name in capitals.
    SortDialog dialog(nullptr, FiveColumns(), 2);
    std::string first;
    int count = 0, second = -1, ascending = -1, descending = -1, okWithoutKey = -1;
    EXPECT_EQ(run.Run(dialog,
                      [&](DialogDriver& d) {
                          first = d.Item(14, d.Current(14));
                          count = d.Count(15);
                          second = d.Current(15);
                          EXPECT_TRUE(d.isChecked(17) && d.isChecked(18) && d.isChecked(19));
                          d.Click(20);
                          ascending = d.isChecked(17);
                          descending = d.isChecked(20);
                          // Entry 0 stands for no column, which is why five columns make six
                          // entries. The result is read while the dialog is still open, to show
                          // that OK was refused.
                          d.Select(14, 0);
                          d.Click(1);
                          okWithoutKey = dialog.Result();
                          // Entry n is column n counted from 1, so entry 4 gives id 14 and entry 1
                          // gives id 11. The second list is left on entry 0 and reads back as -1.
                          d.Select(14, 4);
                          d.Select(16, 1);
                          d.Click(1);
                      }),
              1);
    EXPECT_EQ(first, "TEXT");
    EXPECT_EQ(count, 6);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(ascending, 0);
    EXPECT_EQ(descending, 1);
    EXPECT_EQ(okWithoutKey, 0) << "OK without a first key does nothing";
    SortSpec order;
    // The dialog has only three keys. Presetting the fourth with 99 shows whether GetSpec writes
    // beyond them.
    order.SetKey(3, 99, 1);
    dialog.GetSpec(order);
    EXPECT_EQ(order.KeyColumn(0), 14);
    EXPECT_FALSE(order.isAscending(0));
    EXPECT_EQ(order.KeyColumn(1), -1);
    EXPECT_EQ(order.KeyColumn(2), 11);
    EXPECT_TRUE(order.isAscending(2));
    EXPECT_EQ(order.KeyColumn(3), 99) << "the fourth key stays as constructed";
}

TEST_F(SearchSortDialogsTest, TheExtractionDialogBuildsTheCriterionAsChosen) {
    // Field entry 0 reads back as column 0, and entry n as id 10 + n, so 2 gives 12 and 5 gives
    // 15. The operator is stored as its entry number. The value turns into capitals only when case
    // is ignored, and OK is accepted even with nothing chosen.
    const struct {
        const char* name;
        int fieldEntry, operatorEntry;
        const char* value;
        int ignoreCase;
        int column, op;
        const char* stored;
    } cases[] = {
        {"no field, equal", 0, 1, "x", 0, 0, 1, "x"},
        {"second field, contains, case", 2, 7, "abc", 1, 12, 7, "ABC"},
        {"nothing chosen", 0, 0, "", 0, 0, 0, ""},
        {"last field, not empty", 5, 9, "keep Case", 0, 15, 9, "keep Case"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExtractionDialog dialog(nullptr, FiveColumns());
        int operators = 0;
        std::string equal;
        EXPECT_EQ(run.Run(dialog,
                          [&](DialogDriver& d) {
                              operators = d.Count(11);
                              equal = d.Item(11, 1);
                              d.Select(10, c.fieldEntry);
                              d.Select(11, c.operatorEntry);
                              d.Type(12, c.value);
                              // The box starts clear, so it is clicked only in the rows that want
                              // it checked.
                              if (c.ignoreCase) d.Click(13);
                              d.Click(1);
                          }),
                  1);
        EXPECT_EQ(operators, 10);
        EXPECT_EQ(equal, "=");
        const Criterion criterion = dialog.GetCriterion();
        EXPECT_EQ(criterion.ColumnId(), c.column);
        EXPECT_EQ(criterion.GetOperator(), c.op);
        EXPECT_EQ(TextBytes(criterion.Value()), c.stored);
        EXPECT_EQ(criterion.isCaseInsensitive(), c.ignoreCase);
    }
}

} // namespace
