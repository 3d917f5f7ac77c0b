// The frame's settings: reading the settings file at start-up (settings, then the placements of
// the frame and the messages window), writing it at exit, and making new settings current.
#include "shell/MainWindow.h"

#include "core/files/SettingsFile.h"
#include "core/SystemServices.h"
#include "sheetview/paint/FontTable.h"
#include "shell/windows/MessagesWindow.h"
#include "shell/RecentFilesMenu.h"
#include "shell/WindowPlacementWindows.h"
#include "kit/base/Profile.h"
#include "kit/base/StringTable.h"
#include "kit/gui/MessBox.h"
#include "resources/strings/StringIds.h"
#include "worksheet/Worksheet.h"

#include <filesystem>

// Settings take effect as they are read, also from a file that turns out damaged later; the
// placements only from a file read to its end.
int MainWindow::ReadSettingsFile() {
    m_settingsFilePath = SettingsFile::DefaultPath();
    SettingsFileContent content;
    const int read = SettingsFile(m_settingsFilePath).Read(content);
    if (content.hasSettings) ApplySettings(content.settings);
    if (!read) return 0;
    WindowPlacement frame = content.mainWindow;
    frame.FitInto(ScreenSize());
    ApplyTo(frame, *this);
    if (!m_messagesWindow) return 1;
    // Kept inside the frame's size now and inside its canvas once the frame shows: the canvas
    // follows the frame's new size only then.
    WindowPlacement messages = content.messagesWindow;
    messages.FitInto(GetSize());
    ApplyTo(messages, *m_messagesWindow);
    ApplyVisibility(messages, *m_messagesWindow);
    if (isVisible())
        FitMessagesWindow();
    else
        m_fitMessagesOnShow = 1;
    return 1;
}

// Each placement is read from its own window, so a minimised messages window stores no size.
int MainWindow::WriteSettingsFile() {
    if (m_settingsFilePath.isEmpty()) return 0;
    WindowPlacement frame;
    ReadFrom(frame, *this);
    WindowPlacement messages;
    if (m_messagesWindow) ReadFrom(messages, *m_messagesWindow);
    return SettingsFile(m_settingsFilePath).Write(frame, messages, m_settings);
}

// At exit the messages window is gone, so a failed write is told in a message box.
void MainWindow::SaveSettingsAtExit() {
    if (m_settingsFilePath.isEmpty() || WriteSettingsFile()) return;
    String text(m_settingsFilePath);
    text += "\n";
    text += kit::ResourceString(kStrSettingsUnwritten);
    (void)kit::MessBox(this, kit::ResourceString(kStrProductName), text.Text(), MessBoxOk);
}

// A settings file that is there and could not be read (damaged, or no regular file) is told once,
// at start-up; it is replaced only at exit, with the settings of the session.
void MainWindow::ReportUnreadableSettings() {
    std::error_code error;
    if (!std::filesystem::exists(SystemFileName(m_settingsFilePath), error)) return;
    ReportFileMessage(m_settingsFilePath, kit::ResourceString(kStrSettingsUnreadable));
}

void MainWindow::ReportNationalFileProblem() {
    const int error = kit::ProfileFileError();
    if (error == 0) return;
    ReportFileMessage(PathFromSystem(kit::ProfileFilePath()), TextWithReason(kStrNationalUnreadable, error));
}

void MainWindow::ApplySettings(const AppSettings& settings) {
    const String previousFont = m_settings.FontName();
    const int previousAutosave = m_settings.isAutosaveEnabled();
    m_settings = settings;
    m_settings.ClampToLimits();
    if (m_fonts) (void)m_fonts->Clear();
    m_undoHistory.SetDepth(m_settings.UndoDepth());
    if (m_settings.FontName() != previousFont) NotifyWorksheets();
    if (m_settings.isAutosaveEnabled() == previousAutosave) return;
    for (Worksheet* worksheet : m_worksheets)
        worksheet->ResetSaveTime();
}

void MainWindow::UpdateRecentFiles(Menu* menu) {
    UpdateRecentFilesMenu(m_settings, menu);
}
