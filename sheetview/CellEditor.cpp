/*
 * Edits the text of one grid cell in a strip above the grid, from the first key or press to the
 * commit or the return of the loaded text. Load fills the strip while no edit runs; KeyDown,
 * MenuCommand and MouseButtonDn start or continue an edit, and their changes end in Refresh, which
 * repaints the strip and passes the text on. m_editing decides most paths, so the order in which
 * it changes relative to Refresh and the cursor's Reload matters. The caret and selection are
 * character indexes into m_text, while m_shift and m_caretX are pixels.
 */
#include "sheetview/CellEditor.h"

#include "kit/base/StringTable.h"
#include "kit/gui/Brush.h"
#include "kit/gui/DexClipboard.h"
#include "kit/gui/Event.h"
#include "kit/gui/Font.h"
#include "kit/gui/Pen.h"
#include "resources/menus/CommandIds.h"
#include "resources/strings/StringIds.h"
#include "sheetview/GridLayout.h"
#include "sheetview/paint/ToolSet.h"
#include "sheetview/SheetWindow.h"

#include <algorithm>
#include <string>

namespace {

// EditingCommand translates command ids into these codes, and StepCaret is where they take effect.
enum CaretMove { CaretRight = 1, CaretLeft = 2, CaretHome = 7, CaretEnd = 8 };

// KeyDown leaves character codes below this to the window, such as Tab (9) and Enter (13).
constexpr int kFirstCharacter = 31;
constexpr int kCaretWidth = 2;

} // namespace

CellEditor::CellEditor(SheetWindow* window) : m_window(window) {}

CellEditor::~CellEditor() = default;

void CellEditor::Load(const String& text, const Column& column, CellPos pos, int isProtected) {
    if (!m_shown || m_editing) return;
    m_column = column;
    m_text = text;
    m_column.GetFieldFormat().EditText(m_text);
    // m_text changes with typing, while this copy stays as loaded, for GiveBack and StartEditing.
    // It is taken after EditText, so both hold the edit form.
    m_loadedText = m_text;
    m_caret = 0;
    EmptySelectionAtCaret();
    m_position = pos;
    m_protected = isProtected;
    Refresh();
}

Dimension CellEditor::StripSize() const {
    if (!m_shown) return Dimension(0, 0);
    return Dimension(m_window->CanvasRect().Width(), m_window->RowHeight());
}

Rectangle CellEditor::StripRect() const {
    const Dimension size = StripSize();
    return Rectangle(0, m_window->Layout().CanvasTop(), size.width, size.height);
}

void CellEditor::SetActive(int on) {
    m_shown = on ? 1 : 0;
    // Switching the strip off drops a running edit without committing it.
    if (!m_shown) m_editing = 0;
}

void CellEditor::Refresh() {
    Paint();
    // Outside an edit a refresh only repaints; the cursor cell and the worksheet are not told.
    if (!m_editing) return;
    ShowInCursor();
    m_window->CellEdited(m_position.GetLine(), m_column.GetId(), m_text);
}

void CellEditor::ShowInCursor() {
    // The cursor may stand on another cell than the one being edited, and the typed text must not
    // be drawn there.
    if (!m_shown || !m_editing || !(m_window->CursorPos() == m_position)) return;
    m_window->Cursor().ShowEditText(m_text);
}

void CellEditor::Paint() {
    ToolSet* tools = m_window->Tools();
    if (!m_shown || !tools || m_window->isMinimised() || !m_window->isVisible()) return;
    Font* previousFont = m_window->ChangeFont(m_protected ? tools->LightFont() : tools->StandardFont());
    Brush* previousBrush = m_window->ChangeBrush(tools->BackgroundBrush());
    Pen* previousPen = m_window->ChangePen(tools->TextPen());
    const Rectangle strip = StripRect();
    // This is the strip's last pixel row: with top 0 and height 20 the line lies at 19 and the
    // text's print position at 17.
    const int bottom = strip.Top() + strip.Height() - 1;
    m_window->PaintRectangle(strip);
    m_window->DrawLine(Point(strip.Left(), bottom), Point(strip.Left() + strip.Width() - 1, bottom));
    const int textBottom = bottom - 2;
    if (m_protected)
        m_window->TextPrint(Point(strip.Left(), textBottom), kit::ResourceString(kStrProtectedMark));
    // This measures text in the window's current font and sets m_shift, so it has to run after
    // ChangeFont and before the text is printed.
    KeepCaretInSight();
    // The clip keeps shifted text out of the indent, where the protection mark is printed.
    m_window->SetClip(Rectangle(strip.Left() + kTextIndent, strip.Top(), strip.Width() - kTextIndent, strip.Height()));
    m_window->TextPrint(Point(strip.Left() + kTextIndent - m_shift, textBottom), m_text.Text());
    m_window->ResetClip();
    DrawCaret();
    m_window->ChangePen(previousPen);
    m_window->ChangeBrush(previousBrush);
    m_window->ChangeFont(previousFont);
}

