#pragma once
// The rounding dialog (template 4046) that edits a RoundUp setting on a copy: the unit in entry
// 11 with the national decimal separator, and the mode in radio buttons 12 (nearest), 13 (down)
// and 14 (up), which the dialog switches itself. "~OK" reads the copy back and gives 1, "~Cancel"
// gives 0 and leaves the copy as it was built; the caller takes Rounding after result 1.
#include "core/text/RoundUp.h"
#include "kit/gui/Edit.h"
#include "kit/gui/PushButton.h"
#include "kit/gui/RadioButton.h"
#include "sheetview/dialogs/AppDialog.h"

class RoundUpDialog : public AppDialog {
public:
    // Modal, on the parent; the "~?" button shows the help index.
    RoundUpDialog(Window* parent, const RoundUp& rounding);

    RoundUp Rounding() const { return m_rounding; }

protected:
    long ButtonClick(const ControlEvt& event) override;

private:
    void ShowSetting();
    void ReadBack();
    void CheckMode(int mode);

    Edit m_unit;
    RadioButton m_nearest;
    RadioButton m_down;
    RadioButton m_up;
    PushButton m_ok;
    PushButton m_cancel;
    RoundUp m_rounding;
};
