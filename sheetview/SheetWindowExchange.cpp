// Export and import of the window's lines as text files in the exchange formats.
//
// Both commands describe the shown columns to the exchange file as fields, in display order
// (name, width = the format's maximum length, non-text flag and value type), so a file exported
// from a view reads back field for field into the same view. Field values are the stored texts.
//
// Export writes through SafeFileWriter: the lines go to a temporary file beside the target, which
// replaces the target only when every line was written; any failure posts 3061 with the file name
// and leaves an existing file as it was.
//
// Import changes the table only when the whole file was read: every record becomes a detached
// line (its fields pass the worksheet's validation and the column checks, refusals reported),
// and after the last record the lines are appended together, each followed by LineAdded, with
// one undo record of the appended lines. A read error part-way posts 3033 and appends nothing.
#include "sheetview/SheetWindow.h"

#include "core/table/ColumnList.h"
#include "core/files/DiskFile.h"
#include "core/files/ExchangeFile.h"
#include "core/files/ExchangeSettings.h"
#include "core/table/Line.h"
#include "core/files/SafeFileWriter.h"
#include "core/table/TableData.h"
#include "kit/base/StringTable.h"
#include "resources/strings/StringIds.h"
#include "sheetview/dialogs/ImportExportDialog.h"
#include "sheetview/dialogs/RewriteQuestion.h"
#include "sheetview/undo/UndoHistory.h"
#include "sheetview/undo/UndoRecord.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

// One field per shown column, in display order; the column ids alongside.
void SheetWindow::DescribeFields(ExchangeFile& file, std::vector<int>& ids) const {
    ids.clear();
    for (int p = 0; p < ColumnCount(); ++p) {
        Column column;
        DisplayColumns().GetColumnAt(p, column);
        ids.push_back(column.GetId());
        if (file.hasPresetFields()) continue;
        const FieldFormat& format = column.GetFieldFormat();
        ExchangeField field;
        field.name = column.Name();
        field.nonText = format.isNonText();
        field.width = format.MaxLength();
        field.valueType = format.Type();
        file.AddField(field);
    }
}

void SheetWindow::ExportData() {
    ImportExportDialog dialog(this, ExchangeSettings());
    dialog.SetExportMode();
    dialog.Show();
    if (!dialog.Result()) return;
    const ExchangeSettings settings = dialog.Settings();
    const String& name = settings.FileName();
    if (!name.isEmpty() && !AskRewrite(this, name)) return;
    if (settings.Format() == 0) return;
    if (!WriteExchangeFile(settings)) ReportMessage(name, kStrSaveFailed, kNoCell);
}

int SheetWindow::WriteExchangeFile(const ExchangeSettings& settings) {
    if (settings.FileName().isEmpty()) return 0;
    SafeFileWriter safe(settings.FileName());
    if (!safe.Begin()) return 0;
    std::unique_ptr<ExchangeFile> file = ExchangeFile::Create(safe.TemporaryPath(), settings.Format());
    if (!file || !file->OpenForWriting()) return 0;
    if (settings.isFileCharset()) file->SetNoConversion(0);
    int first = 0;
    int last = LineCount() - 1;
    if (settings.isSelectedLinesOnly()) {
        first = m_selection.TopLeft().GetLine();
        last = m_selection.BottomRight().GetLine();
    }
    std::vector<int> ids;
    DescribeFields(*file, ids);
    const int byName = file->isFixedWidth() || file->hasPresetFields();
    const std::vector<String> names = ShownColumnNames();
    std::unique_ptr<BusyIndicator> counter = StartCounter(kCounterEvery);
    String cell;
    // Each cell goes from the line to the file's line in place, unless it is written by name.
    for (int i = first; i <= last; ++i) {
        const Line* line = m_table->Lines().At(i);
        for (std::size_t p = 0; p < ids.size(); ++p) {
            const std::string_view bytes = line ? line->CellView(ids[p]) : std::string_view();
            if (!byName) {
                file->AppendFieldBytes(bytes);
                continue;
            }
            cell.Assign(bytes.data(), static_cast<unsigned>(bytes.size()));
            file->WriteField(names[p], cell);
        }
        if (!file->WriteLine()) return 0;
        if (counter) counter->Step();
    }
    return safe.Commit(*file, 0);
}

