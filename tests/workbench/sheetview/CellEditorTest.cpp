// The cell editor key by key, through the window as the user reaches it: typed characters, keys
// that the accelerator table turns into commands, and presses in and outside the strip.
#include "kit/gui/DexClipboard.h"
#include "sheetview/GridLayout.h"
#include "sheetview/undo/UndoHistory.h"
#include "tests/workbench/sheetview/InteractionFixture.h"

namespace {

// Short scripts of keys and mouse presses are played through a real window by RunStep, and
// KeyByKey then compares the end state: what the editor shows, what the table holds, how many undo
// steps exist and where the cursor stands. The tests after it cover what one table row cannot
// express, such as the clipboard, protection, scrolling of the strip, notices to the worksheet and
// painted pixels. They share one distinction: typed text stays in the editor until Enter, Down or
// a press on another cell stores it.
enum StepKind { Char, Key, StripPress, CellPress };

// The kind decides how RunStep reads value: a character code, a key code, an x position in the
// strip or a grid line. The modifier keys count for Key steps alone.
struct Step {
    StepKind kind;
    int value;
    int keys = 0;
};

// Going through unsigned char keeps a letter above 127 a positive code where char is signed.
Step Ch(char c) {
    return {Char, static_cast<unsigned char>(c)};
}
Step K(int vk, int keys = 0) {
    return {Key, vk, keys};
}

// Rows are brace-initialised by position, so a new field has to be added to each row at the same
// place. A maximum length of 0 sets no limit: "xabc" is accepted with it.
struct EditorCase {
    const char* name;
    const char* cell;
    int type;
    int maxLength;
    std::vector<Step> steps;
    const char* text;
    int caret;
    // The pair is start and end, with the end left out: {0, 2} covers the first two characters,
    // and equal numbers, such as {1, 1} at caret 1, mean that nothing is selected.
    Selection selection;
    int editing;
    const char* stored;
    int undoSteps;
    int cursorLine;
};

// Each row: the cell's text, the column's type and maximum length, the steps, then the editor's
// text, caret, selection and editing flag, the stored cell, the undo steps and the cursor's line.
// clang-format off
const EditorCase kCases[] = {
    {"a typed digit replaces the loaded text", "abc", FieldFormat::Text, 0,
     {Ch('7')}, "7", 1, {1, 1}, 1, "abc", 0, 0},
    {"F2 then typing inserts before the loaded text", "abc", FieldFormat::Text, 0,
     {K(VkF2), Ch('x')}, "xabc", 1, {1, 1}, 1, "abc", 0, 0},
    {"Down stores the text with one undo step and moves down", "abc", FieldFormat::Text, 0,
     {Ch('x'), K(VkDown)}, "", 0, {0, 0}, 0, "x", 1, 1},
    {"Esc gives the text back and stores nothing", "abc", FieldFormat::Text, 0,
     {Ch('x'), Ch('y'), K(VkEsc)}, "abc", 0, {0, 0}, 0, "abc", 0, 0},
    {"Shift+Home from a selection 2..5 with the caret at 5 selects 0..2", "abcdef", FieldFormat::Text, 0,
     {K(VkF2), K(VkRight), K(VkRight), K(VkRight, KeyShift), K(VkRight, KeyShift), K(VkRight, KeyShift),
      K(VkHome, KeyShift)}, "abcdef", 0, {0, 2}, 1, "abcdef", 0, 0},
    {"Backspace removes before the caret and Delete at it", "abcd", FieldFormat::Text, 0,
     {K(VkF2), K(VkEnd), K(VkBackspace), K(VkHome), K(VkDelete)}, "bc", 0, {0, 0}, 1, "abcd", 0, 0},
    {"a typed character replaces the selection", "abcd", FieldFormat::Text, 0,
     {K(VkF2), K(VkRight, KeyShift), K(VkRight, KeyShift), Ch('z')}, "zcd", 1, {1, 1}, 1, "abcd", 0, 0},
    {"Alt+Backspace deletes while editing", "abc", FieldFormat::Text, 0,
     {K(VkF2), K(VkBackspace, KeyAlt)}, "bc", 0, {0, 0}, 1, "abc", 0, 0},
    {"a character past the column's maximum length is dropped", "abc", FieldFormat::Text, 3,
     {K(VkF2), K(VkEnd), Ch('x')}, "abc", 3, {3, 3}, 1, "abc", 0, 0},
    {"a refused value keeps editing and swallows Enter and Down", "", FieldFormat::Number, 0,
     {Ch('x'), K(VkEnter), K(VkDown)}, "x", 1, {1, 1}, 1, "", 0, 0},
    {"a press outside the strip with a refused value is swallowed", "", FieldFormat::Number, 0,
     {Ch('x'), {CellPress, 2}}, "x", 1, {1, 1}, 1, "", 0, 0},
    {"a press outside the strip stores the text and moves the cursor", "abc", FieldFormat::Text, 0,
     {Ch('q'), {CellPress, 2}}, "", 0, {0, 0}, 0, "q", 1, 2},
    {"a press in the strip while editing keeps the typed text and moves the caret", "abc", FieldFormat::Text, 0,
     {Ch('x'), Ch('y'), Ch('z'), {StripPress, CellEditor::kTextIndent + 7 + 2}}, "xyz", 1, {1, 1}, 1, "abc", 0, 0},
    {"a press in the strip starts editing the loaded text", "abc", FieldFormat::Text, 0,
     {{StripPress, CellEditor::kTextIndent + 14 + 5}}, "abc", 3, {3, 3}, 1, "abc", 0, 0},
    {"F2 and Down store a number again", "125", FieldFormat::Number, 0,
     {K(VkF2), K(VkDown)}, "", 0, {0, 0}, 0, "125", 1, 1},
};
// clang-format on

class CellEditorTest : public InteractionTest, public ::testing::WithParamInterface<EditorCase> {};

void RunStep(InputWindow& window, const Step& step) {
    switch (step.kind) {
    case Char:
        kit::test::TypeCharacter(window, step.value);
        break;
    case Key:
        kit::test::PressKey(window, step.value, step.keys);
        break;
    case StripPress:
        // The y of 5 lies in the strip, which takes the top row of the window. The release follows
        // the press at the same point so that no drag selects text.
        kit::test::SendMouse(window, EvMouseButtonDn, Point(step.value, 5), MouseLeft);
        kit::test::SendMouse(window, EvMouseButtonUp, Point(step.value, 5), MouseLeft);
        break;
    case CellPress: {
        Rectangle cell;
        // The step names a line, and the layout turns it into pixels, so the cases hold wherever
        // the strip pushes the grid.
        window.Layout().CellRect(CellPos(step.value, 0), cell);
        // Three pixels in from the corner is inside the cell and off its border.
        const Point p(cell.x + 3, cell.y + 3);
        kit::test::SendMouse(window, EvMouseButtonDn, p, MouseLeft);
        kit::test::SendMouse(window, EvMouseButtonUp, p, MouseLeft);
        break;
    }
    }
}

} // namespace

