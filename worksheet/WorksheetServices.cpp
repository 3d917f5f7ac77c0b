// A new table window of the worksheet. The services on table windows have their own concern
// files: WorksheetWindows.cpp, WorksheetUnion.cpp, WorksheetSelections.cpp, WorksheetExamples.cpp.
#include "sheetview/SheetWindow.h"
#include "worksheet/Worksheet.h"

std::unique_ptr<SheetWindow> Worksheet::NewSheetWindow() {
    return std::make_unique<SheetWindow>(this, m_icon.get());
}
