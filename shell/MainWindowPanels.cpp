// The frame's two panels: the worksheet bar along the top of the canvas and the information
// panel along the bottom; their creation, layout, targets and the repaint of the bar.
#include "shell/MainWindow.h"

#include "sheetview/SheetWindow.h"
#include "shell/windows/InfoPanel.h"
#include "shell/windows/SheetBar.h"

void MainWindow::CreatePanels() {
    m_infoPanel = new InfoPanel(this);
    m_sheetBar = new SheetBar(this);
    m_infoPanel->Hide();
}

void MainWindow::DeletePanels() {
    delete m_sheetBar;
    m_sheetBar = nullptr;
    delete m_infoPanel;
    m_infoPanel = nullptr;
}

void MainWindow::PlacePanels() {
    if (m_infoPanel) m_infoPanel->Place();
    if (m_sheetBar) m_sheetBar->Relayout();
}

void MainWindow::TargetPanels() {
    if (!m_infoPanel || !m_sheetBar) return;
    SheetWindow* window = m_activeSheet && !m_activeSheet->isMinimised() ? m_activeSheet : nullptr;
    m_sheetBar->SetActiveWindow(window);
    m_infoPanel->SetTarget(window);
    if (window && window->ShowsInfoPanel()) {
        if (!m_infoPanel->isVisible()) m_infoPanel->Show(ShowNormal);
        return;
    }
    if (m_infoPanel->isVisible()) m_infoPanel->Hide();
}

void MainWindow::PanelsWorksheetsChanged(int removed) {
    if (removed && m_infoPanel && m_infoPanel->isVisible()) m_infoPanel->Hide();
    if (m_sheetBar) m_sheetBar->Relayout();
}

void MainWindow::RepaintSheetBar() {
    if (m_sheetBar) m_sheetBar->RePaint();
}
