// The label printing run of a directory: dialog 4049 on a copy of one of the two layouts, the
// label texts of the active table window's lines, the printer with its checks, dialog 4050 to
// confirm, and the job printed while the frame is disabled.
//
// Nothing is printed, and no sheet wasted, when the settings cannot be printed, when no line
// gives a label (3747), when the user cancels, or when the device is not valid (the printer
// error box). A job written to a PDF file posts 3032 with the file's name.
#include "core/table/ColumnList.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "directories/DirectoryWorksheet.h"
#include "directories/labels/LabelPrintDialog.h"
#include "directories/labels/LabelPrinter.h"
#include "directories/labels/LabelSessionDialog.h"
#include "kit/base/StringTable.h"
#include "kit/gui/PrintingDevice.h"
#include "resources/strings/StringIds.h"
#include "sheetview/printing/PrintJob.h"
#include "sheetview/SheetWindow.h"
#include "shell/MainWindow.h"
#include "shell/windows/BusyTextWindow.h"

int DirectoryWorksheet::RunLabelPrintDialog(LabelLayout& layout) {
    SheetCells* window = CommandWindow();
    if (!window) return 0;
    const ColumnList columns(window->GetTableData()->ViewColumns());
    LabelPrintDialog dialog(GetMainWindow(), layout, columns);
    dialog.Show();
    if (dialog.Result() != 1) return 0;
    layout = dialog.Layout();
    SetModified(1);
    return 1;
}

int DirectoryWorksheet::RunLabelSessionDialog(LabelPrinter& printer, LabelLayout& layout) {
    LabelSessionDialog dialog(GetMainWindow(), printer, layout);
    dialog.Show();
    return dialog.Result() == 1 ? 1 : 0;
}

int DirectoryWorksheet::PrintLabels(LabelLayout& layout) {
    MainWindow* main = GetMainWindow();
    SheetWindow* window = GridWindowOf(CommandWindow());
    if (!main || !window || !RunLabelPrintDialog(layout)) return 0;
    LineList labels;
    layout.BuildLabels(window, labels);
    LabelPrinter printer(main, window, &labels, layout);
    if (!printer.isValid()) {
        main->ClearMessages();
        main->SetWarningOn(1);
        ShowPrinterError(window);
        return 0;
    }
    layout = LabelLayout(printer);
    if (!printer.CheckSettings()) return 0;
    if (labels.Count() == 0) {
        AddMessage(window, kStrNoLabelToPrint, kNoCell);
        return 0;
    }
    main->ClearMessages();
    main->SetWarningOn(1);
    (void)printer.CheckLabels();
    if (!RunLabelSessionDialog(printer, layout)) return 0;
    main->ClearMessages();
    main->SetWarningOn(1);
    int ran = 0;
    {
        BusyTextWindow busy(main, String(kit::ResourceString(kStrPrintingLabels)));
        main->Disable();
        ran = printer.Start(Range(1, -1));
        main->Enable();
        FocusWindow();
    }
    if (!ran || printer.isFailed()) return 0;
    const std::string file = main->GetPrintingDevice()->OutputFileName();
    if (!file.empty()) AddMessage(window, String(file.c_str()), kStrWrittenToFile, kNoCell);
    return 1;
}
