#pragma once
// The basic setup dialog (dialog 4032 "Basic setup") on a copy of the program's AppSettings:
// decimals of amounts in new worksheets, undo depth, autosave switch and minutes, backup switch
// and the font name. The whole copy, recent files included, goes in and comes out.
//
// Protocol: construct with the settings, Show; on result 1 take Settings. OK reads the controls
// back and validates them: decimals 0 to 6, undo depth 0 to 30 and, while autosave is on,
// minutes 1 to 2000. A refusal keeps the dialog open without a message; only the minutes entry
// visibly changes (to "10") when the minutes are the cause. A number entry that is no number
// reads 0.
#include "core/AppSettings.h"
#include "kit/gui/CheckBox.h"
#include "kit/gui/Edit.h"
#include "kit/gui/PushButton.h"
#include "sheetview/dialogs/AppDialog.h"

class SetupDialog : public AppDialog {
public:
    SetupDialog(Window* parent, const AppSettings& settings);

    void ReadBack();
    // 1 when the values just read back are acceptable.
    int Validate();
    AppSettings Settings() const { return m_settings; }

protected:
    long ButtonClick(const ControlEvt& event) override;

private:
    Edit m_decimals;
    Edit m_undoDepth;
    Edit m_fontName;
    CheckBox m_backup;
    CheckBox m_autosave;
    Edit m_autosaveMinutes;
    PushButton m_ok;
    PushButton m_cancel;
    AppSettings m_settings;
};
