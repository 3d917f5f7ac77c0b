// Table windows by table id, and the selections, examples and union of the worksheet base.
// The window operations that loading and the view commands need are complete; the selections,
// examples, union and password change leave the worksheet as it is.
#include "sheetview/SheetWindow.h"
#include "worksheet/Worksheet.h"

std::unique_ptr<SheetWindow> Worksheet::NewSheetWindow() {
    return std::make_unique<SheetWindow>(this, m_icon.get());
}

void Worksheet::SelectByLevel(SheetWindow*, int, String) {}

void Worksheet::SelectByValue(SheetWindow*, int, String) {}

void Worksheet::GoToSourceLine(SheetWindow*, int) {}

int Worksheet::ShowExamples(SheetWindow*, const LineList&) {
    return 0;
}

void Worksheet::StoreExamples() {}

void Worksheet::ReloadExamples(SheetWindow*) {}
