// The frame's answers to other programs' cell requests on the data server: the worksheet is
// found by a part of its file name (the oldest open one that contains it), its table window by
// name, and the cell by CellRequest. Every failure is answered with its error text, which the
// server sends as an error; nothing is reported in the messages window.
#include "shell/MainWindow.h"

#include "core/table/CellRequest.h"
#include "kit/base/StringTable.h"
#include "sheetview/SheetWindow.h"
#include "worksheet/Worksheet.h"

#include <cstring>

namespace {

IpcTopicData ErrorAnswer(int textId) {
    const String text(kit::ResourceString(textId));
    return IpcTopicData::Error(text.Text());
}

int FileNameContains(const Worksheet& worksheet, const String& part) {
    String name(worksheet.FileName());
    name.ToUpper();
    unsigned position = 0;
    return name.Find(part, position, 0, 0);
}

} // namespace

IpcTopicData MainWindow::DataRequest(const IpcDataRequestEvt& event) {
    if (std::strcmp(event.GetTopic(), m_dataTopic.GetName()) != 0)
        return ErrorAnswer(CellAnswer::WorksheetNotFound);
    const CellRequest request{String(event.GetItem())};
    if (request.WorksheetField().isEmpty()) return ErrorAnswer(CellAnswer::WorksheetNotFound);
    for (int index = 0; index < WorksheetCount(); ++index) {
        Worksheet* worksheet = OpenWorksheetAt(index);
        if (!FileNameContains(*worksheet, request.WorksheetField())) continue;
        SheetWindow* window = worksheet->FindSheetWindow(request.TableField());
        if (!window) return ErrorAnswer(CellAnswer::TableNotFound);
        IpcTopicData answer;
        AnswerCellRequest(answer, window, request.LineField(), request.ColumnField());
        return answer;
    }
    return ErrorAnswer(CellAnswer::WorksheetNotFound);
}

void MainWindow::AnswerCellRequest(IpcTopicData& answer, SheetWindow* window, String lineField,
                                   String columnField) {
    const CellAnswer cell = CellRequest::Answer(*window->GetTableData(), lineField, columnField);
    if (cell.kind == CellAnswer::Error) {
        answer = ErrorAnswer(cell.errorId);
        return;
    }
    if (cell.kind == CellAnswer::NoData) {
        answer = IpcTopicData();
        return;
    }
    const char* text = cell.text.Text() ? cell.text.Text() : "";
    answer = IpcTopicData(text, static_cast<unsigned long>(std::strlen(text)) + 1);
}
