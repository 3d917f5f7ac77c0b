// The undo history as pure logic: no window is ever touched, so the windows are distinct
// addresses only.
#include "sheetview/undo/UndoHistory.h"
#include "core/table/Line.h"
#include "core/table/LineList.h"

#include <gtest/gtest.h>

namespace {

// Drives the undo history through pushes, pops, depth changes and dropped windows, and watches the
// two things it hands out: the steps to undo, newest first, and the paste source, which is the
// saved lines of the latest delete or copy. Push opens a record and SaveLine then fills the one
// pushed last, until it is closed. First line numbers double as labels, so a list such as 40, 30,
// 20 shows which steps survived and in what order.
char g_windows[3];
// The pointer may be compared but never dereferenced, since no window lives at that address.
SheetWindow* WindowA() {
    return reinterpret_cast<SheetWindow*>(&g_windows[0]);
}
SheetWindow* WindowB() {
    return reinterpret_cast<SheetWindow*>(&g_windows[1]);
}

// The position serves as a label by which a test can recognise the saved line later.
Line Marked(int number) {
    Line line;
    line.SetPosition(number);
    return line;
}

// A record of the kind at first line `first`, holding `lines` saved lines numbered from first.
int PushWith(UndoHistory& history, int kind, int first, int lines = 1, SheetWindow* window = WindowA()) {
    // The result is that of Push, not the number of steps kept: the fourth push at depth three
    // gives 4 while StepCount stays at 3, and at depth 0 it is 0.
    const int count = history.Push(kind, window, CellPos(first, 0), first, 0);
    for (int i = 0; i < lines; ++i)
        history.SaveLine(Marked(first + i), first + i);
    return count;
}

// The first lines of the undo steps, newest first, popping them all.
std::vector<int> PopAll(UndoHistory& history) {
    // The first line is read before each Pop, which takes that step away. The closing check holds
    // that a Pop with no steps left returns 0. The paste source may outlive the emptied list.
    std::vector<int> firsts;
    while (history.CanUndo()) {
        firsts.push_back(history.NewestFirstLine());
        EXPECT_EQ(history.Pop(), 1);
    }
    EXPECT_EQ(history.Pop(), 0);
    return firsts;
}

} // namespace

TEST(UndoHistoryTest, KeepsTheNewestDepthStepsWithTheirLines) {
    UndoHistory history;
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(PushWith(history, UndoModifiedKind, i * 10, 2), i);
    ASSERT_EQ(history.StepCount(), 3);
    ASSERT_NE(history.NewestLines(), nullptr);
    EXPECT_EQ(history.NewestLines()->Count(), 2);
    EXPECT_EQ(history.NewestLines()->At(1)->Position(), 41);
    EXPECT_EQ(history.NewestPosition(), CellPos(40, 0));
    EXPECT_EQ(PopAll(history), (std::vector<int>{40, 30, 20}));
    // With no step left the accessors must answer with zero values and null, not with data of the
    // last popped step.
    EXPECT_EQ(history.NewestKind(), 0);
    EXPECT_EQ(history.NewestWindow(), nullptr);
    EXPECT_EQ(history.NewestPosition(), CellPos(0, 0));
    EXPECT_EQ(history.NewestLines(), nullptr);
}

TEST(UndoHistoryTest, AnInsertionSavesNoLines) {
    UndoHistory history;
    history.Push(UndoInsertedKind, WindowA(), CellPos(0, 0), 5, 2);
    // SaveLine is ignored for an insertion, so no line list appears; the line count of 2 comes
    // from the last argument of Push.
    history.SaveLine(Marked(5), 5);
    EXPECT_EQ(history.NewestLines(), nullptr);
    EXPECT_EQ(history.Newest()->LineCount(), 2);
}

TEST(UndoHistoryTest, DepthZeroRecordsNothing) {
    UndoHistory history;
    history.SetDepth(0);
    EXPECT_EQ(PushWith(history, UndoModifiedKind, 1), 0);
    EXPECT_EQ(PushWith(history, UndoDeletedKind, 2), 0);
    // Deletes and copies are refused at depth 0 too, so there is no paste source either.
    EXPECT_EQ(PushWith(history, UndoCopiedKind, 3), 0);
    EXPECT_EQ(history.CanUndo(), 0);
    EXPECT_EQ(history.PasteLines(), nullptr);
    EXPECT_EQ(history.isPasteSourceOf(WindowA()), 0);
}

