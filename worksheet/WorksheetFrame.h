#pragma once
// What a worksheet asks of the frame that holds it: the frame's settings, fonts, keys and caption,
// its messages window and the recursion guard of the cell hooks, its worksheet files and undo
// history, the frame's active grid window, and the dialogs and progress windows the worksheet
// base shows. The main window implements it (shell/MainWindowFrame.h) and hands it to every
// worksheet it owns; a worksheet without a frame (a test of an application's rules on the door's
// doubles) keeps its messages and its guard itself, and shows neither dialogs nor progress.
#include "core/table/CellPos.h"
#include "core/text/String.h"

#include <memory>

class Accel;
class BusyIndicator;
class Font;
class MainWindow;
class RecursionGuard;
class SheetCells;
class SheetWindow;
class Window;
class Worksheet;

class WorksheetFrame {
public:
    virtual ~WorksheetFrame() = default;

    // The frame of a main window; null for null. The shell defines it, so that the worksheet base
    // never includes the shell.
    static WorksheetFrame* Of(MainWindow* owner);

    // ---- settings and display ----
    // The parent of the worksheet's dialogs, message boxes and progress windows.
    virtual Window* DialogParent() = 0;
    // The decimals of amounts that the frame's settings give a new worksheet.
    virtual int SettingsDecimals() const = 0;
    // A worksheet's title or file name changed.
    virtual void UpdateCaption() = 0;
    virtual ::Font* GetFont(int style) = 0;
    // The accelerators the grid windows use, whose keys the menu items show.
    virtual Accel* GetAccelerators() const = 0;
    // The frame's active grid window, of whichever worksheet.
    virtual SheetWindow* ActiveSheet() const = 0;

    // ---- messages and the guard of the cell hooks ----
    virtual void ReportMessage(SheetCells* window, int textId, CellPos position) = 0;
    virtual void ReportMessage(SheetCells* window, const String& subject, int textId, CellPos position) = 0;
    virtual void ReportMessage(SheetCells* window, const String& text, CellPos position) = 0;
    virtual void ReportMessage(SheetCells* window, const String& subject, const String& text, CellPos position) = 0;
    virtual void ClearMessages() = 0;
    // The "Warning messages" switch.
    virtual void SetWarningOn(int on) = 0;
    // The frame's guard, whose Leave reports a recursion in the messages window.
    virtual RecursionGuard& HookGuard() = 0;

    // ---- worksheet files and undo ----
    // 1 when the worksheet was saved.
    virtual int SaveWorksheet(Worksheet* worksheet) = 0;
    // A worksheet the user chooses and loads; null when none was loaded.
    virtual Worksheet* OpenWorksheet() = 0;
    virtual int CloseWorksheet(Worksheet* worksheet) = 0;
    virtual void ClearUndoHistory() = 0;

    // ---- dialogs and progress ----
    // The password prompt. answered is 1 when a text was typed (the empty one too), 0 when the
    // prompt was cancelled; the text comes in a buffer of its own, which the caller wipes.
    virtual String AskPasswordText(const String& prompt, int& answered) = 0;
    // The basic data dialog with the two headers, which it changes on OK; the dialog's result.
    virtual int EditBasicData(String& header1, String& header2) = 0;
    // A progress window over a pass of total steps, shown until it goes.
    virtual std::unique_ptr<BusyIndicator> NewProgress(int total) = 0;
};
