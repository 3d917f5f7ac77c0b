#pragma once
// Shows, read-only, when and as what a worksheet was created (dialog 4025 "Worksheet creation
// data"): creation date and time, sole number and the three numbers of its application kind.
// The values are written once, in the constructor; the dialog keeps no pointer to the worksheet.
// OK and Esc both end it with 1; the caller ignores the result.
#include "kit/gui/StaticText.h"
#include "sheetview/dialogs/AppDialog.h"

class Worksheet;

class CreationDataDialog : public AppDialog {
public:
    CreationDataDialog(Window* parent, const Worksheet& worksheet);

protected:
    long ButtonClick(const ControlEvt& event) override;

private:
    StaticText m_date;
    StaticText m_time;
    StaticText m_soleNumber;
    StaticText m_group;
    StaticText m_type;
    StaticText m_version;
};
