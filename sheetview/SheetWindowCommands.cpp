// The grid window's commands, menu initialisation and window events.
//
// Routing of a command (menu item or accelerator key): the engaged flag is set; the cell editor
// sees it first (while editing it takes the editing commands and commits before any other; a
// refused commit swallows the command); then the window's table of commands; an id not in the
// table goes on to the kit, which passes it to the frame (MainWindow::MenuCommand). Each row of
// the table says whether the copy block ends before its action. A row whose command is not built
// yet is consumed all the same, so that the routing stays exact.
#include "sheetview/SheetPlacement.h"
#include "sheetview/SheetWindow.h"

#include "core/table/SearchRequest.h"
#include "core/table/TableData.h"
#include "kit/base/Alarm.h"
#include "kit/gui/Menu.h"
#include "resources/menus/CommandIds.h"
#include "sheetview/dialogs/CreationDataDialog.h"
#include "sheetview/undo/UndoHistory.h"
#include "shell/MainWindow.h"
#include "worksheet/SheetMenus.h"
#include "worksheet/Worksheet.h"

namespace {

struct CommandRow {
    int first;
    int last;
    int clear;
};

// The commands the window owns, with their clear column.
constexpr CommandRow kCommands[] = {
    {kCmdPaste, kCmdPaste, 0},
    {kCmdPageSetUp, kCmdPrint, 1},
    {kCmdCut, kCmdCut, 1},
    {kCmdCopy, kCmdCopyReserved, 0},
    {kCmdInsertLines, kCmdAddLines, 1},
    {kCmdAddLinesAtOnce, kCmdAddLinesAtOnce, 0},
    {kCmdPasteLines, kCmdToExamples, 1},
    {kCmdSearch, kCmdGoToSourceLine, 0},
    {kCmdCopyToSelection, kCmdCopyToSelection, 1},
    {kCmdExamplesWindow, kCmdExamplesWindow, 0},
    {kCmdSortLines, kCmdImport, 1},
    {kCmdFirstLineStyle, kCmdAllLineHeights, 1},
    {kCmdBasicLayout, kCmdBasicPageLayout, 1},
    {kCmdAdaptWidth, kCmdAdaptWidth, 0},
    {kCmdRight, kCmdNextCell, 0},
    {kCmdPreviousCell, kCmdPreviousCell, 0},
    {kCmdCellValue, kCmdCellValue, 0},
    {kCmdEscape, kCmdEscape, 1},
    {kCmdFastCopy, kCmdAction, 0},
    {kCmdShiftRight, kCmdWholeColumns, 0},
};
const CommandRow* FindCommand(int id) {
    for (const CommandRow& row : kCommands)
        if (id >= row.first && id <= row.last) return &row;
    return nullptr;
}

constexpr int kSystemCloseAlarm = kit::AlarmWarning;

} // namespace

// ---- window events ----

long SheetWindow::Dispatch(const Event& event) {
    if (!event.isSystemClose()) return ChildAppWindow::Dispatch(event);
    kit::SoundAlarm(kSystemCloseAlarm);
    HideSheet();
    return 1;
}

long SheetWindow::Activate(const Event& event) {
    ChildAppWindow::Activate(event);
    if (MainWindow* main = GetMainWindow()) main->SetActiveSheetWindow(this);
    Update();
    m_selection.Show();
    m_cursor.Reload();
    m_cursor.Show();
    return 1;
}

// A drag cannot go on in an inactive window, so auto-scroll ends here too.
long SheetWindow::DeActivate(const Event& event) {
    ChildAppWindow::DeActivate(event);
    m_engaged = 0;
    SetAutoScrollMode(0);
    m_selection.Hide();
    m_cursor.Hide();
    m_table->RefreshKeyIndex(0);
    if (m_examplesOfTableId != 0 && m_worksheet) m_worksheet->StoreExamples();
    return 1;
}

long SheetWindow::FocusChange(const FocusChangeEvt& event) {
    if (!event.isFocusGained()) m_engaged = 0;
    return ChildAppWindow::FocusChange(event);
}

long SheetWindow::HelpRequest(const HelpRequestEvt& event) {
    m_engaged = 1;
    return ChildAppWindow::HelpRequest(event);
}

