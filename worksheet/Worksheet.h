#pragma once
// The base class of every application document. A worksheet owns its table windows (each with
// its TableData) and its stored table definitions (ViewSet), and keeps its identity and settings:
// application kind, file name, title, password, creation stamp, default text style, decimals of
// amounts, page layout with the two worksheet headers, the placement of the selections window,
// the help topic and the icon. The MainWindow owns the open worksheets.
//
// The 32 virtual operations (from the destructor to PageStarting, in that order) are the whole
// contract between the engine and an application: the engine calls them at fixed moments, an
// application overrides the ones it needs, and a class that overrides nothing is a working
// document. Hooks that return int return 1 to accept and 0 to refuse; callers test only for 0.
//
// Lists keep one stable order: windows and view sets are appended, saved in list order and
// appended again in file order when loaded, so the order of creation survives every save.
//
// Stored form (Save): object 1113, one level deeper the base data group 1115: record 1 (tags 1
// title, 10 creation date, 11 creation time, 12 sole number), record 4 (tag 2 the password hash,
// an empty payload without password), record 5 (tags 1 amount decimals, 2 default text style),
// the page layout 1111, the selections placement 1117, one group 1108 per table window that is not
// transient and one group 1112 per view set. Applications add their records after group 1115.
//
// Loading (Load) asks the password as soon as record 4 has been read, before any table: a wrong
// password, a cancelled prompt, a damaged group or a window that fails to load give 0, and the
// reader discards the worksheet.
//
// Password: a salted one-way hash of the capitalised text is kept and written (PasswordHash), and
// a key derived from it (WorksheetKey) with which the frame seals the body of the saved file; the
// typed text is never kept.
#include "core/table/CellPos.h"
#include "core/PageLayout.h"
#include "core/files/PersistentObject.h"
#include "core/text/String.h"
#include "core/WindowPlacement.h"
#include "worksheet/RecursionGuard.h"
#include "worksheet/WorksheetKey.h"
#include "worksheet/WorksheetKind.h"
#include "worksheet/TotalColumn.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

class ColumnList;
class Line;
class Font;
class Icon;
class LineList;
class MainWindow;
class MenuCommandEvt;
class MenuInitEvt;
class SheetMenus;
class SheetPrinter;
class SheetCells;
class SheetWindow;
class TaggedText;
class ViewSet;
class Window;
class WorksheetFrame;

class Worksheet : public PersistentObject {
public:
    static constexpr int kCode = 1113;
    static constexpr int kBaseDataCode = 1115;
    static constexpr int kSelectionsTableId = 1000;
    static constexpr int kExamplesTableId = 1001;
    static constexpr int kPasswordAttempts = 4;

    using WindowList = std::vector<std::unique_ptr<SheetWindow>>;
    using ViewSetList = std::vector<std::unique_ptr<ViewSet>>;

    // Empty lists and texts, kind (0, 0, 0), not modified, last save time now, amount decimals
    // from the owner's settings, creation date and time now and a new sole number.
    explicit Worksheet(MainWindow* owner);
    Worksheet(const Worksheet&) = delete;
    Worksheet& operator=(const Worksheet&) = delete;

