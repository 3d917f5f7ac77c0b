// Opening, creating and saving worksheets.
//
// A save goes through a SafeFileWriter: the worksheet is written into a temporary file beside the
// target, and only Commit puts it in the target's place (the old file becoming the ".BAK" copy
// when backups are on). Any failure on the way leaves the file and its backup as they were and
// the worksheet modified, and reports message 3061 with the system's reason. Only a committed
// save clears the modified state, updates the recent files and renames the worksheet.
#include "shell/MainWindow.h"

#include "core/files/DiskFile.h"
#include "core/files/RecordFields.h"
#include "core/files/RecordFile.h"
#include "core/files/SafeFileWriter.h"
#include "core/SystemServices.h"
#include "kit/base/StringTable.h"
#include "kit/gui/FileDialog.h"
#include "kit/gui/MessBox.h"
#include "resources/strings/StringIds.h"
#include "shell/dialogs/NewWorksheetDialog.h"
#include "shell/windows/BusyTextWindow.h"
#include "shell/WorksheetFactory.h"
#include "worksheet/Worksheet.h"

#include <cstdio>
#include <string_view>

namespace {

// Whether a stored name is a default name ("Arch" and a number, in any case of letters).
int isDefaultName(const String& fileName) {
    String upper(fileName);
    upper.ToUpper();
    String prefix(kit::ResourceString(kStrArchivePrefix));
    prefix.ToUpper();
    return upper.View().substr(0, prefix.Length()) == prefix.View();
}

// The name with ".ac2" added when its last component has no extension; a dot that begins or ends
// the component does not count as one.
String WithWorksheetExtension(const String& fileName) {
    const std::string_view name = fileName.View();
    const size_t slash = name.find_last_of('/');
    const std::string_view last = slash == std::string_view::npos ? name : name.substr(slash + 1);
    const size_t dot = last.find_last_of('.');
    if (dot != std::string_view::npos && dot > 0 && dot + 1 < last.size()) return fileName;
    String extended(fileName);
    extended += ".ac2";
    return extended;
}

} // namespace

Worksheet* MainWindow::OpenWorksheet() {
    if (!CanOpenWorksheet()) return nullptr;
    const String patterns = OpenablePatterns(String(kit::ResourceString(kStrWorksheetFilter)));
    OpenDialog dialog(this, patterns.Text());
    if (!dialog.Show() || dialog.FileName().empty()) return nullptr;
    return LoadWorksheet(FullPath(String(dialog.FileName().c_str())));
}

Worksheet* MainWindow::NewWorksheetOfKind(int group, int type, int version) {
    std::unique_ptr<Worksheet> created = CreateWorksheet(this, group, type, version);
    if (!created) return nullptr;
    Worksheet* worksheet = created.release();
    worksheet->CreateTables();
    worksheet->SetModified(0);
    AddWorksheet(worksheet);
    worksheet->SetFileName(DefaultFileName());
    return worksheet;
}

void MainWindow::NewWorksheet() {
    if (!CanOpenWorksheet()) return;
    String listPath = ProgramDirectory();
    listPath += kit::ResourceString(kStrExampleList);
    auto dialog = std::make_unique<NewWorksheetDialog>(this, listPath);
    dialog->Show();
    if (dialog->Result() == 0) return;
    String templateFile = dialog->ChosenFile();
    const int group = dialog->Group();
    const int type = dialog->Type();
    const int version = dialog->Version();
    dialog.reset();
    Worksheet* worksheet =
        templateFile.isEmpty() ? NewWorksheetOfKind(group, type, version) : LoadTemplate(templateFile);
    if (!worksheet && templateFile.isEmpty()) {
        SetWarningOn(1);
        ReportMessage(nullptr, kStrWorksheetNotAvailable, CellPos(-1, -1));
    }
    if (worksheet) worksheet->EditBasicData();
}

// A template is looked for under its own name, then in the program directory; once loaded it
// gets the next default name, so that saving it asks for a name.
Worksheet* MainWindow::LoadTemplate(String templateFile) {
    templateFile.Trim(0, ' ');
    templateFile.Trim(1, ' ');
    if (!FileExists(templateFile)) {
        String inProgramDirectory = ProgramDirectory();
        inProgramDirectory += templateFile;
        if (FileExists(inProgramDirectory)) templateFile = inProgramDirectory;
    }
    Worksheet* worksheet = LoadWorksheet(FullPath(templateFile));
    if (worksheet) worksheet->SetFileName(DefaultFileName());
    // The template stays the template's: the new worksheet has no file yet.
    m_openFiles.Forget(worksheet);
    return worksheet;
}

int MainWindow::SaveWorksheet(Worksheet* worksheet) {
    if (!worksheet) return 0;
    if (worksheet->FileName().isEmpty() || isDefaultName(worksheet->FileName()))
        return SaveWorksheetAs(worksheet);
    return WriteWorksheet(worksheet->FileName(), worksheet);
}

