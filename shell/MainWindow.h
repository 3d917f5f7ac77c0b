#pragma once
// The program's one frame window. It holds the grid windows of every open worksheet and the
// messages window, owns the open worksheets and the services that worksheets and grid windows
// reach through it: copy block, undo history, fonts and drawing tools, settings, last search,
// printing device, help display, the recursion guard and the data server.
//
// Open worksheets. They are kept in opening order (index 0 the oldest) and never reordered by a
// lookup; "newest first" walks from the back. A worksheet enters through AddWorksheet (load,
// new, import) and leaves through RemoveWorksheet, CloseWorksheet (which asks its close question
// first) or the destructor (which asks nothing). The open and new commands refuse a sixth
// worksheet (CanOpenWorksheet); recent files and the command line load without that limit.
//
// Active grid window. Grid windows report their activation (SetActiveSheetWindow), hiding
// (SheetWindowHidden) and destruction (DetachSheetWindow); the active worksheet is the worksheet
// of the active grid window and stays set while that window is hidden.
//
// Files (MainWindowFiles.cpp). A save writes through a SafeFileWriter: the old file and its
// ".BAK" are replaced only once the whole worksheet is on disk, and only then is the worksheet
// marked unmodified and renamed. A load adds the worksheet to the open list only when the whole
// file was read.
//
// One file, one editor (MainWindowFileLocks.cpp). An open worksheet holds the lock of its file
// (core/WorksheetLock.h); a file that another program holds is opened only when the user says
// so, and is not saved under another name. Every save first compares the file on disk with the
// one this program loaded or last saved, and asks before it replaces another program's work.
#include "core/AppSettings.h"
#include "core/files/RecordFile.h"
#include "core/table/SearchRequest.h"
#include "core/text/String.h"
#include "kit/gui/Event.h"
#include "kit/gui/IpcServer.h"
#include "kit/gui/ShellWindow.h"
#include "sheetview/undo/UndoHistory.h"
#include "shell/MainWindowFrame.h"
#include "shell/OpenWorksheetFiles.h"
#include "worksheet/RecursionGuard.h"
#include "worksheet/WorksheetKey.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Accel;
class CellSelection;
class CopyBlock;
class Font;
class FontEntry;
class FontTable;
class HelpDisplay;
class Icon;
class InfoPanel;
class Menu;
class MessagesWindow;
class PrintingDevice;
class ProgressWindow;
class SheetBar;
class SheetWindow;
class ToolSet;
class Worksheet;

class MainWindow : public ShellWindow, public RecursionGuard, public IpcServer {
public:
    MainWindow();
    ~MainWindow() override;

    // Start-up: reads the settings, arranges the windows when there were none, loads the
    // worksheet named on the command line (its name as the system spells it, may be empty),
    // sets the caption.
    void StartUp(std::string_view systemName);
    // The frame's share of the idle step; does nothing when flag is not 0.
    void IdleTick(int flag);

    // Open worksheets.
    int AddWorksheet(Worksheet* worksheet);
    int CanOpenWorksheet();
    int RemoveWorksheet(Worksheet* worksheet);
    int CloseWorksheet(Worksheet* worksheet);
    void RemoveAllWorksheets();
    int QueryCloseAll();
    // The open worksheet of that file (both names completed to full paths); null when none.
    Worksheet* FindWorksheet(const String& fileName);
    // Counted from the oldest (0); null when the index is not below the count.
    Worksheet* OpenWorksheetAt(int index) const;
    int isOpenSheetWindow(SheetWindow* window) const;
    void NotifyWorksheets();
    String DefaultFileName();

    // Active grid window and caption.
    void SetActiveSheetWindow(SheetWindow* window);
    void SheetWindowHidden(SheetWindow* window);
    void DetachSheetWindow(SheetWindow* window);
    void UpdateCaption();

    // Layout. Style 1 cascades, 2 puts side by side.
    void Show(ShowState state = ShowNormal) override;
    void ArrangeWindows(int style);
    void RepaintSheetBar();

    // Services.
    Font* GetFont(int style);
    CopyBlock* GetCopyBlock();
    void SetCopyBlock(const CellSelection& selection);
    void ClearCopyBlock();
    int hasCopyData() const;