    // ---- the 32 virtual operations, in the order of the contract ----
    // Hides and deletes every table window, then the view sets and the icon.
    ~Worksheet() override;
    // 1113; no application overrides it.
    int RecordCode() const override;
    // Object 1113 with the base data group one level deeper; 0 at the first failed write.
    [[nodiscard]] int Save(RecordFile& file) override;
    // With the worksheet's header current: 1 without reading for another record; otherwise the
    // group, whose 1115 goes to LoadData; 0 when that fails or the group is damaged.
    [[nodiscard]] int Load(RecordFile& file) override;
    // Before ComputeLevelSubtotals uses a line; 0 stops it. Base: 1.
    virtual int PrepareSubtotalLine(SheetCells* window, int line);
    // Opens the selections window with the lines up to a level.
    virtual void SelectByLevel(SheetCells* window, int columnId, String value);
    // Builds a new, empty worksheet of the application: title, tables, windows, view sets.
    // Base: nothing.
    virtual void CreateTables();
    // Merges another worksheet (null: the user chooses one) table by table; 0 without partner.
    virtual int Union(Worksheet* other);
    // Merges the lines of one table of the other worksheet into this one's.
    virtual int UnionTable(SheetCells* source, SheetCells* target);
    // Cell and line hooks of the store path. Base: 1.
    virtual int LineAdded(SheetCells* window, int line);
    virtual int CellStored(SheetCells* window, int line, int columnId);
    virtual int LineDeleting(SheetCells* window, int line);
    virtual int CellReplacing(SheetCells* window, int line, int columnId);
    // The window's columns or views changed: the view set of its table id takes a copy of the
    // window's column sets. That view set, or null when there is none.
    virtual ViewSet* StoreTableDefinition(SheetCells* window);
    // Before any value is stored; may rewrite the value, 0 refuses it. Base: 1.
    virtual int ValidateInput(SheetCells* window, int columnId, String& value);
    // The cell cursor was placed on a cell. Base: nothing.
    virtual void CursorMoved(SheetCells* window, CellPos position);
    // Every change of the in-cell editor's text. Base: nothing.
    virtual void CellEdited(SheetCells* window, int line, int columnId, const String& text);
    // Copies headers 1 and 2 of the other worksheet; 1 only when both are of the same kind.
    virtual int CopyBasicData(Worksheet& other);
    // Opens the examples window of a table with its example lines; 1 when opened.
    virtual int ShowExamples(SheetCells* window, const LineList& lines);
    // The basic data dialog with headers 1 and 2; on OK both are taken and the worksheet is
    // marked modified. The dialog's result.
    virtual int EditBasicData();
    // The execute command on the current cell; 1 when handled. Base: 0.
    virtual int CellAction(SheetCells* window, int line, int columnId, String& text);
    // An extra heading height for a printed page, in the printer's units. Base: 0.
    virtual int ExtraHeadingLines(int page);
    // The menus of a new table window (menu bar 3051), owned by that window.
    virtual std::unique_ptr<SheetMenus> CreateMenus();
    // The table id of view 1 to 9; base: 8 the selections, 9 the examples, any other 0.
    virtual int TableIdOfView(int view) const;
    // The worksheet's own modified flag.
    virtual int isModified() const;
    // The view commands kCmdFirstView to kCmdLastView; 1 when handled, 0 lets the frame go on.
    virtual int MenuCommand(const MenuCommandEvt& event);
    // Before a menu opens. Base: 0, nothing changed.
    virtual int MenuInit(const MenuInitEvt& event);
    // After the fields definition dialog changed a table's columns. Base: nothing.
    virtual void FieldsRedefined(SheetCells* window, const ColumnList& columns);
    // A double click: on a cell selects the lines of the same value, on the line header of a
    // derived window goes to the source line.
    virtual void CellDoubleClicked(SheetCells* window, int line, int columnId);
    // Before the worksheet is closed: a modified worksheet asks whether to save. 0 keeps it open.
    virtual int QueryClose();
    // Sets the worksheet's own modified flag.
    virtual void SetModified(int modified);
    // The printing job starts a page; the job does not use the result. Base: 1.
    virtual int PageStarting(SheetPrinter* printer, int page);

