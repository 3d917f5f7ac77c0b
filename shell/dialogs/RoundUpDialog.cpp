/*
 * Edits a rounding unit and mode on the copy m_rounding. Clicks on the radio buttons change only
 * the controls; the copy is written by ReadBack when OK is pressed, so a cancelled dialog leaves
 * it alone.
 */
#include "shell/dialogs/RoundUpDialog.h"

#include "resources/dialogs/DialogIds.h"

namespace {
enum ControlId { OkId = 1, CancelId = 2, UnitId = 11, NearestId = 12, DownId = 13, UpId = 14 };
}

RoundUpDialog::RoundUpDialog(Window* parent, const RoundUp& rounding)
    : AppDialog(parent, kDlgRoundUp, 1), m_unit(this, UnitId), m_nearest(this, NearestId),
      m_down(this, DownId), m_up(this, UpId), m_ok(this, OkId), m_cancel(this, CancelId),
      m_rounding(rounding) {
    ShowSetting();
}

void RoundUpDialog::ShowSetting() {
    String unit = m_rounding.UnitText();
    // The setting holds a decimal point: "0.05" is shown as "0,05" where the decimal sign is a
    // comma. ReadBack reverses this before storing the unit.
    unit.PointToDecimal();
    m_unit.SetText(unit.Text());
    CheckMode(m_rounding.Mode());
}

// Any other mode leaves all three buttons off.
void RoundUpDialog::CheckMode(int mode) {
    // All three are set on every call, so at most one is on: mode 1 gives off, on, off.
    m_nearest.SetCheck(mode == 0);
    m_down.SetCheck(mode == 1);
    m_up.SetCheck(mode == 2);
}

// A unit that is no number becomes 0; with no button on the mode stays.
void RoundUpDialog::ReadBack() {
    String unit;
    unit.AssignControlText(m_unit, 0);
    unit.DecimalToPoint();
    m_rounding.SetUnit(unit);
    if (m_nearest.GetCheck())
        m_rounding.SetMode(0);
    else if (m_down.GetCheck())
        m_rounding.SetMode(1);
    else if (m_up.GetCheck())
        m_rounding.SetMode(2);
}

long RoundUpDialog::ButtonClick(const ControlEvt& event) {
    AppDialog::ButtonClick(event);
    // The copy is updated before the dialog ends, and the 1 lets it end.
    const int isOkOrCancel = EndOnOkOrCancel(event, [this] {
        ReadBack();
        return 1;
    });
    if (isOkOrCancel) return 1;
    switch (event.GetControlID()) {
    case NearestId:
        CheckMode(0);
        break;
    case DownId:
        CheckMode(1);
        break;
    case UpId:
        CheckMode(2);
        break;
    default:
        break;
    }
    return 1;
}