TEST_P(CellEditorTest, KeyByKey) {
    const EditorCase& c = GetParam();
    InputWindow& window = MakeWindow({{1, 100, c.type, c.maxLength}, {2, 60}}, 4);
    // Put and Cell name a column by its id, here 1, while CellPos and GoToCell count columns from
    // 0.
    Put(window, 0, 1, c.cell);
    // The text was put in behind the cursor's back, so the cursor reads the cell again and the
    // editor starts from it.
    window.Cursor().Reload();
    for (const Step& step : c.steps)
        RunStep(window, step);
    const CellEditor& editor = *window.Editor();
    EXPECT_EQ(Str(editor.Text()), c.text);
    EXPECT_EQ(editor.Caret(), c.caret);
    EXPECT_EQ(editor.GetSelection(), c.selection);
    EXPECT_EQ(editor.isEditing(), c.editing);
    // While a case ends in mid-edit, this is still the old text: typing "7" over "abc" leaves
    // "abc" stored.
    EXPECT_EQ(Cell(window, 0, 1), c.stored);
    EXPECT_EQ(UndoSteps(), c.undoSteps);
    EXPECT_EQ(window.Cursor().GetLine(), c.cursorLine);
}

// GoogleTest accepts no blanks or signs in a test name, so just letters and digits are kept: "F2
// and Down store a number again" becomes "F2andDownstoreanumberagain". Two case names that differ
// only in blanks or signs would collide.
INSTANTIATE_TEST_SUITE_P(Cases, CellEditorTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name;
    // std::isalnum is undefined for negative values, hence the cast.
    for (const char* p = info.param.name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
});

namespace {

std::string Clipboard() {
    char buffer[300] = {};
    const int n = DexClipboard::Retrieve(buffer, DexClipboard::GetItemSize());
    // The length comes from the count Retrieve returns, not from a search for a closing zero.
    return std::string(buffer, static_cast<size_t>(n));
}

} // namespace