    // ---- identity and texts ----
    const String& Title() const { return m_title; }
    void SetTitle(const String& title);
    const String& FileName() const { return m_fileName; }
    void SetFileName(const String& name);
    // Title + " [" + file name + "]".
    String Caption() const;
    void UpdateCaption();
    const WorksheetKind& Kind() const { return m_kind; }
    int Group() const { return m_kind.group; }
    int Type() const { return m_kind.type; }
    int Version() const { return m_kind.version; }
    void SetGroup(int group) { m_kind.group = group; }
    void SetType(int type) { m_kind.type = type; }
    void SetVersion(int version) { m_kind.version = version; }
    int HelpId() const { return m_helpId; }
    void SetHelpId(int topic) { m_helpId = topic; }
    int AmountDecimals() const { return m_amountDecimals; }
    int DefaultTextStyle() const { return m_defaultTextStyle; }
    void SetDefaultTextStyle(int style) { m_defaultTextStyle = style; }
    // Minutes of the monotonic clock at the last save (or creation).
    std::int64_t LastSaveTime() const { return m_lastSaveTime; }
    void ResetSaveTime();
    String CreationDate() const { return m_creationDate; }
    String CreationTime() const { return m_creationTime; }
    String SoleNumber() const { return m_soleNumber; }
    MainWindow* GetMainWindow() const { return m_owner; }
    Icon* GetIcon() const { return m_icon.get(); }
    void SetIcon(std::unique_ptr<Icon> icon);
    const WindowPlacement& SelectionsPlacement() const { return m_selectionsPlacement; }
    void SetSelectionsPlacement(const WindowPlacement& placement) { m_selectionsPlacement = placement; }

    // Headers 1 and 2 are the page layout's texts 3 and 4.
    String Header1() const;
    String Header2() const;
    void SetHeader1(const String& text);
    void SetHeader2(const String& text);
    // The headers a basic data dialog accepted: set, the worksheet modified, and the caption and
    // the worksheet bar, which name a worksheet by its first header, brought up to date.
    void TakeHeaders(const String& header1, const String& header2);
    PageLayout GetPageLayout() const { return m_pageLayout; }
    void SetPageLayout(const PageLayout& layout) { m_pageLayout = layout; }
    // The frame's font of a text style; -1 the default text style. Null without frame.
    ::Font* Font(int style);

    // ---- password (WorksheetPassword.cpp) ----
    // Capitalises the text with the password rule and stores its hash; an empty text removes the
    // password. 0, and the password stays as it was, when the hash cannot be made.
    int SetPassword(const String& text);
    // The stored hash; empty without password.
    const String& Password() const { return m_password; }
    // The key that seals the worksheet's body when it is saved (worksheet/WorksheetKey.h): made
    // by SetPassword and by a password typed for a file of the earlier forms, taken over from the
    // load of a sealed file; cleared with the password. A fresh key (new password, or a file that
    // was not sealed yet) tells the save to keep no readable older copy.
    const WorksheetKey& Key() const { return m_key; }
    void AdoptKey(WorksheetKey& key) { m_key.Take(key); }
    int isKeyFresh() const { return m_keyFresh; }
    void KeyWritten() { m_keyFresh = 0; }
    // The password and key of a worksheet rebuilt into this one (an older format's).
    void TakePassword(Worksheet& other) {
        m_password = other.m_password;
        m_key.Take(other.m_key);
        m_keyFresh = other.m_keyFresh;
    }
    // 1 without password or when the user types it within four attempts; 0 after the fourth
    // wrong attempt or a cancel (messages 3064 for each wrong attempt, then 3065).
    int AskPassword();

