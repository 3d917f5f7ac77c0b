#pragma once
// The print dialog 4043 "Print": the pages to print ("~From page", "~To page", both inclusive),
// "~Selected lines only", and "Set ~up", which opens the printing device's own set-up dialog.
//
// Protocol: construct it with the frame's printing device (not owned; null lets Set up use a
// temporary device of the system's default printer), optionally CheckSelectedLinesOnly, Show it,
// and after result 1 read PageRange and isSelectedLinesOnly. The print command also gives it the
// count of the columns that fit the page, which it states when some do not. OK with a "~To page" above 0 but
// below "~From page" sounds the warning alarm and leaves the dialog open.
#include "kit/base/Geometry.h"
#include "kit/gui/CheckBox.h"
#include "kit/gui/Edit.h"
#include "kit/gui/PushButton.h"
#include "kit/gui/StaticText.h"
#include "sheetview/dialogs/AppDialog.h"

#include <functional>

class PrintingDevice;

class PrintDialog : public AppDialog {
public:
    static constexpr int kAllPages = 30000;
    enum Control { FirstPageId = 11, LastPageId = 13, SelectedLinesId = 14, SetUpId = 16, ColumnFitId = 17 };
    // The shown columns that fit the page width, out of all of them.
    struct ColumnFit {
        int fit = 0;
        int total = 0;
    };
    using ColumnFitCounter = std::function<ColumnFit()>;

    PrintDialog(Window* parent, PrintingDevice* device);

    // Says how many columns the pages leave out, now and after each Set up (the paper may have
    // turned); nothing when all fit.
    void SetColumnFitCounter(ColumnFitCounter counter);

    void CheckSelectedLinesOnly();
    int isSelectedLinesOnly() const;
    // (first, last) as typed: a first page not above 0 is 1, a last page of 0 (or empty, or no
    // number) is 30000, a negative last page is kept (no limit).
    Range PageRange() const;

protected:
    long ButtonClick(const ControlEvt& event) override;

private:
    void SetUpDevice();
    void ShowColumnFit();

    Edit m_firstPage;
    Edit m_lastPage;
    CheckBox m_selectedLines;
    PushButton m_setUp;
    PushButton m_ok;
    PushButton m_cancel;
    StaticText m_columnFit;
    PrintingDevice* m_device;
    ColumnFitCounter m_countColumns;
};
