// The services the frame keeps for every worksheet and grid window: fonts of the text styles and
// the program's own copy block of cells.
#include "shell/MainWindow.h"

#include "kit/gui/DexClipboard.h"
#include "sheetview/CopyBlock.h"
#include "sheetview/paint/FontEntry.h"
#include "sheetview/paint/FontTable.h"
#include "sheetview/SheetWindow.h"

Font* MainWindow::GetFont(int style) {
    FontEntry* entry = GetFontEntry(FontTable::isValidStyle(style) ? style : 0);
    return entry ? entry->GetFont() : nullptr;
}

CopyBlock* MainWindow::GetCopyBlock() {
    return m_copyBlock;
}

// The block's mark is drawn between two drawings of the window's selection mark, which is an
// inversion: erasing it first keeps the two marks from cancelling each other out.
void MainWindow::SetCopyBlock(const CellSelection& selection) {
    ClearCopyBlock();
    if (!m_copyBlock) return;
    m_copyBlock->Assign(selection);
    SheetWindow* window = selection.GetWindow();
    if (!window) return;
    window->Selection().EraseMark();
    m_copyBlock->Enable();
    m_copyBlock->DrawMark();
    m_copyBlock->Show();
    window->Selection().DrawMark();
    window->CopyToClipboard(*m_copyBlock);
}

void MainWindow::ClearCopyBlock() {
    if (!m_copyBlock || !m_copyBlock->GetWindow()) return;
    SheetWindow* window = m_copyBlock->GetWindow();
    window->Selection().EraseMark();
    m_copyBlock->Hide();
    window->Selection().DrawMark();
    delete m_copyBlock;
    m_copyBlock = new CopyBlock(nullptr);
    DexClipboard::Clear();
}

int MainWindow::hasCopyData() const {
    return (m_copyBlock && m_copyBlock->isEnabled()) || DexClipboard::GetItemSize(ClipboardFormatText) != 0;
}