    // ---- lists (WorksheetLists.cpp; the table windows in sheetview/tables/WorksheetWindowList.cpp) ----
    const WindowList& Windows() const { return *m_windows; }
    const ViewSetList& ViewSets() const { return m_viewSets; }
    // Appends the window (the worksheet owns it from now on); 0 for null.
    int AddSheetWindow(std::unique_ptr<SheetWindow> window);
    // Appends the view set; 0 for null.
    int AddViewSet(std::unique_ptr<ViewSet> set);
    // The door of the table: its grid window, else a double registered for the table id.
    SheetCells* FindSheetWindow(int tableId) const;
    // The grid window of the table id, for the workbench's code that shows, prints or opens it.
    SheetWindow* FindGridWindow(int tableId) const;
    // The grid window behind a door; null for a double (or null).
    static SheetWindow* GridWindowOf(SheetCells* cells);
    // A double registers as the worksheet's window of its table (not owned) and unregisters before
    // it goes.
    void RegisterCells(SheetCells* cells);
    void UnregisterCells(SheetCells* cells);
    // The frame's active grid window when it is one of this worksheet's; null otherwise.
    SheetCells* ActiveCells() const;
    // The first window whose title equals the name, both capitalised.
    SheetWindow* FindSheetWindow(const String& name) const;
    ViewSet* FindViewSet(int tableId) const;
    int HasSheetWindow(const SheetWindow* window) const;
    void RefreshVisibleWindows();
    // 1 shows every window, 0 hides every window.
    void ShowWindows(int show);
    void RestoreWindowPlacements();
    // The modified state of an application whose data lives in the table tableId: the own flag
    // or that table's window; clearing the flag clears the window's too.
    int isModifiedWithTable(int tableId) const;
    void SetModifiedWithTable(int modified, int tableId);
    // Focuses the first visible window; shows the first window when none is visible.
    void FocusWindow();
    // Clears the title and the page layout, hides and deletes every window; view sets stay.
    void Reset();
    void DeleteViewSets();
    void DeleteViewSet(int tableId);
    void DeleteSheetWindow(int tableId);
    // Takes the windows of that table id out of the list and hands them to the caller.
    WindowList RemoveSheetWindow(int tableId);
    // The per-worksheet idle hook. Base: nothing.
    void IdleStep() {}

    // ---- persistence (WorksheetRecord.cpp; the table windows' records in
    // sheetview/tables/WorksheetWindowRecords.cpp) ----
    static int BaseDataRecordCode() { return kBaseDataCode; }
    [[nodiscard]] int SaveData(RecordFile& file);
    // With record 1115 current: the base data group; afterwards the record behind the group is
    // current.
    [[nodiscard]] int LoadData(RecordFile& file);

    // ---- table windows, examples and selections (sheetview/tables/WorksheetWindows.cpp,
    // WorksheetExamples.cpp, WorksheetSelections.cpp) ----
    // A new table window of this worksheet with its icon, not yet in the list.
    std::unique_ptr<SheetWindow> NewSheetWindow();
    SheetWindow* OpenSheetWindow(int tableId);
    SheetWindow* OpenDerivedWindow(int newId, int sourceId);
    // Selects the column set (when not 0), shows and focuses the window of the table id (a double
    // only selects); 0 when there is none.
    int ShowSheetWindow(int tableId, int columnSetId);
    // The windows of a new worksheet shown in the order given, each moved to the frame's next
    // place for a window without a stored one (the next step of a cascade; without a frame it
    // stays where it is), then the window of focusTableId focused. Tables without a grid window
    // are passed over.
    void ShowNewWindows(std::initializer_list<int> tableIds, int focusTableId);
    int ChangePassword();
    void SelectByValue(SheetCells* window, int columnId, String value);
    void GoToSourceLine(SheetCells* window, int line);
    void StoreExamples();
    void ReloadExamples(SheetCells* window);

    // ---- menus and messages (WorksheetMenus.cpp, WorksheetMessages.cpp) ----
    void AddMessage(SheetCells* window, int textId, CellPos position);
    void AddMessage(SheetCells* window, const String& subject, int textId, CellPos position);
    void AddMessage(SheetCells* window, const String& text, CellPos position);
    void AddMessage(SheetCells* window, const String& subject, const String& text, CellPos position);
    void ClearMessages();
    // Without a frame each message is kept here instead, as the text the messages window lists
    // after its prefix (the subject in double quotes before the text).
    const std::vector<String>& KeptMessages() const { return m_keptMessages; }
    // Switches the frame's "Warning messages" on, whatever the argument.
    void EnableMessageDialog(int on);

    // ---- the recursion guard of the applications' cell hooks (WorksheetGuard.cpp) ----
    // The frame's guard, or without a frame the worksheet's own, which reports the recursion in
    // the worksheet's messages when the outermost hook leaves.
    [[nodiscard]] int Enter(SheetCells* window, int line, int columnId, int kind);
    int Leave();

