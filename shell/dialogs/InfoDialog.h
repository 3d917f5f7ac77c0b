#pragma once
// The information box (template 4000): the program's name, version and what it is. Modal; any
// push button ends it with result 1.
#include "sheetview/dialogs/AppDialog.h"

class InfoDialog : public AppDialog {
public:
    explicit InfoDialog(Window* parent);

protected:
    long ButtonClick(const ControlEvt& event) override;
};