void SheetWindow::Show(ShowState state) {
    const int wasHidden = !isVisible();
    ChildAppWindow::Show(state);
    if (wasHidden && state == ShowNormal) FitSize();
}

// The icon, accelerators and menu bar are the frame's and the worksheet's: only detached here.
long SheetWindow::Close(const Event&) {
    SetIcon(nullptr);
    ChangeAccel(nullptr);
    ChangeMenu(nullptr);
    return 1;
}

// ---- menu initialisation ----

long SheetWindow::MenuInit(const MenuInitEvt& event) {
    Menu* bar = m_menus ? m_menus->MenuBar() : nullptr;
    if (!bar || event.GetMenu() != bar) return ChildAppWindow::MenuInit(event);
    InitMenu(bar);
    return 1;
}

void SheetWindow::InitMenu(Menu* menu) {
    MainWindow* main = GetMainWindow();
    UndoHistory* undo = GetUndoHistory();
    if (main) main->UpdateWorksheetMenu(menu);
    const int ownsUndo = undo && undo->CanUndo() && undo->NewestWindow() == this && undo->NewestKind() != 0;
    menu->EnableItem(kCmdUndo, ownsUndo);
    menu->EnableItem(kCmdPasteLines, undo && undo->isPasteSourceOf(this));
    menu->EnableItem(kCmdPaste, main && main->hasCopyData());
    menu->EnableItem(kCmdSearchNext, main && main->GetSearchRequest().isFind());
    menu->EnableItem(kCmdGoToSourceLine, m_sourceTableId != 0);
    menu->EnableItem(kCmdExamplesWindow, 0);
    menu->EnableItem(kCmdFromExamples, 0);
    menu->EnableItem(kCmdToExamples, 0);
    if (m_table->isProtected()) return;
    if (!m_transient) {
        menu->EnableItem(kCmdToExamples, 1);
        menu->EnableItem(kCmdExamplesWindow, 1);
    } else if (m_examplesOfTableId != 0) {
        menu->EnableItem(kCmdFromExamples, 1);
    }
}

// ---- commands ----

long SheetWindow::MenuCommand(const MenuCommandEvt& event) {
    m_engaged = 1;
    if (m_editor->MenuCommand(event)) {
        ClearCopyBlock();
        return 1;
    }
    if (DispatchCommand(event.GetItemID())) return 1;
    return ChildAppWindow::MenuCommand(event);
}

// 0 for a command that is not the window's.
int SheetWindow::DispatchCommand(int id) {
    const CommandRow* row = FindCommand(id);
    if (!row) return 0;
    if (row->clear) ClearCopyBlock();
    if (id >= kCmdRight && id <= kCmdNextCell) {
        m_cursor.KeyMove(id - kCmdRight + 1);
    } else if (id == kCmdPreviousCell) {
        m_cursor.KeyMove(CellCursor::MovePreviousCell);
    } else if (id >= kCmdShiftRight && id <= kCmdWholeColumns) {
        m_selection.Move(id - kCmdShiftRight + 1);
    } else {
        RunCommand(id);
    }
    return 1;
}

// The commands whose rows wait for their own operations do nothing yet.
void SheetWindow::RunCommand(int id) {
    switch (id) {
    case kCmdPrint:
        PrintCommand();
        break;
    case kCmdInsertLines:
        InsertLines(0, 1);
        break;
    case kCmdAddLines:
        InsertLines(1, 1);
        break;
    case kCmdAddLinesAtOnce:
        InsertLines(1, 0);
        break;
    case kCmdCopyLines:
        CopyLines();
        break;
    case kCmdDeleteLines:
        DeleteLines();
        break;
    case kCmdPageBreak:
        TogglePageBreak();
        break;
    case kCmdFromExamples:
        CopyLinesFromExamples();
        break;
    case kCmdToExamples:
        CopyLinesToExamples();
        break;
    case kCmdGoTo:
        GoToLine();
        break;
    case kCmdExamplesWindow:
        ShowExamples();
        break;
    case kCmdLineHeight:
        CalcLineHeights(m_selection.TopLeft().GetLine(), m_selection.BottomRight().GetLine());
        Refresh();
        break;
    case kCmdAllLineHeights:
        CalcLineHeights(0, LineCount() - 1);
        Refresh();
        break;
    case kCmdAdaptWidth:
        SheetPlacement(*this).AdaptWidth();
        break;
    case kCmdAction:
        ExecuteCommand();
        break;
    default:
        if (!RunGridCommand(id)) WorksheetCommand(id);
        break;
    }
}

