#pragma once
// The basic data dialog of the directory worksheets (template 6400): the two worksheet headers,
// OK, Cancel and help topic 4820. The template has no introduction button. Protocol as
// BasicDataDialog.
#include "sheetview/dialogs/BasicDataDialog.h"

class DirectoryDataDialog : public BasicDataDialog {
public:
    explicit DirectoryDataDialog(Window* parent);
};
