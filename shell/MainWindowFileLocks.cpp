// One file, one editor: the lock of an opened or saved worksheet file, the question when another
// program holds it, and the question before a save replaces a file that another program changed.
#include "shell/MainWindow.h"

#include "kit/base/StringTable.h"
#include "resources/strings/StringIds.h"

namespace {

// "\"<file>\" <text>"
String AboutFile(const String& fileName, int textId) {
    String text("\"");
    text += fileName;
    text += "\" ";
    text += kit::ResourceString(textId);
    return text;
}

// "\"<file>\" is open in another program: <holder>."
String HeldText(const String& fileName, const WorksheetLock& lock) {
    String text = AboutFile(fileName, kStrFileOpenElsewhere);
    text += " ";
    text += String(lock.Holder().c_str());
    text += ".";
    return text;
}

} // namespace

std::unique_ptr<OpenWorksheetFile> MainWindow::LockForOpening(const String& fileName) {
    auto file = std::make_unique<OpenWorksheetFile>();
    file->identity = FileIdentity::Of(fileName);
    if (file->lock.Take(fileName) != WorksheetLock::HeldByOther) return file;
    String question = HeldText(fileName, file->lock);
    question += "\n";
    question += kit::ResourceString(kStrOpenAnyway);
    if (!AskYesNo(question.Text())) return nullptr;
    return file;
}

std::unique_ptr<OpenWorksheetFile> MainWindow::LockForSaving(const String& fileName) {
    auto file = std::make_unique<OpenWorksheetFile>();
    if (file->lock.Take(fileName) != WorksheetLock::HeldByOther) return file;
    SetWarningOn(1);
    ReportMessage(nullptr, HeldText(fileName, file->lock), CellPos(-1, -1));
    return nullptr;
}

// A file that is gone, or that this program never saw, is no other program's work.
int MainWindow::ConfirmReplace(const OpenWorksheetFile& known, const String& fileName) {
    const FileIdentity now = FileIdentity::Of(fileName);
    if (!known.identity.isKnown() || !now.isKnown() || now == known.identity) return 1;
    return AskYesNo(AboutFile(fileName, kStrChangedElsewhere).Text());
}