    // Used by the worksheet services; completed by their own concern files (WorksheetUnion.cpp,
    // WorksheetLocks.cpp, WorksheetTotals.cpp).
    // The union partner the user loads: null when nothing was loaded, the kind differs (3066,
    // the partner closed) or the warning 3118 is answered No (the partner closed); with Yes the
    // undo history is emptied.
    Worksheet* ChooseUnionPartner();
    // Removes, without hooks, every line from fromLine on whose key already occurs in a line
    // before fromLine; lines with an empty key stay. 0 for a null window or key column 0.
    int DeleteDuplicateLines(SheetCells* window, int fromLine, int keyColumn);
    // Asks a range (3107) and the warning 3120, checks the dates against today (3086, 3087,
    // 3088 at the first offending line, nothing changed), then locks the free lines of the range
    // with today's date and time in the two stamp columns, recording undo. 1 when locked.
    int LockLines(SheetCells* window, int registrationDateColumn, int lockDateColumn, int lockTimeColumn);
    // The group totals over the tree of code lines: every line whose group cell names a code adds
    // its total columns into the first line of that code, deepest levels first. 3122 for a code
    // that names no line, 3021 (totals left cleared) for a loop in the groups.
    void ComputeGroupTotals(SheetCells* window, int codeColumn, int groupColumn, const TotalColumns& totals);
    // Empties the total columns of every line with a code, without hooks.
    void ClearGroupTotals(SheetCells* window, int codeColumn, const TotalColumns& totals);
    // Adds the line's non-empty total cells into total through the detached store.
    void AddToGroupTotal(SheetCells* window, const Line& line, Line& total, const TotalColumns& totals);
    // The subtotal lines (level cell a whole number 1 to 10) of a list in order, through the store
    // path. 1 when done; 0 for a null window or when PrepareSubtotalLine stopped it.
    int ComputeLevelSubtotals(SheetCells* window, int levelColumn, TotalColumns totals);

private:
    [[nodiscard]] int SaveBaseRecords(RecordFile& file);
    [[nodiscard]] int SaveWindowsAndViewSets(RecordFile& file);
    LoadStep LoadBaseRecord(RecordFile& file);
    void LoadTitleRecord(const TaggedText& record);
    // The frame's window for the worksheet's dialogs and message boxes; null without frame.
    Window* DialogParent() const;
    // Takes the password of record 4 and asks it; 0 for a damaged hash, a wrong password or a
    // cancelled prompt.
    int LoadPasswordRecord(const RecordFile& file);
    // A table window's group; any other record is passed over.
    LoadStep LoadSheetWindow(RecordFile& file);
    LoadStep LoadViewSet(RecordFile& file);
    void StoreSelectionsPlacement();
    // The windows of the stored tables, that is every window that is not transient, in list order.
    std::vector<SheetCells*> StoredWindows() const;

    // The table windows are held through a deleter that the grid window's side defines
    // (sheetview/tables/WorksheetWindowList.cpp), so that the worksheet base builds without it.
    struct WindowListDeleter {
        void operator()(WindowList* list) const;
    };

    MainWindow* m_owner = nullptr;
    // What the worksheet asks of its frame; null without one.
    WorksheetFrame* m_frame = nullptr;
    std::unique_ptr<WindowList, WindowListDeleter> m_windows;
    std::vector<SheetCells*> m_registeredCells;
    std::vector<String> m_keptMessages;
    RecursionGuard m_guard;
    ViewSetList m_viewSets;
    WorksheetKind m_kind;
    String m_fileName;
    String m_title;
    String m_password;
    WorksheetKey m_key;
    int m_keyFresh = 0;
    String m_creationDate;
    String m_creationTime;
    String m_soleNumber;
    int m_defaultTextStyle = 0;
    std::int64_t m_lastSaveTime = 0;
    int m_modified = 0;
    int m_amountDecimals = 0;
    WindowPlacement m_selectionsPlacement;
    int m_helpId = 0;
    std::unique_ptr<Icon> m_icon;
    PageLayout m_pageLayout;
};