// The first delete leaves the list at the second push but lives on as the paste source until the
// second delete replaces it (the sanitizer sees a freed record being read).
TEST(UndoHistoryTest, ADeleteDroppedByTheDepthStaysThePasteSource) {
    UndoHistory history;
    history.SetDepth(1);
    PushWith(history, UndoDeletedKind, 7, 3);
    history.Push(UndoModifiedKind, WindowA(), CellPos(0, 0), 1, 0);
    ASSERT_NE(history.PasteLines(), nullptr);
    EXPECT_EQ(history.PasteLines()->Count(), 3);
    // The modification has taken the only step, yet it did not replace the paste source: that
    // still holds the three lines from 7 on.
    EXPECT_EQ(history.NewestKind(), UndoModifiedKind);
    PushWith(history, UndoDeletedKind, 20, 1);
    EXPECT_EQ(history.PasteLines()->Count(), 1);
    EXPECT_EQ(history.PasteLines()->At(0)->Position(), 20);
    // Popping the delete step keeps its lines as the paste source.
    EXPECT_EQ(history.Pop(), 1);
    EXPECT_EQ(history.PasteLines()->Count(), 1);
}

TEST(UndoHistoryTest, ACopyAtFullDepthKeepsEveryStepAndBecomesThePasteSource) {
    UndoHistory history;
    PushWith(history, UndoDeletedKind, 1);
    // No lines are passed, as an insertion saves none.
    PushWith(history, UndoInsertedKind, 2, 0);
    PushWith(history, UndoModifiedKind, 3);
    PushWith(history, UndoCopiedKind, 50, 4);
    // A copy is not an undo step: it pushes none of the three out and does not become the newest.
    EXPECT_EQ(history.StepCount(), 3);
    EXPECT_EQ(history.NewestKind(), UndoModifiedKind);
    EXPECT_EQ(history.NewestFirstLine(), 3);
    ASSERT_NE(history.PasteLines(), nullptr);
    EXPECT_EQ(history.PasteLines()->Count(), 4);
    // Once closed, the copy takes no more lines; the steps are all still there.
    history.CloseRecord();
    history.SaveLine(Marked(99), 99);
    EXPECT_EQ(history.PasteLines()->Count(), 4);
    EXPECT_EQ(PopAll(history), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(history.PasteLines()->Count(), 4);
}

TEST(UndoHistoryTest, SetDepthDropsTheOldestAndIgnoresValuesOutOfRange) {
    UndoHistory history;
    history.SetDepth(5);
    for (int i = 1; i <= 5; ++i)
        PushWith(history, UndoModifiedKind, i);
    // These lie just outside the accepted range; 0 and 30 are taken as depths elsewhere in these
    // tests.
    for (int bad : {31, -1}) {
        history.SetDepth(bad);
        EXPECT_EQ(history.Depth(), 5);
        EXPECT_EQ(history.StepCount(), 5);
    }
    history.SetDepth(2);
    EXPECT_EQ(history.Depth(), 2);
    // Shrinking from five steps to two takes effect at once and keeps the newest, 5 and 4.
    EXPECT_EQ(PopAll(history), (std::vector<int>{5, 4}));
    history.SetDepth(30);
    EXPECT_EQ(history.Depth(), 30);
}

TEST(UndoHistoryTest, DropWindowForgetsOnlyThatWindowsRecords) {
    UndoHistory history;
    history.SetDepth(10);
    PushWith(history, UndoModifiedKind, 1, 1, WindowA());
    PushWith(history, UndoModifiedKind, 2, 1, WindowB());
    PushWith(history, UndoDeletedKind, 3, 1, WindowA());
    PushWith(history, UndoModifiedKind, 4, 1, WindowB());
    history.DropWindow(WindowA());
    // The paste source came from the delete in the dropped window, so it goes with that window,
    // while the other window's steps keep their order.
    EXPECT_EQ(history.PasteLines(), nullptr);
    EXPECT_EQ(history.NewestWindow(), WindowB());
    EXPECT_EQ(PopAll(history), (std::vector<int>{4, 2}));

    PushWith(history, UndoCopiedKind, 8, 1, WindowB());
    PushWith(history, UndoModifiedKind, 9, 1, WindowB());
    // This window has no records left, so dropping it again must change nothing. The one remaining
    // step is the modification at 9, as the copy does not count.
    history.DropWindow(WindowA());
    EXPECT_EQ(history.isPasteSourceOf(WindowB()), 1);
    EXPECT_EQ(history.isPasteSourceOf(WindowA()), 0);
    EXPECT_EQ(history.StepCount(), 1);
}

TEST(UndoHistoryTest, ClearLetsGoOfTheStepsAndThePasteSource) {
    UndoHistory history;
    // The delete is held both as a step and as the paste source, so Clear has to release it in
    // both places.
    PushWith(history, UndoDeletedKind, 1, 2);
    PushWith(history, UndoModifiedKind, 2);
    history.Clear();
    EXPECT_EQ(history.CanUndo(), 0);
    EXPECT_EQ(history.PasteLines(), nullptr);
    // Nothing is pushed last any more either.
    history.SaveLine(Marked(3), 3);
    EXPECT_EQ(history.PasteLines(), nullptr);
}

TEST(UndoHistoryTest, AThousandEditsAtDepthThreeLeaveExactlyThreeSteps) {
    UndoHistory history;
    for (int i = 0; i < 1000; ++i)
        PushWith(history, UndoModifiedKind, i);
    EXPECT_EQ(PopAll(history), (std::vector<int>{999, 998, 997}));
}
