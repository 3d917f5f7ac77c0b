// The print-merge file of a directory: the lines of a table as a data source for a word
// processor's print merge. The first line names the fields, every further line is one line of
// the table; fields are separated by one TAB, lines end with CR LF, nothing is quoted, the
// bytes are the program's own code page. The columns are those of the current view in its
// order, hidden ones included, without the list column 51; the fields are the stored texts.
//
// A TAB, CR or LF inside a cell (possible in a file made elsewhere) is written as a blank, so
// that every line keeps the header's field count. The file is written through SafeFileWriter:
// an existing file is replaced only when every line was written, and any failure posts 3061
// with the file name and leaves it as it was.
#include "core/table/Column.h"
#include "core/table/ColumnList.h"
#include "core/files/DiskFile.h"
#include "core/table/Line.h"
#include "core/files/SafeFileWriter.h"
#include "core/table/TableData.h"
#include "directories/DirectoryWorksheet.h"
#include "kit/gui/FileDialog.h"
#include "resources/strings/StringIds.h"
#include "sheetview/dialogs/RewriteQuestion.h"
#include "sheetview/SheetWindow.h"
#include "shell/MainWindow.h"

#include <string_view>

namespace {

constexpr const char* kFilter = "*.txt";

// The ids of the exported columns, in the view's order.
std::vector<int> ExportedColumns(const ColumnList& view) {
    std::vector<int> ids;
    for (int position = 0; position < view.Count(); ++position) {
        const int id = view.ColumnAt(position)->GetId();
        if (id != DirectoryWorksheet::kListColumnField) ids.push_back(id);
    }
    return ids;
}

void CleanField(String& text) {
    if (text.View().find_first_of("\t\r\n") == std::string_view::npos) return;
    text.ReplaceChar('\t', ' ');
    text.ReplaceChar('\r', ' ');
    text.ReplaceChar('\n', ' ');
}

int WriteField(DiskFile& file, int first, const String& text) {
    if (!first && !file.WriteString(String("\t"))) return 0;
    return file.WriteString(text);
}

int WriteHeader(DiskFile& file, const ColumnList& view) {
    int first = 1;
    for (int position = 0; position < view.Count(); ++position) {
        const Column& column = *view.ColumnAt(position);
        if (column.GetId() == DirectoryWorksheet::kListColumnField) continue;
        if (!WriteField(file, first, column.Name())) return 0;
        first = 0;
    }
    return file.WriteNewLine();
}

} // namespace

int DirectoryWorksheet::CreatePrintMergeFile() {
    SheetCells* window = CommandWindow();
    if (!window) return 0;
    SaveAsDialog dialog(GetMainWindow(), "", kFilter);
    if (!dialog.Show() || dialog.FileName().empty()) return 0;
    const String name(dialog.FileName().c_str());
    if (!AskRewrite(GridWindowOf(window), name)) return 0;
    SafeFileWriter safe(name);
    int written = safe.Begin();
    DiskFile file(safe.TemporaryPath());
    written = written && file.Open(DiskFile::WriteMode, 0);
    written = written && WriteHeader(file, window->GetTableData()->ViewColumns());
    written = written && WritePrintMergeLines(file, window);
    written = written && safe.Commit(file, 0);
    if (!written) {
        (void)file.Close();
        AddMessage(window, name, kStrSaveFailed, kNoCell);
    }
    return written;
}

int DirectoryWorksheet::WritePrintMergeLines(DiskFile& file, SheetCells* window) {
    if (!window || !file.isOpen()) return 0;
    const TableData& table = *window->GetTableData();
    const std::vector<int> ids = ExportedColumns(table.ViewColumns());
    const LineList& lines = table.Lines();
    String cell;
    for (int index = 0; index < lines.Count(); ++index) {
        const Line& line = *lines.At(index);
        for (std::size_t i = 0; i < ids.size(); ++i) {
            cell.Clear();
            line.GetCell(ids[i], cell);
            CleanField(cell);
            if (!WriteField(file, i == 0, cell)) return 0;
        }
        if (!file.WriteNewLine()) return 0;
    }
    return 1;
}
