/*
 * Shows a copy of the program's settings in entries and check boxes and takes them back on OK.
 * ReadBack writes the controls into the copy first and Validate then judges the copy, not the
 * controls, so the two have to run in that order. The check boxes are toggled by their own button
 * events and are read only on OK.
 */
#include "sheetview/dialogs/SetupDialog.h"

#include "resources/dialogs/DialogIds.h"
#include "resources/help/HelpIds.h"
#include "sheetview/dialogs/DialogTexts.h"

namespace {

// Kept as text because it goes straight into the minutes entry.
constexpr const char* kDefaultMinutes = "10";

int ReadNumber(const Edit& entry) {
    return ControlText(entry).ToInt();
}

} // namespace

SetupDialog::SetupDialog(Window* parent, const AppSettings& settings)
    : AppDialog(parent, kDlgSetup, 1), m_decimals(this, 12), m_undoDepth(this, 10), m_fontName(this, 11),
      m_backup(this, 13), m_autosave(this, 14), m_autosaveMinutes(this, 15), m_ok(this, 1), m_cancel(this, 2),
      m_settings(settings) {
    ShowNumber(m_decimals, settings.Decimals());
    ShowNumber(m_undoDepth, settings.UndoDepth());
    ShowNumber(m_autosaveMinutes, settings.AutosaveMinutes());
    m_fontName.SetText(TextOf(settings.FontName()));
    m_backup.SetCheck(settings.isBackupEnabled());
    m_autosave.SetCheck(settings.isAutosaveEnabled());
    SetHelpId(kHelpSetup);
}

// The copy is overwritten before it is checked, so after a refusal it holds the refused values
// until the next OK. Settings is therefore meaningful only after result 1.
void SetupDialog::ReadBack() {
    m_settings.SetDecimals(ReadNumber(m_decimals));
    m_settings.SetUndoDepth(ReadNumber(m_undoDepth));
    m_settings.SetAutosaveMinutes(ReadNumber(m_autosaveMinutes));
    m_settings.SetFontName(ControlText(m_fontName));
    m_settings.SetBackupEnabled(m_backup.GetCheck());
    m_settings.SetAutosaveEnabled(m_autosave.GetCheck());
}

// Stops at the first value out of range. Decimals and undo depth are tested before the minutes, so
// the minutes entry stays as typed while one of those is wrong.
int SetupDialog::Validate() {
    const int decimals = m_settings.Decimals();
    if (decimals < 0 || decimals > AppSettings::kMaxDecimals) return 0;
    const int depth = m_settings.UndoDepth();
    if (depth < 0 || depth > AppSettings::kMaxUndoDepth) return 0;
    const int minutes = m_settings.AutosaveMinutes();
    const bool minutesValid =
        minutes >= AppSettings::kMinAutosaveMinutes && minutes <= AppSettings::kMaxAutosaveMinutes;
    // With autosave off, minutes of 0 are accepted and stored. With autosave on, 0 is refused and
    // the entry is set to "10", which the next OK reads back and accepts.
    if (m_settings.isAutosaveEnabled() && !minutesValid) {
        m_autosaveMinutes.SetText(kDefaultMinutes);
        return 0;
    }
    return 1;
}

long SetupDialog::ButtonClick(const ControlEvt& event) {
    AppDialog::ButtonClick(event);
    // A 0 from Validate keeps the dialog open for a correction.
    const int isOkOrCancel = EndOnOkOrCancel(event, [this] {
        ReadBack();
        return Validate();
    });
    if (isOkOrCancel) return 1;
    switch (event.GetControlID()) {
    case 13:
        Toggle(m_backup);
        break;
    case 14:
        Toggle(m_autosave);
        break;
    default:
        break;
    }
    return 1;
}
