#pragma once
// The import and export dialog (dialog 4026 "Import data"): the file name, with a Browse button
// that asks the desktop's file dialog, the text format and, for an export, whether only the
// selected lines go out. It edits a copy of the command's ExchangeSettings.
//
// Protocol: construct with the settings (import mode), SetExportMode for an export, Show; on
// result 1 take Settings. OK checks nothing: an empty file name is the command's to refuse. The
// character-set box is never shown; its flag comes back as it went in.
#include "core/files/ExchangeSettings.h"
#include "kit/gui/CheckBox.h"
#include "kit/gui/ComboBox.h"
#include "kit/gui/Edit.h"
#include "kit/gui/PushButton.h"
#include "sheetview/dialogs/AppDialog.h"

class ImportExportDialog : public AppDialog {
public:
    ImportExportDialog(Window* parent, const ExchangeSettings& settings);

    // Shows the selected-lines box, the caption "Data export" and the export help panel.
    void SetExportMode();
    // Reads the controls into the dialog's copy and returns it.
    ExchangeSettings Settings();

protected:
    long ButtonClick(const ControlEvt& event) override;

private:
    void Browse();

    Edit m_fileName;
    ComboBox m_format;
    CheckBox m_selectedLines;
    CheckBox m_fileCharset;
    PushButton m_browse;
    PushButton m_ok;
    PushButton m_cancel;
    ExchangeSettings m_settings;
    int m_exportMode = 0;
};
