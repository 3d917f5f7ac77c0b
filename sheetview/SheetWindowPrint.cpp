// Printing a grid window's table: the print command and the print job.
//
// A job: the printer on a copy of the shown view's page layout (with the worksheet's own
// headers as texts 3 and 4), the progress dialog, the frame disabled while the kit prints the
// pages, the frame enabled again whatever happened. Page ranges are inclusive for the user and
// the applications; the kit's range ends before its high bound.
#include "sheetview/SheetWindow.h"

#include "core/table/TableData.h"
#include "kit/gui/PrintingDevice.h"
#include "resources/strings/StringIds.h"
#include "sheetview/printing/PrintDialog.h"
#include "sheetview/printing/PrintJob.h"
#include "sheetview/printing/PrintProgressDialog.h"
#include "sheetview/printing/SheetPrinter.h"
#include "shell/MainWindow.h"
#include "shell/windows/MessagesWindow.h"
#include "worksheet/Worksheet.h"

#include <climits>

namespace {

// The kit's range: from the first page (at least 1) up to the page after the last; no limit for
// a last page below 0 or at the end of the numbers.
Range KitPages(Range pages) {
    const int first = pages.Low() > 0 ? pages.Low() : 1;
    const int end = pages.High() < 0 || pages.High() == INT_MAX ? -1 : pages.High() + 1;
    return Range(first, end);
}

} // namespace

int SheetWindow::PrintCommand() {
    MainWindow* main = GetMainWindow();
    PrintDialog dialog(this, main ? main->GetPrintingDevice() : nullptr);
    if (m_selection.isWholeLines()) dialog.CheckSelectedLinesOnly();
    dialog.SetColumnFitCounter([this, main] {
        const SheetPrinter printer(main, this, PrintLayout());
        if (!printer.isValid()) return PrintDialog::ColumnFit{};
        return PrintDialog::ColumnFit{printer.ColumnsThatFit(), printer.Columns().Count()};
    });
    dialog.Show();
    if (dialog.Result() != 1) return 0;
    return Print(dialog.PageRange(), dialog.isSelectedLinesOnly());
}

// The shown view's page layout with the worksheet's own headers as texts 3 and 4.
PageLayout SheetWindow::PrintLayout() const {
    PageLayout layout = m_table->DisplayColumns().GetPageLayout();
    if (m_worksheet) {
        const PageLayout own = m_worksheet->GetPageLayout();
        layout.SetText(3, own.Text(3));
        layout.SetText(4, own.Text(4));
    }
    return layout;
}

int SheetWindow::Print(Range pages, int selectedLinesOnly) {
    MainWindow* main = GetMainWindow();
    SheetPrinter printer(main, this, PrintLayout());
    if (!main || !printer.isValid()) {
        ShowPrinterError(this);
        return 0;
    }
    if (selectedLinesOnly)
        printer.SetLineRange(Range(m_selection.TopLeft().GetLine(), m_selection.BottomRight().GetLine()));
    PrintProgressDialog progress(this, &printer);
    progress.SetPageCount(printer.PageCount());
    progress.SetTitle(m_title);
    progress.Show();
    progress.Update();
    main->Disable();
    printer.SetProgressDialog(&progress);
    const int ran = printer.Start(KitPages(pages));
    main->Enable();
    SetFocus();
    if (!ran || printer.isAborted()) return 0;
    const std::string file = main->GetPrintingDevice()->OutputFileName();
    if (!file.empty() && main->GetMessagesWindow())
        main->GetMessagesWindow()->Post(this, String(file.c_str()), kStrWrittenToFile, CellPos(-1, -1));
    return 1;
}
