// Reading worksheet files. The file's header (object 1114 and its record 1) names the kind and
// the format; the body, one level deeper, holds the worksheet's object 1113 and the end record.
// A worksheet joins the open list only when the whole body, end record included, was read:
// a damaged or cut-short file loads nothing and is never written by reading it.
#include "shell/MainWindow.h"

#include "core/files/DiskFile.h"
#include "core/files/RecordFields.h"
#include "core/files/RecordFile.h"
#include "core/SystemServices.h"
#include "kit/base/RegularFile.h"
#include "kit/base/StringTable.h"
#include "kit/gui/MessBox.h"
#include "resources/strings/StringIds.h"
#include "shell/windows/BusyTextWindow.h"
#include "shell/WorksheetFactory.h"
#include "worksheet/Worksheet.h"

#include <cstring>
#include <memory>
#include <string>

// The file's header values, as record 1 of the header object carries them.
struct MainWindow::FileHeader {
    int group = 0;
    int type = 0;
    int version = 0;
    int formatVersion = 0;
    int formatRevision = 0;
    int characterSet = 0;
    int codePage = 0;
};

namespace {

MainWindow::FileHeader ReadHeaderFields(const RecordFile& file) {
    MainWindow::FileHeader header;
    const TaggedText& payload = file.Payload();
    GetNumbers(payload, 1, {&header.group, &header.type, &header.version});
    GetNumbers(payload, 10, {&header.formatVersion, &header.formatRevision});
    GetNumbers(payload, 20, {&header.characterSet, &header.codePage});
    if (header.characterSet == 0) header.characterSet = OtherPlatformCharacterSet;
    return header;
}

// An empty file is a worksheet file that lost its content (a disk that filled up, a copy cut
// off), not a file of another kind.
int isEmptyFile(RecordFile& file) {
    char c = 0;
    return file.Rewind() && !file.ReadChar(c);
}

} // namespace

// The text of a string followed by the system's reason for a failure, "(No such file or
// directory)", when there is one.
String MainWindow::TextWithReason(int textId, int errorCode) {
    String text(kit::ResourceString(textId));
    if (errorCode <= 0) return text;
    text += " (";
    text += errorCode == kit::kNotRegularFileError ? kit::ResourceString(kStrNotRegularFile)
                                                   : std::strerror(errorCode);
    text += ")";
    return text;
}

void MainWindow::ReportFileMessage(const String& fileName, const String& text) {
    SetWarningOn(1);
    ReportMessage(nullptr, fileName, text, CellPos(-1, -1));
}

int MainWindow::AskYesNo(const char* text) {
    return kit::MessBox(this, kit::ResourceString(kStrProductName), text, MessBoxYesNo) == MessBoxResultYes;
}

Worksheet* MainWindow::LoadWorksheet(const String& fileName) {
    if (fileName.isEmpty()) return nullptr;
    if (FindWorksheet(fileName)) {
        ReportFileMessage(fileName, kit::ResourceString(kStrAlreadyLoaded));
        return nullptr;
    }
    std::unique_ptr<OpenWorksheetFile> opened = LockForOpening(fileName);
    if (!opened) return nullptr;
    RecordFile file(fileName);
    if (!file.Open(DiskFile::ReadMode, 0)) {
        ReportFileMessage(fileName, TextWithReason(kStrFileNotFound, file.ErrorCode()));
        return nullptr;
    }
    m_loadOutcome = LoadNotWorksheet;
    SheetWindow* activeBefore = m_activeSheet;
    Worksheet* worksheet = ReadWithBusyText(file, fileName);
    if (!worksheet) {
        ReportLoadFailure(fileName);
        // No window of the failed file stays active; the window that was active before the load
        // still shows as active, so it stays the one the frame's commands go to.
        SetActiveSheetWindow(nullptr);
        if (activeBefore && isOpenSheetWindow(activeBefore)) SetActiveSheetWindow(activeBefore);
        UpdateCaption();
        return nullptr;
    }
    RemoveRecentFile(worksheet->FileName());
    m_openFiles.Keep(worksheet, std::move(opened));
    return worksheet;
}

Worksheet* MainWindow::ReadWithBusyText(RecordFile& file, const String& fileName) {
    String text(kit::ResourceString(kStrLoadingFile));
    text += fileName;
    BusyTextWindow busy(this, text);
    return ReadWorksheetFile(file);
}

void MainWindow::ReportLoadFailure(const String& fileName) {
    if (m_loadOutcome == LoadDamaged)
        ReportFileMessage(fileName, kit::ResourceString(kStrDamagedFile));
    else if (m_loadOutcome == LoadNotWorksheet || m_loadOutcome == LoadUnknownKind)
        ReportFileMessage(fileName, kit::ResourceString(kStrInvalidFileName));
}

Worksheet* MainWindow::ReadWorksheetFile(RecordFile& file) {
    if (!file.ReadRecord() || file.Level() != 0 || file.Code() != RecordCode()) {
        if (!isEmptyFile(file)) return ImportOldFile(file);
        m_loadOutcome = LoadDamaged;
        return nullptr;
    }
    m_loadOutcome = LoadDamaged;
    if (!file.ReadRecord() || file.Level() != 0 || file.Code() != RecordFile::kFileHeaderRecord)
        return nullptr;
    const FileHeader header = ReadHeaderFields(file);
    if (!AcceptFileHeader(file, header)) return nullptr;
    const int old = header.formatVersion < kFormatVersion || header.formatRevision < kFormatRevision;
    std::unique_ptr<Worksheet> worksheet = ReadWorksheetBody(file, header);
    if (!worksheet) return nullptr;
    Worksheet* loaded = worksheet.release();
    AddWorksheet(loaded);
    Worksheet* result = old ? RebuildOldWorksheet(loaded) : loaded;
    if (result) result->SetFileName(file.Path());
    return result;
}

