/*
 * On OK, the two entries are copied into the dates as text and then put in stored form and
 * checked. ReadDates must run before CheckDates, which works on the copies and leaves the entries
 * as typed. The button numbers and entry numbers have to match the controls of whichever template
 * the constructor is given.
 */
#include "accounting/doubleentry/DoubleEntryPeriodDialog.h"

#include "core/table/FieldFormat.h"
#include "resources/dialogs/DialogIds.h"
#include "resources/help/HelpIds.h"
#include "sheetview/dialogs/DialogTexts.h"
#include "sheetview/dialogs/ShowInfoBox.h"

namespace {

constexpr int kBeginEntry = 10;
constexpr int kEndEntry = 11;
constexpr int kOk = 1;
constexpr int kCancel = 2;

} // namespace

DoubleEntryPeriodDialog::DoubleEntryPeriodDialog(Window* parent)
    : DoubleEntryPeriodDialog(parent, kDlgBalancePeriod, kHelpBalancePeriod) {}

DoubleEntryPeriodDialog::DoubleEntryPeriodDialog(Window* parent, ResID dialog, int helpId)
    : AppDialog(parent, dialog, 1), m_begin(this, kBeginEntry), m_end(this, kEndEntry), m_ok(this, kOk),
      m_cancel(this, kCancel) {
    SetHelpId(helpId);
}

void DoubleEntryPeriodDialog::ReadDates() {
    m_beginDate = ControlText(m_begin);
    m_endDate = ControlText(m_end);
}

int DoubleEntryPeriodDialog::CheckDates() {
    const FieldFormat format(FieldFormat::Date);
    // Pointers to the members, so that NormalizeInput rewrites the dates in place and CheckLimits
    // sees the normalized text.
    for (String* date : {&m_beginDate, &m_endDate}) {
        (void)format.NormalizeInput(*date);
        const int error = format.CheckLimits(*date);
        if (error == FieldOk) continue;
        ShowInfoBox(this, FieldFormat::ErrorTextId(error));
        // A bad end date discards a good beginning too, so no half of a period is left behind.
        m_beginDate.Clear();
        m_endDate.Clear();
        return 0;
    }
    return 1;
}

long DoubleEntryPeriodDialog::ButtonClick(const ControlEvt& event) {
    AppDialog::ButtonClick(event);
    EndOnOkOrCancel(event, [this] {
        ReadDates();
        return CheckDates();
    });
    return 1;
}