// The commands that the worksheet carries out for the window.
void SheetWindow::WorksheetCommand(int id) {
    if (!m_worksheet) return;
    switch (id) {
    case kCmdGoToSourceLine:
        m_worksheet->GoToSourceLine(this, m_cursor.GetLine());
        break;
    case kCmdCopyToSelection:
        m_worksheet->SelectByValue(this, CursorColumnId(), String());
        break;
    case kCmdUnion:
        m_worksheet->Union(nullptr);
        break;
    case kCmdBasicLayout:
        m_worksheet->EditBasicData();
        if (MainWindow* main = GetMainWindow()) main->RepaintSheetBar();
        break;
    case kCmdCreationData:
        ShowCreationData();
        break;
    case kCmdBasicPageLayout:
        EditWorksheetPageLayout();
        break;
    default:
        break;
    }
}

// When and as what the worksheet was created, shown read-only over the main window.
void SheetWindow::ShowCreationData() {
    Window* parent = GetMainWindow();
    CreationDataDialog dialog(parent ? parent : this, *m_worksheet);
    dialog.Show();
}

// The id of the displayed column at the cursor's position; 0 when there is none.
int SheetWindow::CursorColumnId() const {
    Column column;
    return m_table->GetDisplayColumnAt(m_cursor.GetColumn(), column) ? column.GetId() : 0;
}

void SheetWindow::BarCommand(int button) {
    switch (button) {
    case 0:
        if (MainWindow* main = GetMainWindow()) main->SaveWorksheet(m_worksheet);
        break;
    case 2:
        // While editing the typed text goes to the worksheet's cell action; else fast copy.
        if (m_editor->isEditing())
            m_editor->CellAction();
        else
            FastCopy();
        break;
    case 3:
        InsertLines(1, 0);
        break;
    case 1:
        PrintCommand();
        break;
    case 4:
        DefineFields();
        break;
    default:
        return;
    }
    ClearCopyBlock();
}

int SheetWindow::ExecuteCommand() {
    String text = m_cursor.Value();
    if (!CellAction(m_cursor.GetLine(), CursorColumnId(), text)) return 0;
    m_cursor.Clamp();
    return 1;
}

// The grid commands' rows of the dispatcher: 0 for an id that is not one of them.
int SheetWindow::RunGridCommand(int id) {
    switch (id) {
    case kCmdPaste:
        Paste();
        return 1;
    case kCmdCut:
        ClearBlock();
        return 1;
    case kCmdCopy:
        if (MainWindow* main = GetMainWindow()) main->SetCopyBlock(m_selection);
        return 1;
    case kCmdPasteLines:
        PasteLines();
        return 1;
    case kCmdSearch:
        Search();
        return 1;
    case kCmdSearchNext:
        SearchNext();
        return 1;
    case kCmdReplace:
        Replace();
        return 1;
    case kCmdSortLines:
        SortLines();
        return 1;
    case kCmdExtractLines:
        ExtractLines();
        return 1;
    case kCmdPageSetUp:
        PageSetup();
        return 1;
    case kCmdProtectLines:
    case kCmdUnprotectLines:
        ProtectLines(id == kCmdProtectLines ? 1 : 0);
        return 1;
    case kCmdDefineFields:
        DefineFields();
        return 1;
    case kCmdChooseView:
        ChooseView();
        return 1;
    case kCmdExport:
        ExportData();
        return 1;
    case kCmdImport:
        ImportData();
        return 1;
    case kCmdCellValue:
        EditCellValue();
        return 1;
    case kCmdFastCopy:
        FastCopy();
        return 1;
    case kCmdFastCopyNext:
        if (FastCopy()) m_cursor.KeyMove(CellCursor::MoveNextCell);
        return 1;
    default:
        break;
    }
    if (id < kCmdFirstLineStyle || id > kCmdLastLineStyle) return 0;
    SetLineStyle(id - kCmdFirstLineStyle);
    return 1;
}