// The character-set and version questions; 0 when the user ended the load.
int MainWindow::AcceptFileHeader(RecordFile& file, const FileHeader& header) {
    file.SetFileVersion(header.formatVersion);
    file.SetFileRevision(header.formatRevision);
    file.SetCharacterSet(header.characterSet);
    file.SetFileCodePage(header.codePage);
    m_loadOutcome = LoadEndedByUser;
    if (NeedsCodePageTranslation(header.characterSet, header.codePage)) {
        if (!AskYesNo(kit::ResourceString(kStrOtherCharacterSetQuestion))) return 0;
        file.SetConvert(1);
    }
    if (header.formatVersion < kFormatVersion || header.formatRevision < kFormatRevision) {
        if (!AskYesNo(kit::ResourceString(kStrOlderVersionQuestion))) return 0;
    }
    if (header.formatVersion > kFormatVersion || header.formatRevision > kFormatRevision) {
        if (!AskYesNo(kit::ResourceString(kStrNewerVersionQuestion))) return 0;
    }
    m_loadOutcome = LoadDamaged;
    return 1;
}

// The body: records of one level (at least 1) holding exactly one worksheet object and the end
// record. Any read error, a second worksheet object or a missing end record is damage.
std::unique_ptr<Worksheet> MainWindow::ReadWorksheetBody(RecordFile& file, const FileHeader& header) {
    if (!file.ReadRecord()) return nullptr;
    if (file.Level() == 0 && file.Code() == kSealRecordCode) return ReadSealedBody(file, header);
    return ReadBodyRecords(file, header, nullptr);
}

// The records of the body from the current one on; a sealed body's key goes to the worksheet
// before it loads, so that its password is not asked twice.
std::unique_ptr<Worksheet> MainWindow::ReadBodyRecords(RecordFile& file, const FileHeader& header,
                                                        WorksheetKey* key) {
    if (file.Level() < 1) return nullptr;
    const int bodyLevel = file.Level();
    std::unique_ptr<Worksheet> worksheet;
    int endSeen = 0;
    while (file.Level() >= bodyLevel) {
        if (file.Level() == bodyLevel && file.Code() == Worksheet::kCode && !endSeen) {
            if (worksheet || !(worksheet = LoadWorksheetObject(file, header, key))) return nullptr;
            continue;
        }
        if (file.Level() == bodyLevel && file.Code() == RecordFile::kEndCode && worksheet &&
            file.Payload().GetTagInt(1) == RecordFile::kEndCode)
            endSeen = 1;
        if (!file.ReadRecord() && (file.ErrorCode() != 0 || !endSeen)) return nullptr;
    }
    if (!endSeen) return nullptr;
    return worksheet;
}

// The worksheet object with the record after it current; null when the factory knows no such
// kind (message 3057) or the object does not load.
std::unique_ptr<Worksheet> MainWindow::LoadWorksheetObject(RecordFile& file, const FileHeader& header,
                                                            WorksheetKey* key) {
    std::unique_ptr<Worksheet> worksheet = CreateWorksheet(this, header.group, header.type, header.version);
    if (!worksheet) {
        m_loadOutcome = LoadUnknownKind;
        SetWarningOn(1);
        ReportMessage(nullptr, kStrIncompatibleWorksheet, CellPos(-1, -1));
        return nullptr;
    }
    if (key) worksheet->AdoptKey(*key);
    if (worksheet->Load(file)) return worksheet;
    // A password the user could not give (or a prompt cancelled) ends the load; the worksheet
    // has told why already.
    if (!worksheet->Password().isEmpty()) m_loadOutcome = LoadEndedByUser;
    return nullptr;
}

// An older format is rebuilt into a fresh worksheet of its kind through a union. When the union
// is refused, the fresh worksheet goes again and the loaded one is the result.
Worksheet* MainWindow::RebuildOldWorksheet(Worksheet* loaded) {
    loaded->ShowWindows(0);
    std::unique_ptr<Worksheet> fresh =
        CreateWorksheet(this, loaded->Group(), loaded->Type(), loaded->Version());
    if (!fresh) {
        RemoveWorksheet(loaded);
        m_loadOutcome = LoadUnknownKind;
        return nullptr;
    }
    fresh->CreateTables();
    Worksheet* rebuilt = fresh.release();
    AddWorksheet(rebuilt);
    if (!rebuilt->Union(loaded)) {
        RemoveWorksheet(rebuilt);
        loaded->ShowWindows(1);
        return loaded;
    }
    rebuilt->CopyBasicData(*loaded);
    rebuilt->TakePassword(*loaded);
    RemoveWorksheet(loaded);
    return rebuilt;
}

// An old fixed-width file goes to the import of the application that registered its extension
// (".AC1", any case); the extension is the part of the file name after its last dot.
Worksheet* MainWindow::ImportOldFile(RecordFile& file) {
    if (!file.Rewind()) return nullptr;
    const std::string_view path = file.Path().View();
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return nullptr;
    const OldFormatImporter* importer = FindOldFormatImport(String(std::string(path.substr(dot)).c_str()));
    if (!importer) return nullptr;
    Worksheet* worksheet =
        NewWorksheetOfKind(importer->kind.group, importer->kind.type, importer->kind.version);
    if (!worksheet) return nullptr;
    if (importer->import(*worksheet, file)) return worksheet;
    RemoveWorksheet(worksheet);
    return nullptr;
}
