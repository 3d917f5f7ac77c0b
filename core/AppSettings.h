#pragma once
// The user's settings of the program: decimals of amounts in new worksheets, undo depth, the
// backup and save-reminder switches, the face name of the worksheet fonts and the five most
// recent worksheet files. The frame keeps one, stores it in the settings file at exit and reads
// it at start-up; the basic setup dialog edits a copy.
//
// Group 1118: record 1 with the tags 1 decimals, 10 spare, 20 undo depth, 25 backup, 26 autosave,
// 27 autosave minutes and 30 font name; record 5 with the recent files under the tags 1 to 5.
// Zeros and empty texts are not written and read back as 0 and empty.
//
// Recent files are full paths, newest first. They keep their case and compare exactly, since on
// this system two spellings name two files (or one that does not exist).
#include "core/files/PersistentObject.h"
#include "core/text/String.h"

#include <array>

class AppSettings : public PersistentObject {
public:
    static constexpr int kCode = 1118;
    static constexpr int kRecentFileCount = 5;
    // The ranges of the setup dialog; ClampToLimits brings other values into them.
    static constexpr int kMaxDecimals = 6;
    static constexpr int kMaxUndoDepth = 30;
    static constexpr int kMinAutosaveMinutes = 1;
    static constexpr int kMaxAutosaveMinutes = 2000;

    // Decimals from the national digits (2 without national settings), undo depth 3, backups
    // on, the reminder off with 0 minutes, font "Helv" (string 3329), no recent files.
    AppSettings();
    AppSettings(const AppSettings&) = default;
    AppSettings& operator=(const AppSettings&) = default;
    ~AppSettings() override = default;

    int RecordCode() const override { return kCode; }
    [[nodiscard]] int Save(RecordFile& file) override;
    [[nodiscard]] int Load(RecordFile& file) override;

    int Decimals() const { return m_decimals; }
    void SetDecimals(int decimals) { m_decimals = decimals; }
    int UndoDepth() const { return m_undoDepth; }
    void SetUndoDepth(int depth) { m_undoDepth = depth; }
    int isBackupEnabled() const { return m_backup; }
    void SetBackupEnabled(int on) { m_backup = on ? 1 : 0; }
    int isAutosaveEnabled() const { return m_autosave; }
    void SetAutosaveEnabled(int on) { m_autosave = on ? 1 : 0; }
    int AutosaveMinutes() const { return m_autosaveMinutes; }
    void SetAutosaveMinutes(int minutes) { m_autosaveMinutes = minutes; }
    // Kept, stored and read back; nothing else uses it.
    int Spare() const { return m_spare; }
    const String& FontName() const { return m_fontName; }
    void SetFontName(const String& name) { m_fontName = name; }

    // Brings values from outside the setup dialog (a damaged or edited file) into its ranges:
    // decimals 0 to 6, undo depth 0 to 30 and, while the reminder is on, 1 to 2000 minutes.
    // With the reminder off the minutes are kept as they are. An empty font name becomes "Helv".
    void ClampToLimits();

    // The entry at index 0 to 4 (newest first); empty beyond the list or for an unused entry.
    String RecentFile(int index) const;
    // Puts the file, completed to its full path, first; the others move down and the fifth is
    // dropped. Nothing for an empty name or a file that does not exist.
    void AddRecentFile(const String& fileName);
    // Takes every entry equal to the completed name out; the later ones move up.
    void RemoveRecentFile(const String& fileName);

    bool operator==(const AppSettings& other) const;

private:
    int m_decimals = 2;
    int m_undoDepth = 3;
    int m_backup = 1;
    int m_autosave = 0;
    int m_autosaveMinutes = 0;
    int m_spare = 0;
    String m_fontName;
    std::array<String, kRecentFileCount> m_recentFiles;
};
