/*
 * Builds the basic data dialog from the directories' own template and sets its help topic.
 */
#include "directories/DirectoryDataDialog.h"

#include "directories/DirectoryWorksheet.h"
#include "resources/dialogs/DialogIds.h"
#include "resources/help/HelpIds.h"

DirectoryDataDialog::DirectoryDataDialog(Window* parent) : BasicDataDialog(parent, kDlgDirectoryData) {
    SetHelpId(kHelpDirectories);
}
