// The directory's part of the worksheet file: the base data group, the two label layouts and the
// list-column definition inside the worksheet's object 1113.
#include "directories/DirectoryWorksheet.h"

#include "sheetview/SheetWindow.h"

int DirectoryWorksheet::Save(RecordFile& file) {
    return SaveGroup(file, RecordCode(), [this](RecordFile& f) -> int {
        if (!SaveData(f) || !m_layout1.Save(f) || !m_layout2.Save(f)) return 0;
        return f.WriteRecord(m_listDefinition, kDefinitionRecord);
    });
}

LoadStep DirectoryWorksheet::LoadRecord(RecordFile& file, int& layoutsRead) {
    switch (file.Code()) {
    case kBaseDataCode:
        return LoadData(file) ? LoadStep::Stay : LoadStep::Fail;
    case LabelLayout::kCode: {
        // A group replaces the whole layout, so that what a group leaves out is the default.
        LabelLayout loaded;
        if (!loaded.Load(file)) return LoadStep::Fail;
        (layoutsRead++ == 0 ? m_layout1 : m_layout2) = loaded;
        return LoadStep::Stay;
    }
    case kDefinitionRecord:
        m_listDefinition = file.Payload();
        return LoadStep::Next;
    default:
        return LoadStep::Next;
    }
}

int DirectoryWorksheet::Load(RecordFile& file) {
    if (file.Code() != RecordCode()) return 1;
    int layoutsRead = 0;
    const int read = LoadGroup(file, RecordCode(),
                               [this, &layoutsRead](RecordFile& f) { return LoadRecord(f, layoutsRead); });
    if (!read) return 0;
    if (!MainSheet()) {
        Reset();
        return 0;
    }
    RestoreWindowPlacements();
    if (SheetWindow* main = FindGridWindow(kMainTableId)) main->SetFocus();
    return 1;
}