    // Menu commands and routing (MainWindowCommands.cpp).
    void UpdateWorksheetMenu(Menu* menu);
    void Quit();
    void BasicSetup();
    void Undo();
    void UndoDeletedLines();
    void UndoInsertedLines();
    void UndoModifiedLines();

    // Worksheet files (MainWindowFiles.cpp, MainWindowLoad.cpp). 1 when the file was written.
    Worksheet* OpenWorksheet();
    Worksheet* LoadWorksheet(const String& fileName);
    Worksheet* ReadWorksheetFile(RecordFile& file);
    Worksheet* ImportOldFile(RecordFile& file);
    void NewWorksheet();
    Worksheet* NewWorksheetOfKind(int group, int type, int version);
    int SaveWorksheet(Worksheet* worksheet);
    int SaveWorksheetAs(Worksheet* worksheet);
    int WriteWorksheet(const String& fileName, Worksheet* worksheet);
    int WriteWorksheetFile(RecordFile& file, Worksheet* worksheet);
    void SetWorksheetModified(Worksheet* worksheet, int modified);
    // The save reminder of the idle step; 1 when the user had at least one worksheet saved.
    int CheckAutosave();
    // The worksheet was made into another document in place (a new year of an accounting): the
    // file it came from is no longer its own, and the lock on it is given up.
    void ReleaseWorksheetFile(Worksheet* worksheet) { m_openFiles.Forget(worksheet); }

    // Settings file and recent files (MainWindowSettings.cpp). 1 when a valid file was read or
    // the file was written.
    int ReadSettingsFile();
    int WriteSettingsFile();
    // One file, one editor (MainWindowFileLocks.cpp). The lock and identity of a file about to be
    // loaded, null when the user does not open a file another program holds; the same for a file
    // about to be saved under a new name (refused when another program holds it); 1 when a save
    // may replace the file on disk.
    std::unique_ptr<OpenWorksheetFile> LockForOpening(const String& fileName);
    std::unique_ptr<OpenWorksheetFile> LockForSaving(const String& fileName);
    int ConfirmReplace(const OpenWorksheetFile& known, const String& fileName);
    // The settings file written at exit, a failure told in a message box; a settings file and a
    // national settings file that could not be read, told at start-up.
    void SaveSettingsAtExit();
    void ReportUnreadableSettings();
    void ReportNationalFileProblem();
    void ApplySettings(const AppSettings& settings);

    // Message reporting (MainWindowMessages.cpp): each form posts to the messages window, then
    // shows the message dialog while the warning messages flag is on. A null window and
    // position (-1, -1) stand for a message about no cell.
    void ReportMessage(SheetWindow* window, const String& text, CellPos position);
    void ReportMessage(SheetWindow* window, const String& subject, const String& text, CellPos position);
    void ReportMessage(SheetWindow* window, int textId, CellPos position);
    void ReportMessage(SheetWindow* window, const String& subject, int textId, CellPos position);
    void ShowMessageBox(Window* parent);
    void ClearMessages();
    // The recursion guard's leave with its report.
    int Leave() override;

    // Accessors.
    const std::vector<Worksheet*>& Worksheets() const { return m_worksheets; }
    int WorksheetCount() const { return static_cast<int>(m_worksheets.size()); }
    Worksheet* ActiveWorksheet() const { return m_activeWorksheet; }
    SheetWindow* ActiveSheet() const { return m_activeSheet; }
    UndoHistory& GetUndoHistory() { return m_undoHistory; }
    AppSettings GetSettings() const { return m_settings; }
    const SearchRequest& GetSearchRequest() const { return m_lastSearch; }
    void SetSearchRequest(const SearchRequest& request);
    PrintingDevice* GetPrintingDevice() const { return m_printingDevice; }
    // Replaces the printing device (owned from now on; null for none), for tests.
    void SetPrintingDevice(PrintingDevice* device);
    ToolSet* Tools() const { return m_tools; }
    MessagesWindow* GetMessagesWindow() const { return m_messagesWindow; }
    Menu* GetMenu() const { return m_menu; }
    Accel* GetAccelerators() const { return m_accelerators; }
    int isWarningOn() const { return m_warningOn; }
    void SetWarningOn(int on) { m_warningOn = on; }
    static int RecordCode() { return RecordFile::kFileHeaderCode; }
    // The record after the header record of a worksheet saved with a password (MainWindowSealed.cpp).
    static constexpr int kSealRecordCode = 2;
    // The header values of a worksheet file (MainWindowLoad.cpp).
    struct FileHeader;

protected:
    long ReSize(const Event& event) override;
    long Move(const Event& event) override;
    long QueryClose(const Event& event) override;
    long Close(const Event& event) override;
    long MenuInit(const MenuInitEvt& event) override;
    long MenuCommand(const MenuCommandEvt& event) override;
    long HelpRequest(const HelpRequestEvt& event) override;
    IpcTopicData DataRequest(const IpcDataRequestEvt& event) override;

private:
    // How the last load ended, for its message.
    enum LoadOutcome { LoadNotWorksheet, LoadDamaged, LoadUnknownKind, LoadEndedByUser };

