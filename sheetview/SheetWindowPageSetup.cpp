// Page set-up in the grid window: the page layout of the shown view, with the worksheet's layout
// as its standard values, and the worksheet's own page layout.
#include "sheetview/SheetWindow.h"

#include "core/table/ColumnList.h"
#include "core/table/TableData.h"
#include "sheetview/printing/PageLayoutDialog.h"
#include "worksheet/Worksheet.h"

void SheetWindow::PageSetup() {
    ColumnList set = m_table->GetColumnSet(0);
    PageLayoutDialog dialog(this, set.GetPageLayout());
    dialog.SetStandard(m_worksheet ? m_worksheet->GetPageLayout() : PageLayout());
    dialog.Show();
    if (!dialog.Result()) return;
    set.SetPageLayout(dialog.Layout());
    m_table->PutColumnSet(set);
    m_table->LoadCurrentView();
    Refresh();
}

// The worksheet's own page layout, edited on a copy without standard values; on OK it becomes
// the worksheet's layout and the table counts as modified, so the change is saved.
void SheetWindow::EditWorksheetPageLayout() {
    PageLayoutDialog dialog(this, m_worksheet->GetPageLayout());
    dialog.Show();
    if (!dialog.Result()) return;
    m_worksheet->SetPageLayout(dialog.Layout());
    m_table->SetModified(1);
}