// A text longer than the strip moves under it so that the caret stays in sight, and moves back
// as far as the text's end allows.
void CellEditor::KeepCaretInSight() {
    m_caretX = TextWidth(m_caret);
    // Example for a room of 200: a caret at 260 gives a shift of 60. If the text then shrinks to
    // 230 with the caret at 210, only 170 pixels are filled, so the shift falls to 30 and the
    // caret is still in sight.
    const int room = StripRect().Width() - kTextIndent - kCaretWidth;
    if (room <= 0) {
        m_shift = 0;
        return;
    }
    if (m_caretX - m_shift > room) m_shift = m_caretX - room;
    if (m_caretX < m_shift) m_shift = m_caretX;
    const int end = TextWidth(static_cast<int>(m_text.Length()));
    if (end - m_shift < room) m_shift = std::max(0, end - room);
}

// The caret is a two-pixel bar and the selection a band, both inverted over the strip's height
// less its bottom line, and kept right of the text's indent.
void CellEditor::DrawCaret() {
    if (!m_editing) return;
    const Rectangle strip = StripRect();
    const int height = strip.Height() - 1;
    // Paint has just refilled the strip, so the inversion starts from plain text and does not
    // cancel an earlier one.
    m_window->PaintRectangle(Rectangle(CaretX(), strip.Top(), kCaretWidth, height), PaintInvert);
    if (!hasSelection()) return;
    // A band that begins left of the indent is cut there: with a shift of 60, a selection from 30
    // to 90 pixels runs from 20 to 50. One that is scrolled out completely gives no positive width
    // and is not drawn.
    const int from = std::max(kTextIndent, kTextIndent + TextWidth(m_selection.start) - m_shift);
    const int to = kTextIndent + TextWidth(m_selection.end) - m_shift;
    if (to > from) m_window->PaintRectangle(Rectangle(from, strip.Top(), to - from, height), PaintInvert);
}

int CellEditor::TextWidth(int count) const {
    if (count <= 0) return 0;
    return m_window->TextSize(m_text.Text(), count).Width();
}

// A press left of a character's middle puts the caret before it.
int CellEditor::CharIndexAt(int x) const {
    if (x < kTextIndent) return 0;
    ToolSet* tools = m_window->Tools();
    // Paint uses this font for unprotected cells, and a protected cell is turned away before its
    // text is measured here.
    Font* previous = tools ? m_window->ChangeFont(tools->StandardFont()) : nullptr;
    x += m_shift - kTextIndent;
    int n = static_cast<int>(m_text.Length());
    int w = TextWidth(n);
    // Walks back from the end of the text. With three characters of 8 pixels, offset 13 gives
    // index 2 and offset 12 gives index 1; an offset past the end gives the full length.
    while (x < w && n > 0) {
        const int c = m_window->TextSize(m_text.Text() + n - 1, 1).Width();
        w -= c;
        if (x >= w + c / 2 + 1) break;
        --n;
    }
    if (tools) m_window->ChangeFont(previous);
    return n;
}

int CellEditor::KeyDown(const KeyEvt& key) {
    const int character = key.GetChar() & 0xFF;
    if (!m_shown || character < kFirstCharacter) return 0;
    if (m_protected) {
        ReportProtected();
        return 0;
    }
    // A held key can arrive as one event with a repeat count; a count below 1 still types one
    // character.
    const int repeat = std::max(1, key.GetRepeat());
    std::string typed(static_cast<size_t>(repeat), static_cast<char>(character));
    if (!m_editing) {
        m_text = String();
        m_caret = 0;
        EmptySelectionAtCaret();
        // Set before TypeText, because Refresh passes the text to the cursor cell and the
        // worksheet only during an edit.
        m_editing = 1;
    }
    TypeText(String(typed.c_str()));
    return 1;
}

int CellEditor::KeyUp(const KeyEvt&) {
    return 0;
}

// One refresh per keystroke: the worksheet hears of each typed text once.
void CellEditor::TypeText(const String& text) {
    // The selection goes first to make room: in a full text of 10 with 3 selected, one more
    // character fits. If Insert refuses, it has not refreshed, so the removal still needs a
    // refresh of its own.
    const int removed = RemoveSelection();
    if (!Insert(text) && removed) Refresh();
}

