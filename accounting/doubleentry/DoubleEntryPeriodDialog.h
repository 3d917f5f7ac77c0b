#pragma once
// The period of the balance period command (dialog 5001 "Compute balance period"): the beginning
// date (entry 10) and the end date (entry 11), both included, help panel 4015.
//
// Protocol: construct, Show, read Result; after OK (1) BeginDate and EndDate hold the stored form
// of a date ("yyyymmdd") or are empty (an open end). OK checks both with a date format: an
// impossible date shows its message in an information box, empties both dates and keeps the
// dialog open.
#include "core/text/String.h"
#include "kit/gui/Edit.h"
#include "kit/gui/PushButton.h"
#include "sheetview/dialogs/AppDialog.h"

class DoubleEntryPeriodDialog : public AppDialog {
public:
    explicit DoubleEntryPeriodDialog(Window* parent);

    String BeginDate() const { return m_beginDate; }
    String EndDate() const { return m_endDate; }

protected:
    // Another book's template with the same controls, and its help panel.
    DoubleEntryPeriodDialog(Window* parent, ResID dialog, int helpId);
    long ButtonClick(const ControlEvt& event) override;
    // Copies the texts of the two entries into the dates.
    void ReadDates();
    // Both dates in their stored form; 0, after the message and with both dates emptied, at the
    // first that is no date.
    int CheckDates();

private:
    Edit m_begin;
    Edit m_end;
    PushButton m_ok;
    PushButton m_cancel;
    String m_beginDate;
    String m_endDate;
};