// A name without an extension gets ".ac2", so that the open dialog lists the file. The file of
// another open worksheet is refused, and an existing file is written only when the user says Yes;
// both are checked for the name the file is written under.
int MainWindow::SaveWorksheetAs(Worksheet* worksheet) {
    if (!worksheet) return 0;
    SaveAsDialog dialog(this, "", kit::ResourceString(kStrWorksheetFilter));
    if (!dialog.Show() || dialog.FileName().empty()) return 0;
    const String fileName = WithWorksheetExtension(String(dialog.FileName().c_str()));
    if (isOtherWorksheetFile(fileName, worksheet)) {
        SetWarningOn(1);
        ReportMessage(nullptr, fileName, kStrFileOfOtherWorksheet, CellPos(-1, -1));
        return 0;
    }
    if (FileExists(fileName)) {
        String question(fileName);
        question += "\n\r  ";
        question += kit::ResourceString(kStrRewriteQuestion);
        if (!AskYesNo(question.Text())) return 0;
    }
    return WriteWorksheet(fileName, worksheet);
}

int MainWindow::isOtherWorksheetFile(const String& fileName, Worksheet* worksheet) {
    Worksheet* owner = FindWorksheet(fileName);
    return owner && owner != worksheet;
}

int MainWindow::isSameFile(const String& a, const String& b) {
    const String fullA = FullPath(a);
    return !fullA.isEmpty() && fullA.View() == FullPath(b).View();
}

// A save under the worksheet's own file first asks when another program changed that file; a
// save under another name takes that name's lock, and gives up the old one once it is written.
int MainWindow::WriteWorksheet(const String& fileName, Worksheet* worksheet) {
    if (!worksheet) return 0;
    worksheet->ResetSaveTime();
    OpenWorksheetFile* known = m_openFiles.Find(worksheet);
    std::unique_ptr<OpenWorksheetFile> renamed;
    if (known && isSameFile(fileName, worksheet->FileName())) {
        if (!ConfirmReplace(*known, fileName)) return 0;
    } else {
        renamed = LockForSaving(fileName);
        if (!renamed) return 0;
        known = renamed.get();
    }
    SafeFileWriter safe(fileName);
    if (!safe.Begin()) return ReportSaveFailure(safe.ErrorCode());
    RecordFile file(safe.TemporaryPath());
    if (!file.Open(DiskFile::CreateUpdateMode, 0)) return ReportSaveFailure(file.ErrorCode());
    if (!WriteWithBusyText(file, fileName, worksheet)) return ReportSaveFailure(file.ErrorCode());
    // The save that first seals a file, or seals it under a new password, keeps no readable
    // older copy beside it.
    const int freshSeal = worksheet->Key().isSet() && worksheet->isKeyFresh();
    if (!safe.Commit(file, isBackupEnabled() && !freshSeal)) return ReportSaveFailure(safe.ErrorCode());
    if (freshSeal) {
        (void)std::remove(SystemFileName(BackupPath(fileName)).c_str());
        worksheet->KeyWritten();
    }
    known->identity = FileIdentity::Of(fileName);
    // Only a worksheet of the open list keeps its file's lock; any other lets it go now.
    if (renamed && isOpenWorksheet(worksheet)) m_openFiles.Keep(worksheet, std::move(renamed));
    SetWorksheetModified(worksheet, 0);
    if (!isSameFile(fileName, worksheet->FileName())) {
        RemoveRecentFile(fileName);
        AddRecentFile(worksheet->FileName());
    }
    worksheet->SetFileName(fileName);
    return 1;
}

int MainWindow::WriteWithBusyText(RecordFile& file, const String& fileName, Worksheet* worksheet) {
    String text(kit::ResourceString(kStrSavingFile));
    text += fileName;
    BusyTextWindow busy(this, text);
    return WriteWorksheetFile(file, worksheet);
}

int MainWindow::ReportSaveFailure(int errorCode) {
    SetWarningOn(1);
    ReportMessage(nullptr, TextWithReason(kStrSaveFailed, errorCode), CellPos(-1, -1));
    return 0;
}

// The header object, the scrambled body one level deeper: an empty record, the worksheet's
// object and the end record. The modified state is the caller's: it is cleared only once the
// file is committed.
// A worksheet with a password is sealed (MainWindowSealed.cpp).
int MainWindow::WriteWorksheetFile(RecordFile& file, Worksheet* worksheet) {
    if (!worksheet) return 0;
    if (worksheet->Key().isSet()) return WriteSealedWorksheet(file, *worksheet);
    return WriteWorksheetHeader(file, worksheet) && WriteWorksheetBody(file, worksheet);
}

int MainWindow::WriteWorksheetBody(RecordFile& file, Worksheet* worksheet) {
    if (!file.WriteMarker(RecordFile::kScrambleOnCode)) return 0;
    file.BeginLevel();
    if (!file.WriteRecord(TaggedText(), RecordFile::kFileHeaderRecord) || !worksheet->Save(file) ||
        !WriteNumberRecord(file, RecordFile::kEndCode, {RecordFile::kEndCode}))
        return 0;
    file.EndLevel();
    return 1;
}

int MainWindow::WriteWorksheetHeader(RecordFile& file, Worksheet* worksheet) {
    if (!file.BeginObject(RecordCode())) return 0;
    TaggedText& header = file.RecordBuffer();
    header.Clear();
    SetNumbers(header, 1, {worksheet->Group(), worksheet->Type(), worksheet->Version()});
    SetNumbers(header, 10, {kFormatVersion, kFormatRevision});
    SetNumbers(header, 20, {kPlatformCharacterSet, CurrentCodePage()});
    return file.WriteRecord(header, RecordFile::kFileHeaderRecord);
}

void MainWindow::SetWorksheetModified(Worksheet* worksheet, int modified) {
    if (worksheet) worksheet->SetModified(modified);
}
