// Group 1108 of a grid window: record 1 (tag 1 table id, 2 title, 3 shows-info-panel flag,
// 4 auto-calculate flag; zeros and empty texts are not written), the placement group 1117, an
// empty record 2 and the table's group 1107. Unknown records are skipped when reading. The
// placement is read from the window as it stands when it is saved, so that the worksheet puts
// the window back there when the file is opened again.
#include "sheetview/SheetWindow.h"

#include "core/files/RecordFields.h"
#include "core/table/TableData.h"
#include "sheetview/GridScroller.h"
#include "shell/WindowPlacementWindows.h"

int SheetWindow::SaveMainRecord(RecordFile& file) {
    TaggedText& record = file.RecordBuffer();
    record.Clear();
    SetNumbers(record, 1, {m_tableId});
    if (!m_title.isEmpty()) record.SetTag(2, m_title);
    SetNumbers(record, 3, {m_showsInfoPanel, m_autoCalculate});
    return file.WriteRecord(record, 1);
}

int SheetWindow::Save(RecordFile& file) {
    (void)ReadFrom(m_placement, *this);
    return SaveGroup(file, kCode, [this](RecordFile& f) {
        return SaveMainRecord(f) && m_placement.Save(f) && f.WriteRecord(TaggedText(), 2) && m_table->Save(f);
    });
}

void SheetWindow::LoadMainRecord(const RecordFile& file) {
    int showsInfoPanel = 0;
    int autoCalculate = 0;
    String title;
    GetNumbers(file.Payload(), 1, {&m_tableId});
    file.Payload().GetTag(2, title);
    GetNumbers(file.Payload(), 3, {&showsInfoPanel, &autoCalculate});
    SetTitle(title);
    SetShowsInfoPanel(showsInfoPanel);
    SetAutoCalculate(autoCalculate);
}

int SheetWindow::Load(RecordFile& file) {
    if (file.Code() != kCode) return 1;
    const int loaded = LoadGroup(file, kCode, [this](RecordFile& f) {
        if (f.Code() == 1) {
            LoadMainRecord(f);
            return LoadStep::Next;
        }
        if (f.Code() == WindowPlacement::kCode) return LoadNested(f, m_placement);
        if (f.Code() == TableData::kCode) return LoadNested(f, *m_table);
        return LoadStep::Next;
    }, {1, WindowPlacement::kCode, 2, TableData::kCode});
    if (!loaded) return 0;
    // Also a protected table keeps one line.
    if (LineCount() == 0) m_table->AppendLine();
    m_scroller->UpdateHorizontalRange();
    m_scroller->UpdateVerticalRange();
    return 1;
}
