// The stored form of the worksheet base: object 1113 and its base data group 1115.
//
// The save writes the groups in list order and the load appends them in file order, so the
// windows and view sets come back in the order in which they were created. The password is asked
// as soon as record 4 has been read, before any table; a refusal ends the load with 0.
#include "core/files/RecordFields.h"
#include "core/table/ViewSet.h"
#include "worksheet/PasswordHash.h"
#include "worksheet/Worksheet.h"

namespace {

enum Record { TitleRecord = 1, PasswordRecord = 4, NumbersRecord = 5 };
enum TitleTag { TitleTag = 1, CreationDateTag = 10, CreationTimeTag = 11, SoleNumberTag = 12 };
enum PasswordTag { PlainPasswordTag = 1, HashTag = 2 };

} // namespace

int Worksheet::RecordCode() const {
    return kCode;
}

int Worksheet::Save(RecordFile& file) {
    return SaveGroup(file, RecordCode(), [this](RecordFile& f) { return SaveData(f); });
}

int Worksheet::Load(RecordFile& file) {
    return LoadGroup(file, RecordCode(), [this](RecordFile& f) {
        if (f.Code() != kBaseDataCode) return LoadStep::Next;
        return LoadData(f) ? LoadStep::Stay : LoadStep::Fail;
    }, {kBaseDataCode});
}

int Worksheet::SaveData(RecordFile& file) {
    return SaveGroup(file, kBaseDataCode, [this](RecordFile& f) -> int {
        if (!SaveBaseRecords(f) || !m_pageLayout.Save(f)) return 0;
        StoreExamples();
        StoreSelectionsPlacement();
        return m_selectionsPlacement.Save(f) && SaveWindowsAndViewSets(f);
    });
}

int Worksheet::SaveBaseRecords(RecordFile& file) {
    TaggedText& record = file.RecordBuffer();
    record.Clear();
    (void)record.SetTag(TitleTag, m_title);
    (void)record.SetTag(CreationDateTag, m_creationDate);
    (void)record.SetTag(CreationTimeTag, m_creationTime);
    (void)record.SetTag(SoleNumberTag, m_soleNumber);
    if (!file.WriteRecord(record, TitleRecord)) return 0;
    // Record 4 is written also without a password, then with an empty payload.
    record.Clear();
    (void)record.SetTag(HashTag, m_password);
    if (!file.WriteRecord(record, PasswordRecord)) return 0;
    return WriteNumberRecord(file, NumbersRecord, {m_amountDecimals, m_defaultTextStyle});
}

int Worksheet::LoadData(RecordFile& file) {
    return LoadGroup(file, kBaseDataCode, [this](RecordFile& f) { return LoadBaseRecord(f); },
                     {TitleRecord, PasswordRecord, NumbersRecord, PageLayout::kCode, WindowPlacement::kCode});
}

LoadStep Worksheet::LoadBaseRecord(RecordFile& file) {
    switch (file.Code()) {
    case TitleRecord:
        LoadTitleRecord(file.Payload());
        return LoadStep::Next;
    case PasswordRecord:
        return LoadPasswordRecord(file) ? LoadStep::Next : LoadStep::Fail;
    case NumbersRecord:
        GetNumbers(file.Payload(), 1, {&m_amountDecimals, &m_defaultTextStyle});
        return LoadStep::Next;
    case PageLayout::kCode:
        return LoadNested(file, m_pageLayout);
    case WindowPlacement::kCode:
        return LoadNested(file, m_selectionsPlacement);
    case ViewSet::kCode:
        return LoadViewSet(file);
    default:
        return LoadSheetWindow(file);
    }
}

void Worksheet::LoadTitleRecord(const TaggedText& record) {
    String title;
    record.GetTag(TitleTag, title);
    SetTitle(title);
    record.GetTag(CreationDateTag, m_creationDate);
    record.GetTag(CreationTimeTag, m_creationTime);
    record.GetTag(SoleNumberTag, m_soleNumber);
}

int Worksheet::LoadPasswordRecord(const RecordFile& file) {
    const TaggedText& record = file.Payload();
    String text;
    record.GetTag(HashTag, text);
    if (!text.isEmpty()) {
        // A hash that is no hash string could never be matched: the file is damaged.
        if (!PasswordHash::isValid(text)) return 0;
        m_password = text;
        // A sealed body opened only with the password's key: it was asked before the body.
        if (m_key.isSet()) return 1;
        return AskPassword();
    }
    // Files of older versions hold the password as text under tag 1, inverted when the file
    // has no format version.
    record.GetTag(PlainPasswordTag, text);
    m_password.Clear();
    if (text.isEmpty()) return 1;
    if (file.FileVersion() == 0) text.InvertBytes();
    if (!SetPassword(text)) return 0;
    return AskPassword();
}

LoadStep Worksheet::LoadViewSet(RecordFile& file) {
    // A view set fails only where the file ends or is damaged, so the group cannot go on.
    auto set = std::make_unique<ViewSet>();
    if (!set->Load(file)) return LoadStep::Fail;
    AddViewSet(std::move(set));
    return LoadStep::Stay;
}