    // The format version and revision a worksheet file's header gives (MainWindowFiles.cpp); an
    // older file is converted on loading, a newer one refused (MainWindowLoad.cpp).
    static constexpr int kFormatVersion = 100;
    static constexpr int kFormatRevision = 100;

    // Loading and saving (MainWindowLoad.cpp, MainWindowFiles.cpp).
    static String TextWithReason(int textId, int errorCode);
    void ReportFileMessage(const String& fileName, const String& text);
    int ReportSaveFailure(int errorCode);
    int AskYesNo(const char* text);
    void ReportLoadFailure(const String& fileName);
    void LoadNamedFile(std::string_view systemName);
    Worksheet* ReadWithBusyText(RecordFile& file, const String& fileName);
    int WriteWithBusyText(RecordFile& file, const String& fileName, Worksheet* worksheet);
    int AcceptFileHeader(RecordFile& file, const FileHeader& header);
    std::unique_ptr<Worksheet> ReadWorksheetBody(RecordFile& file, const FileHeader& header);
    std::unique_ptr<Worksheet> ReadBodyRecords(RecordFile& file, const FileHeader& header, WorksheetKey* key);
    std::unique_ptr<Worksheet> LoadWorksheetObject(RecordFile& file, const FileHeader& header, WorksheetKey* key);
    int WriteWorksheetBody(RecordFile& file, Worksheet* worksheet);
    // A worksheet saved with a password (MainWindowSealed.cpp).
    int WriteSealRecord(RecordFile& file, const WorksheetKey& key);
    int WriteSealedWorksheet(RecordFile& file, Worksheet& worksheet);
    std::unique_ptr<Worksheet> ReadSealedBody(RecordFile& file, const FileHeader& header);
    int OpenSeal(std::string_view readable, std::string_view sealed,
                 const std::array<unsigned char, WorksheetKey::kSaltBytes>& salt, int opsLimit, int memLimit,
                 WorksheetKey& key, std::string& plain);
    Worksheet* RebuildOldWorksheet(Worksheet* loaded);
    int WriteWorksheetHeader(RecordFile& file, Worksheet* worksheet);
    int isOtherWorksheetFile(const String& fileName, Worksheet* worksheet);
    static int isSameFile(const String& a, const String& b);
    Worksheet* LoadTemplate(String templateFile);
    int isBackupEnabled() const;

    // Save reminder (MainWindowIdle.cpp).
    void RequestAutosaveStep();
    int isOpenWorksheet(Worksheet* worksheet) const;
    int isAutosaveEnabled() const;
    int AutosaveMinutes() const;

    // Commands (MainWindowCommands.cpp, MainWindowUndo.cpp).
    int RunFileCommand(int id);
    int RunWindowCommand(int id);
    void RunWorksheetsDialog();
    void RunWorksheetsDialogCode(int code, Worksheet* worksheet, SheetWindow* window);
    void FinishUndo(SheetWindow* window, ProgressWindow& progress);
    // The information banner in its modal form.
    void ShowInformation();
    // Focuses the messages window when it is visible, else shows it.
    void FocusMessagesWindow();
    void UpdateRecentFiles(Menu* menu);
    String RecentFile(int index) const;
    // The children and services made by other parts of the shell (MainWindowChildren.cpp).
    void CreateChildren();
    void DeleteChildren();
    void AddRecentFile(const String& fileName);
    void RemoveRecentFile(const String& fileName);
    void RebuildMessages();
    void ForgetMessagesOf(SheetWindow* window);
    // Hides the messages window and places it as the strip at the bottom of the canvas; 1 when
    // it was visible.
    int PlaceMessagesWindow();
    void ShowMessagesWindow();
    // Moves and cuts the messages window into the canvas, unless it is minimised.
    void FitMessagesWindow();