int CellEditor::Insert(const String& text) {
    const unsigned total = m_text.Length() + text.Length();
    const int maximum = m_column.GetFieldFormat().MaxLength();
    // A column maximum of 0 sets no limit of its own, and then only kTextLimit applies. The test
    // comes before any change, so a refused text leaves everything as it was.
    if ((maximum > 0 && static_cast<unsigned>(maximum) < total) || total > kTextLimit) return 0;
    m_text.Insert(text, static_cast<unsigned>(m_caret));
    m_caret += static_cast<int>(text.Length());
    EmptySelectionAtCaret();
    Refresh();
    return 1;
}

void CellEditor::SelectedText(String& out, int count) const {
    // A piece of a view has no terminating zero of its own, so it is copied before it becomes a
    // String.
    const std::string text(
        m_text.View().substr(static_cast<size_t>(m_selection.start), static_cast<size_t>(count)));
    out = String(text.c_str());
}

// An empty selection leaves the clipboard as it is.
void CellEditor::Copy(int toClipboard) {
    if (!toClipboard || !hasSelection()) return;
    String selected;
    SelectedText(selected, m_selection.end - m_selection.start);
    DexClipboard::Insert(selected.Text());
}

void CellEditor::Cut(int toClipboard) {
    // The copy must come first, since the removal empties the selection.
    Copy(toClipboard);
    if (RemoveSelection()) Refresh();
}

int CellEditor::RemoveSelection() {
    if (!hasSelection()) return 0;
    m_text.DeleteSpan(m_selection);
    // The caret may have stood at the selection's end, which can now lie past the text.
    m_caret = m_selection.start;
    EmptySelectionAtCaret();
    return 1;
}

void CellEditor::MoveCaret(int code) {
    StepCaret(code);
    EmptySelectionAtCaret();
    Refresh();
}

void CellEditor::StepCaret(int code) {
    const int length = static_cast<int>(m_text.Length());
    switch (code) {
    case CaretRight:
        if (m_caret < length) ++m_caret;
        break;
    case CaretLeft:
        if (m_caret > 0) --m_caret;
        break;
    case CaretHome:
        m_caret = 0;
        break;
    case CaretEnd:
        m_caret = length;
        break;
    default:
        break;
    }
}

void CellEditor::ExtendCaret(int code) {
    // ExtendSelection needs the caret's place before the step to tell which end moves.
    const int oldCaret = m_caret;
    StepCaret(code);
    ExtendSelection(oldCaret);
    Refresh();
}

// The end that stays is the one the caret did not stand on.
void CellEditor::ExtendSelection(int oldCaret) {
    // With 2 to 5 selected and the caret at 5, a step left keeps 2 and gives 2 to 4. From an empty
    // selection at 5 the same step gives 4 to 5.
    const int fixed = oldCaret == m_selection.start ? m_selection.end : m_selection.start;
    m_selection = Selection(std::min(fixed, m_caret), std::max(fixed, m_caret));
}

void CellEditor::StartEditing(int caret) {
    // During an edit the typed text stays, so a further press in the strip only moves the caret.
    if (!m_editing) m_text = m_loadedText;
    m_editing = 1;
    m_caret = std::min(caret, static_cast<int>(m_text.Length()));
    EmptySelectionAtCaret();
    Refresh();
}

int CellEditor::MenuCommand(const MenuCommandEvt& command) {
    if (!m_shown) return 0;
    const int id = command.GetItemID();
    if (!m_editing) {
        if (id != kCmdEdit) return 0;
        if (m_protected) {
            ReportProtected();
            return 0;
        }
        StartEditing(0);
        return 1;
    }
    // kCmdEdit is not an editing command, so during an edit it commits like other commands.
    if (EditingCommand(id)) return 1;
    return Commit();
}

// 0 for a command that is not an editing command.
int CellEditor::EditingCommand(int id) {
    switch (id) {
    case kCmdPaste:
        PasteClipboard();
        return 1;
    case kCmdUndo:
    case kCmdDelete:
        // Undo takes the same path as Delete: it removes the selection or the character after the
        // caret.
        DeleteAt();
        return 1;
    case kCmdCut:
        Cut(1);
        return 1;
    case kCmdCopy:
        Copy(1);
        return 1;
    case kCmdRight:
        MoveCaret(CaretRight);
        return 1;
    case kCmdLeft:
        MoveCaret(CaretLeft);
        return 1;
    case kCmdHome:
        MoveCaret(CaretHome);
        return 1;
    case kCmdEnd:
        MoveCaret(CaretEnd);
        return 1;
    case kCmdBackspace:
        DeleteBefore();
        return 1;
    case kCmdEscape:
        GiveBack();
        return 1;
    case kCmdAction:
        CellAction();
        return 1;
    case kCmdShiftRight:
        ExtendCaret(CaretRight);
        return 1;
    case kCmdShiftLeft:
        ExtendCaret(CaretLeft);
        return 1;
    case kCmdShiftHome:
        ExtendCaret(CaretHome);
        return 1;
    case kCmdShiftEnd:
        ExtendCaret(CaretEnd);
        return 1;
    default:
        return 0;
    }
}

