#include "directories/DirectoryDataDialog.h"

#include "directories/DirectoryWorksheet.h"

DirectoryDataDialog::DirectoryDataDialog(Window* parent) : BasicDataDialog(parent, DialogId) {
    SetHelpId(DirectoryWorksheet::HelpTopic);
}