void SheetWindow::ImportData() {
    ImportExportDialog dialog(this, ExchangeSettings());
    dialog.Show();
    if (!dialog.Result()) return;
    const ExchangeSettings settings = dialog.Settings();
    if (settings.Format() == 0) return;
    std::unique_ptr<ExchangeFile> file = ExchangeFile::Create(settings.FileName(), settings.Format());
    if (!file || !file->OpenForReading()) {
        ReportMessage(settings.FileName(), kStrFileNotFound, kNoCell);
        return;
    }
    if (m_table->isProtected()) {
        ReportMessage(kStrProtectedTable, kNoCell);
        return;
    }
    if (settings.isFileCharset()) file->SetNoConversion(0);
    std::vector<std::unique_ptr<Line>> lines;
    int cutFields = 0;
    if (!ReadExchangeLines(*file, lines, cutFields)) {
        ReportMessage(settings.FileName(), kStrReadFailed, kNoCell);
        return;
    }
    AppendImportedLines(lines);
    ReportImportCuts(settings.FileName(), cutFields, file->LongLines());
}

// One message for everything the import had to cut, so that nothing is lost without a word.
void SheetWindow::ReportImportCuts(const String& fileName, int cutFields, int longLines) {
    if (cutFields == 0 && longLines == 0) return;
    String text;
    text.SetNumber(cutFields, 0);
    text += " ";
    text += kit::ResourceString(kStrImportCutFields);
    String lines;
    lines.SetNumber(longLines, 0);
    text += lines;
    text += " ";
    text += kit::ResourceString(kStrImportLongLines);
    ReportMessage(fileName, text, kNoCell);
}

// The names of the shown columns, in display order.
std::vector<String> SheetWindow::ShownColumnNames() const {
    std::vector<String> names(static_cast<std::size_t>(ColumnCount()));
    for (int p = 0; p < ColumnCount(); ++p) {
        Column column;
        DisplayColumns().GetColumnAt(p, column);
        names[static_cast<std::size_t>(p)] = column.Name();
    }
    return names;
}

// 0 on a read error before the end of the file. A text longer than its column takes is cut to
// the column's length when it is stored; such fields are counted. The file's field of each shown
// column is found once, by the column's name; a column without one gets no cell.
int SheetWindow::ReadExchangeLines(ExchangeFile& file, std::vector<std::unique_ptr<Line>>& lines,
                                   int& cutFields) {
    std::vector<int> ids;
    DescribeFields(file, ids);
    const std::vector<String> names = ShownColumnNames();
    std::vector<int> fields(ids.size(), -1);
    std::vector<unsigned> textLengths(ids.size(), 0);
    for (std::size_t p = 0; p < ids.size(); ++p) {
        if (!file.FindField(names[p], fields[p])) fields[p] = -1;
        Column column;
        DisplayColumns().GetColumnAt(static_cast<int>(p), column);
        const FieldFormat& format = column.GetFieldFormat();
        if (format.Type() == FieldFormat::Text && format.MaxLength() > 0)
            textLengths[p] = static_cast<unsigned>(format.MaxLength());
    }
    std::unique_ptr<BusyIndicator> counter = StartCounter(kCounterEvery);
    std::vector<int> present;
    std::vector<String> values(ids.size());
    while (file.ReadLine()) {
        present.clear();
        std::size_t count = 0;
        for (std::size_t p = 0; p < ids.size(); ++p) {
            if (fields[p] < 0 || !file.ReadField(fields[p], values[count])) continue;
            if (textLengths[p] && values[count].Length() > textLengths[p]) ++cutFields;
            present.push_back(ids[p]);
            ++count;
        }
        lines.push_back(std::make_unique<Line>());
        m_table->SetCells(*lines.back(), present, std::span<String>(values).first(count));
        if (counter) counter->Step();
    }
    return file.ErrorCode() == 0;
}

void SheetWindow::AppendImportedLines(std::vector<std::unique_ptr<Line>>& lines) {
    const int old = LineCount();
    int added = 0;
    for (std::unique_ptr<Line>& line : lines) {
        if (!m_table->InsertLine(old + added, std::move(line))) break;
        LineAdded(old + added);
        ++added;
    }
    if (added > 0)
        if (UndoHistory* undo = GetUndoHistory())
            undo->Push(UndoInsertedKind, this, CursorPos(), old, added - 1);
    Refresh();
}