TEST_F(InteractionTest, TheClipboardKeysCopyCutAndPasteTheSelectedText) {
    InputWindow& window = MakeWindow({{1, 100, FieldFormat::Text, 6}}, 2);
    Put(window, 0, 1, "abcd");
    window.Cursor().Reload();
    // A known text put in first shows whether a copy or cut with nothing selected overwrites the
    // clipboard.
    DexClipboard::Insert("keep");
    // F2 starts editing with the caret at 0 and no selection, which the next two keys depend on.
    kit::test::PressKey(window, VkF2);
    kit::test::PressKey(window, VkInsert, KeyCtrl);
    EXPECT_EQ(Clipboard(), "keep") << "an empty selection leaves the clipboard";
    kit::test::PressKey(window, VkDelete, KeyCtrl);
    EXPECT_EQ(Clipboard(), "keep");
    // Two steps from caret 0 select 0..2, the "ab" of "abcd".
    kit::test::PressKey(window, VkRight, KeyShift);
    kit::test::PressKey(window, VkRight, KeyShift);
    kit::test::PressKey(window, VkInsert, KeyCtrl);
    EXPECT_EQ(Clipboard(), "ab");
    // The cut takes "ab" out of the text and leaves it on the clipboard for the paste below.
    kit::test::PressKey(window, VkDelete, KeyCtrl);
    EXPECT_EQ(Str(window.Editor()->Text()), "cd");
    kit::test::PressKey(window, VkEnd);
    kit::test::PressKey(window, VkInsert, KeyShift);
    EXPECT_EQ(Str(window.Editor()->Text()), "cdab");
    // "cdab" has 4 characters and the column takes 6, so 3 more would make 7. The paste is refused
    // whole rather than cut to the two that would fit.
    DexClipboard::Insert("xyz");
    kit::test::PressKey(window, VkInsert, KeyShift);
    EXPECT_EQ(Str(window.Editor()->Text()), "cdab") << "a paste past the limit inserts nothing";
    // Nothing has stored the edit yet, so the table still holds the first text.
    EXPECT_EQ(Cell(window, 0, 1), "abcd");
}

TEST_F(InteractionTest, AProtectedCellTakesNoTypingAndShowsItsMark) {
    InputWindow& window = MakeWindow({{1, 100}}, 2);
    Put(window, 0, 1, "abc");
    // The protection belongs to the line, and it is set before the reload so that the cursor meets
    // it when it reads the cell.
    window.GetTableData()->Lines().At(0)->SetProtection(Line::Protected);
    window.Cursor().Reload();
    // Three ways into editing are tried in turn: a character, F2 and a press in the strip. Each is
    // answered with one message, which makes the 3 counted below; the button release adds none.
    kit::test::TypeCharacter(window, 'x');
    kit::test::PressKey(window, VkF2);
    kit::test::SendMouse(window, EvMouseButtonDn, Point(40, 5), MouseLeft);
    kit::test::SendMouse(window, EvMouseButtonUp, Point(40, 5), MouseLeft);
    EXPECT_EQ(window.Editor()->isEditing(), 0);
    EXPECT_EQ(MessageCount(), 3);
    EXPECT_NE(LastMessage().find("Protected cell: cannot delete or modify"), std::string::npos);
    EXPECT_EQ(Str(window.Editor()->Text()), "abc");
    EXPECT_EQ(Cell(window, 0, 1), "abc");
}

// A text longer than the strip moves under it: the caret stays inside the strip at the text's end
// and its start, and a press in the strip finds the character drawn under it.
TEST_F(InteractionTest, TheStripScrollsALongTextSoThatTheCaretStaysInside) {
    InputWindow& window = MakeWindow({{1, 100}}, 2, {200, 150});
    const CellEditor& editor = *window.Editor();
    const int width = editor.StripRect().Width();
    // At 7 pixels a character, a strip 200 pixels wide would get 57 characters, or 399 pixels.
    const std::string text(static_cast<size_t>(2 * width / 7), 'w'); // twice as wide as the strip
    Type(window, text.c_str());
    EXPECT_GT(editor.CaretX(), width / 2);
    // The two pixels from the caret's x onwards must still fit into the strip.
    EXPECT_LE(editor.CaretX() + 2, width);
    const Point press(CellEditor::kTextIndent + 7 * 3 + 2, 5); // on the fourth character shown
    // The caret stands at the text's end, so the characters between the indent and the caret are
    // those in view. With 57 characters and a caret 189 pixels past the indent, 27 are in view,
    // the first is number 30, and the press should give caret 33. It has to be worked out before
    // the press, which moves the caret.
    const int shownFirst = static_cast<int>(text.size()) - (editor.CaretX() - CellEditor::kTextIndent) / 7;
    kit::test::SendMouse(window, EvMouseButtonDn, press, MouseLeft);
    kit::test::SendMouse(window, EvMouseButtonUp, press, MouseLeft);
    EXPECT_EQ(editor.Caret(), shownFirst + 3);
    kit::test::PressKey(window, VkHome);
    // At the start of the text the scroll is fully undone, so the caret is back at the plain
    // indent.
    EXPECT_EQ(editor.CaretX(), CellEditor::kTextIndent);
    kit::test::PressKey(window, VkEnd);
    EXPECT_LE(editor.CaretX() + 2, width);
    EXPECT_EQ(editor.Caret(), static_cast<int>(text.size()));
}

