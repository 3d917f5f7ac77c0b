// The example lines of a transaction table (F6 on its Doc column): the lines kept in the table's
// examples list under a document code are copied in at the current line and posted, as if typed
// there, with the current line's date and the next document number.
#include "accounting/base/AccountingWorksheet.h"
#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "kit/base/StringTable.h"
#include "kit/gui/MessBox.h"
#include "resources/strings/StringIds.h"
#include "sheetview/SheetWindow.h"
#include "sheetview/undo/UndoHistory.h"
#include "shell/MainWindow.h"
#include "worksheet/SheetCells.h"

namespace {

// The number after the document of the line above the current one; empty when that is no whole
// number other than 0.
String NextDocument(SheetCells& window, int line, int docColumn) {
    String above;
    if (line > 0) window.GetCell(line - 1, docColumn, above);
    String next;
    const int number = above.ToInt();
    if (number != 0) next.SetNumber(static_cast<long double>(number) + 1, 0);
    return next;
}

String Capitals(String text) {
    text.ToUpper();
    return text;
}

} // namespace

int AccountingWorksheet::CopyExampleLines(SheetCells* window, int line, const String& code, int docColumn,
                                          int dateColumn) {
    if (!window) return 0;
    TableData& table = *window->GetTableData();
    const String wanted = Capitals(code);
    String date;
    window->GetCell(line, dateColumn, date);
    const String document = NextDocument(*window, line, docColumn);
    // A copy of the examples: the posting of a copied line may not reach them, but stays safe.
    const LineList examples = table.ExampleLines();
    int copied = 0;
    const RepaintHold hold(window);
    for (int i = 0; i < examples.Count(); ++i) {
        const Line& example = *examples.At(i);
        String doc;
        example.GetCell(docColumn, doc);
        if (Capitals(doc) != wanted) continue;
        if (copied == 0 && kit::MessBox(GetMainWindow(), kit::ResourceString(kStrProductName),
                                        kit::ResourceString(kStrCopyExamplesQuestion), MessBoxYesNo) != MessBoxResultYes)
            return 0;
        Line copy(example);
        String value = date;
        (void)table.SetCell(copy, dateColumn, value, 0);
        value = document;
        (void)table.SetCell(copy, docColumn, value, 0);
        if (!table.InsertLine(line + copied, copy)) break;
        (void)LineAdded(window, line + copied);
        ++copied;
    }
    if (copied == 0) {
        window->ReportMessage(code, kStrNoExampleLines, window->CursorPos());
        return 0;
    }
    SheetWindow* grid = GridWindowOf(window);
    if (grid && GetMainWindow())
        (void)GetMainWindow()->GetUndoHistory().Push(UndoInsertedKind, grid, window->CursorPos(), line, copied - 1);
    window->Refresh();
    return 1;
}
