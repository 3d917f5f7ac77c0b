// The active grid window, the caption's source, and the layout of the frame's children.
#include "shell/MainWindow.h"

#include "kit/base/StringTable.h"
#include "kit/gui/HelpDisplay.h"
#include "resources/strings/StringIds.h"
#include "sheetview/CellSelection.h"
#include "sheetview/CopyBlock.h"
#include "sheetview/SheetWindow.h"
#include "sheetview/undo/UndoHistory.h"
#include "worksheet/Worksheet.h"

void MainWindow::SetActiveSheetWindow(SheetWindow* window) {
    if (window == m_activeSheet) {
        if (!window) m_activeWorksheet = nullptr;
        return;
    }
    m_lastActiveSheet = m_activeSheet;
    m_activeSheet = window;
    m_activeWorksheet = window && !window->isMinimised() ? window->GetWorksheet() : nullptr;
    // A worksheet with several windows activates the next one while it deletes them.
    if (m_activeWorksheet && m_activeWorksheet == m_removedWorksheet) m_activeWorksheet = nullptr;
    UpdateCaption();
    TargetPanels();
}

// The active worksheet stays: the frame's commands still address it while its window is hidden.
void MainWindow::SheetWindowHidden(SheetWindow* window) {
    if (window && window == m_activeSheet) m_activeSheet = nullptr;
    TargetPanels();
}

void MainWindow::DetachSheetWindow(SheetWindow* window) {
    if (!window) return;
    m_undoHistory.DropWindow(window);
    if (m_copyBlock && m_copyBlock->GetWindow() == window) SetCopyBlock(CellSelection(nullptr));
    if (m_lastActiveSheet == window) m_lastActiveSheet = nullptr;
    if (m_activeSheet == window) m_activeSheet = nullptr;
    ForgetMessagesOf(window);
    TargetPanels();
}

void MainWindow::Show(ShowState state) {
    ShellWindow::Show(state);
    PlacePanels();
    if (m_fitMessagesOnShow) {
        m_fitMessagesOnShow = 0;
        FitMessagesWindow();
    }
    if (!m_arrangeOnShow) return;
    m_arrangeOnShow = 0;
    ArrangeWindows(1);
}

long MainWindow::ReSize(const Event&) {
    PlacePanels();
    return 1;
}

long MainWindow::Move(const Event&) {
    PlacePanels();
    return 1;
}

// The messages window is a strip of three text lines at the bottom of the canvas; the other
// children are arranged above it by the kit.
void MainWindow::ArrangeWindows(int style) {
    const int messagesShown = PlaceMessagesWindow();
    Arrange(style);
    if (messagesShown) ShowMessagesWindow();
}

long MainWindow::HelpRequest(const HelpRequestEvt& event) {
    if (!m_helpDisplay) return 1;
    if (event.GetType() == HelpRequestWindow && m_activeWorksheet && m_activeWorksheet->HelpId() != 0) {
        m_helpDisplay->Show(m_activeWorksheet->HelpId());
        return 1;
    }
    m_helpDisplay->Show(kit::ResourceString(kStrHelpIndex));
    return 1;
}