TEST_F(InteractionTest, TheStripLowersTheGridAndGoesWithTheEditor) {
    InputWindow& window = MakeWindow({{1, 100}}, 2);
    // The strip is one row high, and the grid begins right below it.
    EXPECT_EQ(window.Layout().GridTop(), window.RowHeight());
    window.SetEditorActive(0);
    EXPECT_EQ(window.Layout().GridTop(), 0);
    // With the strip gone a typed character starts no edit, although the editor object can still
    // be asked.
    kit::test::TypeCharacter(window, 'x');
    EXPECT_EQ(window.Editor()->isEditing(), 0);
}

TEST_F(InteractionTest, UndoOfACommittedEditRestoresTheCell) {
    InputWindow& window = MakeWindow({{1, 100}}, 3);
    Put(window, 1, 1, "old");
    window.GoToCell(1, 0);
    Type(window, "new");
    kit::test::PressKey(window, VkEnter);
    ASSERT_EQ(Cell(window, 1, 1), "new");
    // The history belongs to the frame, so it also records which window the newest step came from.
    EXPECT_EQ(m_frame->GetUndoHistory().NewestWindow(), &window);
    // Enter has ended the edit, so Alt+Backspace now means undo. While editing, the same keys
    // delete a character, as a case above shows.
    kit::test::PressKey(window, VkBackspace, KeyAlt);
    EXPECT_EQ(Cell(window, 1, 1), "old");
}

TEST_F(InteractionTest, TheWorksheetHearsOfEachEditOnce) {
    InputWindow& window = MakeWindow({{1, 100}}, 2);
    Type(window, "ab");
    kit::test::PressKey(window, VkLeft, KeyShift);
    kit::test::TypeCharacter(window, 'c');
    kit::test::PressKey(window, VkBackspace);
    kit::test::PressKey(window, VkEsc);
    // In order: "a" and "ab" from typing, "ab" again from Shift+Left, which changes just the
    // selection, "ac" when c replaces the selected b, and "a" after Backspace. Esc adds no entry.
    const std::vector<std::string> expected = {"a", "ab", "ab", "ac", "a"};
    EXPECT_EQ(m_worksheet->edited, expected);
}

namespace {

// The pixels inside the cursor frame of a cell, row by row.
std::vector<Color> CellImage(const InputWindow& window, CellPos pos) {
    Rectangle r;
    // A cell out of view gives an empty image, and two empty images compare equal, so callers need
    // cells that are on screen.
    if (!window.Layout().CellRect(pos, r)) return {};
    std::vector<Color> pixels;
    // The border pixels are left out so that a cell with the cursor can be compared with one
    // without it.
    for (int y = r.Top() + 2; y < r.Bottom() - 1; ++y)
        for (int x = r.Left() + 2; x < r.Right() - 1; ++x)
            pixels.push_back(kit::test::PixelAt(window, {x, y}));
    return pixels;
}

} // namespace

// A repaint in mid-edit, whole after maximising or shifted by a scroll, keeps the typed text in
// the cursor cell wherever the cell now lies, and the stored text comes back only with Esc.
TEST_F(InteractionTest, ARepaintInMidEditKeepsTheTypedTextInTheCursorCell) {
    InputWindow& window = MakeWindow({{1, 100}, {2, 100}}, 40);
    for (int line = 0; line < 40; ++line)
        Put(window, line, 1, "stored");
    window.GoToCell(3, 0);
    Type(window, "typed");
    const std::vector<Color> typed = CellImage(window, CellPos(3, 0));
    window.Show(ShowMaximised);
    window.RePaint();
    // Update carries out the pending paint at once, before the pixels are read.
    window.Update();
    EXPECT_EQ(CellImage(window, CellPos(3, 0)), typed);
    window.SendVertScroll(ScrollLineForward, 2);
    ASSERT_EQ(window.TopLine(), 2);
    EXPECT_EQ(CellImage(window, CellPos(3, 0)), typed);
    EXPECT_EQ(Str(window.Editor()->Text()), "typed");
    kit::test::PressKey(window, VkEsc);
    EXPECT_NE(CellImage(window, CellPos(3, 0)), typed);
    // After Esc the cursor cell must look just like its untouched neighbour, which shows that the
    // stored text was painted again.
    EXPECT_EQ(CellImage(window, CellPos(3, 0)), CellImage(window, CellPos(4, 0)));
}
