#pragma once
// The main window's side of the worksheet frame: every worksheet the main window owns is handed
// this object and reaches the frame's settings, messages, guard, files, dialogs and progress
// through it (worksheet/WorksheetFrame.h).
#include "worksheet/WorksheetFrame.h"

class MainWindowFrame : public WorksheetFrame {
public:
    explicit MainWindowFrame(MainWindow& window) : m_window(window) {}

    Window* DialogParent() override;
    int SettingsDecimals() const override;
    void UpdateCaption() override;
    ::Font* GetFont(int style) override;
    Accel* GetAccelerators() const override;
    SheetWindow* ActiveSheet() const override;

    void ReportMessage(SheetCells* window, int textId, CellPos position) override;
    void ReportMessage(SheetCells* window, const String& subject, int textId, CellPos position) override;
    void ReportMessage(SheetCells* window, const String& text, CellPos position) override;
    void ReportMessage(SheetCells* window, const String& subject, const String& text, CellPos position) override;
    void ClearMessages() override;
    void SetWarningOn(int on) override;
    RecursionGuard& HookGuard() override;

    int SaveWorksheet(Worksheet* worksheet) override;
    Worksheet* OpenWorksheet() override;
    int CloseWorksheet(Worksheet* worksheet) override;
    void ClearUndoHistory() override;

    String AskPasswordText(const String& prompt, int& answered) override;
    int EditBasicData(String& header1, String& header2) override;
    std::unique_ptr<BusyIndicator> NewProgress(int total) override;

private:
    MainWindow& m_window;
};