// At most 255 characters of the clipboard's text; a text that would pass the limit inserts
// nothing, and a selection stays.
void CellEditor::PasteClipboard() {
    const int size = std::min(DexClipboard::GetItemSize(ClipboardFormatText), static_cast<int>(kTextLimit));
    if (size <= 0) return;
    std::string buffer(static_cast<size_t>(size), '\0');
    const int got = DexClipboard::Retrieve(buffer.data(), size);
    // Cut to the length actually retrieved; c_str() below then ends the text at its first zero
    // byte.
    buffer.resize(static_cast<size_t>(std::max(got, 0)));
    Insert(String(buffer.c_str()));
}

void CellEditor::DeleteBefore() {
    // A selection is removed in place of the character before the caret, not in addition to it.
    if (RemoveSelection()) {
        Refresh();
        return;
    }
    if (m_caret > 0) {
        m_text.DeleteSpan(Selection(m_caret - 1, m_caret));
        --m_caret;
    }
    EmptySelectionAtCaret();
    Refresh();
}

void CellEditor::DeleteAt() {
    if (RemoveSelection()) {
        Refresh();
        return;
    }
    // At the end of the text there is nothing to remove, and only the refresh remains.
    if (m_caret < static_cast<int>(m_text.Length())) m_text.DeleteSpan(Selection(m_caret, m_caret + 1));
    EmptySelectionAtCaret();
    Refresh();
}

void CellEditor::GiveBack() {
    m_text = m_loadedText;
    // Cleared before the cursor's Reload, because Load ignores a cell while an edit runs.
    m_editing = 0;
    m_caret = 0;
    EmptySelectionAtCaret();
    m_window->Cursor().Reload();
    m_window->Cursor().Show();
    Paint();
}

// The stored value comes back in its edit form, as a later Load would give it.
int CellEditor::Commit() {
    // Normalizing works on a copy, so a refused commit leaves the text as it was typed.
    String value(m_text);
    m_column.GetFieldFormat().NormalizeInput(value);
    if (!m_window->CommitEdit(m_position, value)) return 1;
    // Cleared before Refresh, so the stored text is painted in the strip but not reported as a new
    // edit.
    m_editing = 0;
    String stored;
    // Read back from the window instead of reusing value, so the strip shows what the cell now
    // holds.
    m_window->GetCellAt(m_position.GetLine(), m_position.GetColumn(), stored);
    m_column.GetFieldFormat().EditText(stored);
    m_text = stored;
    m_loadedText = stored;
    m_caret = 0;
    EmptySelectionAtCaret();
    Refresh();
    return 0;
}

int CellEditor::CellAction() {
    if (!m_editing) return 0;
    if (m_window->CellAction(m_position.GetLine(), m_column.GetId(), m_text)) {
        // The edit ends before Reload so that Load accepts the cursor's cell again.
        m_editing = 0;
        m_window->Cursor().Reload();
        m_window->Cursor().Show();
        return 1;
    }
    // The caret is held within the text as it stands after the call, so that it cannot point past
    // the end.
    m_caret = std::min(m_caret, static_cast<int>(m_text.Length()));
    EmptySelectionAtCaret();
    Refresh();
    return 1;
}

int CellEditor::MouseButtonDn(const MouseEvt& event) {
    if (!m_shown) return 0;
    if (!StripRect().Contains(event.GetPoint())) return m_editing ? Commit() : 0;
    if (m_protected) {
        ReportProtected();
        return 1;
    }
    StartEditing(CharIndexAt(event.GetPoint().x));
    return 1;
}

int CellEditor::MouseDrag(const MouseEvt& event) {
    if (!m_shown || !m_editing) return 0;
    const int oldCaret = m_caret;
    m_caret = CharIndexAt(event.GetPoint().x);
    // Pointer moves within the same character position cause no repaint and no further report to
    // the worksheet, but the drag still counts as taken.
    if (m_caret != oldCaret) {
        ExtendSelection(oldCaret);
        Refresh();
    }
    return 1;
}

void CellEditor::ReportProtected() {
    m_window->ReportMessage(kStrProtectedCell, m_position);
}
