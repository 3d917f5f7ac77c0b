/*
 * Moves the exchange settings into the controls when the dialog is built and back out of them when
 * Settings is called. Import is the starting state; SetExportMode changes the visible controls and
 * also which file dialog Browse opens, so it has to be called before the dialog runs. Choosing a
 * file only fills the name entry; nothing reaches the caller until it calls Settings.
 */
#include "sheetview/dialogs/ImportExportDialog.h"

#include "core/files/ExchangeFile.h"
#include "kit/base/StringTable.h"
#include "kit/gui/FileDialog.h"
#include "resources/dialogs/DialogIds.h"
#include "resources/help/HelpIds.h"
#include "resources/strings/StringIds.h"
#include "sheetview/dialogs/DialogTexts.h"

#include <memory>

ImportExportDialog::ImportExportDialog(Window* parent, const ExchangeSettings& settings)
    : AppDialog(parent, kDlgImportExport, 1), m_fileName(this, 11), m_format(this, 13),
      m_selectedLines(this, 15), m_fileCharset(this, 16), m_browse(this, 14), m_ok(this, 1),
      m_cancel(this, 2), m_settings(settings) {
    m_selectedLines.Hide();
    // Formats count from 1 and list positions from 0, so format 3 sits at position 2 and Settings
    // adds the 1 back. The names must therefore be added in number order.
    for (int format = 1; format <= ExchangeFile::FormatCount(); ++format)
        m_format.AddString(TextOf(ExchangeFile::FormatName(format)));
    const int format = settings.Format();
    // A stored format outside 1 to FormatCount selects the first entry.
    m_format.SetCurrentIndex(format >= 1 && format <= ExchangeFile::FormatCount() ? format - 1 : 0);
    m_fileName.SetText(TextOf(settings.FileName()));
    m_fileCharset.SetCheck(settings.isFileCharset());
    m_selectedLines.SetCheck(settings.isSelectedLinesOnly());
    SetHelpId(kHelpImport);
}

void ImportExportDialog::SetExportMode() {
    m_exportMode = 1;
    m_selectedLines.Show();
    SetCaption(kit::ResourceString(kStrExportCaption));
    SetHelpId(kHelpExport);
}

ExchangeSettings ImportExportDialog::Settings() {
    m_settings.SetFileName(ControlText(m_fileName));
    m_settings.SetFormat(m_format.GetCurrentIndex() + 1);
    m_settings.SetFileCharset(m_fileCharset.GetCheck());
    m_settings.SetSelectedLinesOnly(m_selectedLines.GetCheck());
    return m_settings;
}

void ImportExportDialog::Browse() {
    std::unique_ptr<FileDialog> files;
    if (m_exportMode)
        files = std::make_unique<SaveAsDialog>(this, "", "*.*");
    else
        files = std::make_unique<OpenDialog>(this, "*.*");
    // A cancelled file dialog or an empty name leaves the entry as typed.
    if (files->Show() && !files->FileName().empty()) m_fileName.SetText(files->FileName().c_str());
}

long ImportExportDialog::ButtonClick(const ControlEvt& event) {
    AppDialog::ButtonClick(event);
    if (EndOnOkOrCancel(event)) return 1;
    switch (event.GetControlID()) {
    case 14:
        Browse();
        break;
    case 15:
        Toggle(m_selectedLines);
        break;
    case 16:
        Toggle(m_fileCharset);
        break;
    default:
        break;
    }
    return 1;
}
