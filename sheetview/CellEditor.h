#pragma once
// The editing strip across the top of a grid window: one per SheetWindow, owned by it. The strip
// shows the text of the cursor cell; typing, the clipboard keys and the caret keys act on the
// editor's copy of that text, and the cursor cell shows the typed text meanwhile.
//
// Protocol, key by key:
// - Loaded (not editing): CellCursor::Reload hands every placed cell to Load, which takes the
//   cell's edit form. A typed character replaces the whole text; F2 and a press in the strip
//   start editing the loaded text (F2 with the caret at 0, a press with the caret under the
//   pointer). Every other command, key or press belongs to the window.
// - Editing: Load is ignored, so an edit in progress keeps its cell. The editing commands
//   (caret keys, Shift+caret keys, Backspace, Delete, Alt+Backspace, the clipboard keys, Esc, F6)
//   are taken here. Any other command, and a press outside the strip, first commits: the text
//   goes to its stored form and through SheetWindow::CommitEdit (the store path, one undo
//   record). A stored commit hands the command or press back to the window (result 0); a refused
//   one keeps editing and swallows it (result 1). Esc gives the loaded text back; a handled F6
//   ends editing as well.
// Each refresh while editing shows the text in the cursor cell and tells the worksheet
// (SheetWindow::CellEdited); each expose of the window shows it there again. The text holds at most 255
// characters, and at most the column's maximum length when that is set: an insertion that would pass it
// inserts nothing. While the strip is not shown (SetActive(0)) the editor takes nothing and draws nothing.
#include "core/table/CellPos.h"
#include "core/table/Column.h"
#include "core/text/String.h"
#include "kit/base/Geometry.h"

class KeyEvt;
class MenuCommandEvt;
class MouseEvt;
class SheetWindow;

class CellEditor {
public:
    static constexpr int kTextIndent = 20;
    static constexpr unsigned kTextLimit = 255;

    explicit CellEditor(SheetWindow* window);
    CellEditor(const CellEditor&) = delete;
    CellEditor& operator=(const CellEditor&) = delete;
    ~CellEditor();

    // The cell's stored text, its column and position; nothing while editing or not shown.
    void Load(const String& text, const Column& column, CellPos pos, int isProtected);
    void Paint();
    // While editing, the typed text in the cursor cell, wherever that cell now lies; the window's
    // expose calls it after drawing the cursor, so a repaint keeps the edit on screen.
    void ShowInCursor();
    // 1 when the key was taken (a character typed into the text).
    int KeyDown(const KeyEvt& key);
    int KeyUp(const KeyEvt& key);
    // 1 when taken: the window then ends the copy block and does nothing else with it.
    int MenuCommand(const MenuCommandEvt& command);
    // 1 when taken (a press in the strip, or a press elsewhere whose commit was refused).
    int MouseButtonDn(const MouseEvt& event);
    int MouseDrag(const MouseEvt& event);
    // F6 while editing: the worksheet acts on the typed text; 0 when not editing.
    int CellAction();
    Rectangle StripRect() const;
    // The canvas width by the window's row height while shown, else empty.
    Dimension StripSize() const;
    void SetActive(int on);
    int isShown() const { return m_shown; }
    int isEditing() const { return m_editing; }

    const String& Text() const { return m_text; }
    int Caret() const { return m_caret; }
    // The caret's x in the strip: a text longer than the strip moves under it, so that the caret
    // stays inside.
    int CaretX() const { return kTextIndent + m_caretX - m_shift; }
    Selection GetSelection() const { return m_selection; }
    CellPos Position() const { return m_position; }

private:
    void Refresh();
    void DrawCaret();
    void KeepCaretInSight();
    int TextWidth(int count) const;
    int CharIndexAt(int x) const;
    int Insert(const String& text);
    void TypeText(const String& text);
    void Cut(int toClipboard);
    void Copy(int toClipboard);
    void SelectedText(String& out, int count) const;
    void MoveCaret(int code);
    // The caret moves alone: the selection and the strip stay as they are.
    void StepCaret(int code);
    // 1 when a selection was removed (not refreshed yet).
    int RemoveSelection();
    void ExtendCaret(int code);
    void ExtendSelection(int oldCaret);
    int Commit();
    void StartEditing(int caret);
    void PasteClipboard();
    void DeleteBefore();
    void DeleteAt();
    void GiveBack();
    int EditingCommand(int id);
    void ReportProtected();
    void EmptySelectionAtCaret() { m_selection = Selection(m_caret, m_caret); }
    int hasSelection() const { return m_selection.start != m_selection.end; }

    SheetWindow* m_window;
    String m_text;
    String m_loadedText;
    Selection m_selection;
    int m_caret = 0;
    // The caret's and the text's offset in the strip, in pixels of the strip's font.
    int m_caretX = 0;
    int m_shift = 0;
    CellPos m_position{0, 0};
    Column m_column;
    int m_protected = 0;
    int m_shown = 1;
    int m_editing = 0;
};