    Menu* m_menu = nullptr;
    Accel* m_accelerators = nullptr;
    Icon* m_icon = nullptr;
    std::vector<Worksheet*> m_worksheets;
    OpenWorksheetFiles m_openFiles;
    Worksheet* m_activeWorksheet = nullptr;
    // The worksheet being deleted: activations among its closing windows do not make it active.
    Worksheet* m_removedWorksheet = nullptr;
    SheetWindow* m_activeSheet = nullptr;
    SheetWindow* m_lastActiveSheet = nullptr;
    ToolSet* m_tools = nullptr;
    FontTable* m_fonts = nullptr;
    CopyBlock* m_copyBlock = nullptr;
    UndoHistory m_undoHistory;
    SearchRequest m_lastSearch;
    AppSettings m_settings;
    int m_warningOn = 1;
    String m_settingsFilePath;
    PrintingDevice* m_printingDevice = nullptr;
    HelpDisplay* m_helpDisplay = nullptr;
    MessagesWindow* m_messagesWindow = nullptr;
    IpcTopic m_dataTopic;
    LoadOutcome m_loadOutcome = LoadNotWorksheet;
    // The clock minute of the save reminder's last look, and the moment of its last idle request.
    std::int64_t m_lastAutosaveMinute = 0;
    std::uint64_t m_autosaveWake = 0;
    // Set by a start-up without stored placements: the first Show arranges the children again.
    int m_arrangeOnShow = 0;
    int m_fitMessagesOnShow = 0;

public:
    // Used by the grid window; completed by its own concern file.
    // The font table's entry of a text style (a code outside 0..11 is style 0), made on this
    // window when missing; null while the frame has no font table.
    FontEntry* GetFontEntry(int style);

    // Used by the data server's answers; completed by its own concern file (MainWindowData.cpp).
    // The answer of a request's line and column fields over a table window, once the window is
    // known: the cell's edit text, no data for an empty cell by line number, or an error text.
    void AnswerCellRequest(IpcTopicData& answer, SheetWindow* window, String lineField, String columnField);

    // Used by the information panel and the worksheet bar; completed by its own concern file
    // (MainWindowPanels.cpp). Both are panels of the canvas that stay above the grid windows: the
    // bar along the top, the information panel along the bottom.
    InfoPanel* GetInfoPanel() const { return m_infoPanel; }
    SheetBar* GetSheetBar() const { return m_sheetBar; }
    // Builds and deletes both panels (construction and destruction of the frame).
    void CreatePanels();
    void DeletePanels();
    // Lays both out in the canvas (the frame's Move, ReSize and Show).
    void PlacePanels();
    // Gives both the active grid window as target (none while it is missing or minimised), and
    // shows the information panel while that window asks for it, else hides it.
    void TargetPanels();
    // After a worksheet was added or removed (removed 1): the bar is laid out for the new
    // count; a removal hides the information panel.
    void PanelsWorksheetsChanged(int removed);

private:
    InfoPanel* m_infoPanel = nullptr;
    SheetBar* m_sheetBar = nullptr;

public:
    // What the worksheets the frame owns ask of it (MainWindowFrame.cpp).
    WorksheetFrame& GetWorksheetFrame() { return m_worksheetFrame; }

private:
    MainWindowFrame m_worksheetFrame{*this};

public:
    // The place of a table window that opens without a stored one; completed by its own concern
    // file (MainWindowPlaces.cpp). The room is the canvas between the worksheet bar and the
    // information panel; a new window is three quarters of it wide and high, at the first step of
    // a cascade from the room's top left (one title bar further down and right each) where no
    // shown grid window begins less than a step above or below, back at the first when the next
    // step would leave the room. The windows of the opening worksheet count too while it is not
    // yet among the open ones, and the bar is taken as it will be with that worksheet's row.
    Rectangle NewWindowPlace(const Worksheet* opening = nullptr) const;
    // Moves and sizes the window to NewWindowPlace.
    void PlaceNewWindow(Window& window, const Worksheet* opening = nullptr) const;
};

// 1, after sounding the warning alarm, when the event is the system menu's Close command.
int isSystemCloseEvent(const Event& event);
