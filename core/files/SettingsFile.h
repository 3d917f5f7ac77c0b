#pragma once
// The settings file "LUMW1.INI": the user's settings and the placements of the frame and the
// messages window, read at start-up and written at exit. It lies in the user's configuration
// folder beside national.ini ($XDG_CONFIG_HOME/lumera/, ~/.config/lumera/ when that is unset),
// so that the settings and recent files are the same wherever the program is started.
//
// Layout, in the record format without scrambling:
//   header object 1114 at level 0;
//   record 1 at level 0: tag 1 "SETUP" (string 3327), tag 2 = 1, tag 3 = 1;
//   at level 1: an empty record 1, the frame's placement (group 1117, kind 1), the messages
//   window's placement (kind 2), the settings (group 1118), the end record 9998 with tag 1 = 9998.
//
// Reading never trusts the file: a wrong header, a damaged record or a missing end record gives
// 0. Settings read before the failure are kept in the content (they take effect as they are read,
// also without the end record); the placements count only in a file read to its end record.
//
// Writing goes through a SafeFileWriter (no backup copy), so a failed or interrupted write leaves
// the previous file whole.
#include "core/AppSettings.h"
#include "core/files/RecordFile.h"
#include "core/text/String.h"
#include "core/WindowPlacement.h"

struct SettingsFileContent {
    // Set when a settings group was read, whatever the reading gave.
    int hasSettings = 0;
    AppSettings settings;
    // Only meaningful when the reading gave 1; a placement that is not in the file keeps width
    // and height 0, which no window takes.
    WindowPlacement mainWindow;
    WindowPlacement messagesWindow;
};

class SettingsFile {
public:
    static constexpr int kEndCode = 9998;

    explicit SettingsFile(const String& path) : m_path(path) {}

    // The settings file of the user: its configuration folder and string 3326.
    static String DefaultPath();

    // 1 when the file is a settings file read to its end record.
    [[nodiscard]] int Read(SettingsFileContent& content) const;
    // Writes a complete file in place of the old one, making the folder (mode 0700) when it is
    // missing; 1 when the new file is on the disk.
    [[nodiscard]] int Write(const WindowPlacement& mainWindow, const WindowPlacement& messagesWindow,
                            const AppSettings& settings) const;

    // The two halves on an open record file, for tests and the fuzz target.
    [[nodiscard]] static int ReadFrom(RecordFile& file, SettingsFileContent& content);
    [[nodiscard]] static int WriteTo(RecordFile& file, const WindowPlacement& mainWindow,
                                     const WindowPlacement& messagesWindow, const AppSettings& settings);

private:
    static int ReadHeader(RecordFile& file);
    static int ReadBody(RecordFile& file, SettingsFileContent& content);
    int MakeFolder() const;

    String m_path;
};
