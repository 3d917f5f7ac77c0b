#pragma once
// The page layout dialog (dialog 4030 "Page layout"): the table header texts 1 and 2, the four
// margins as centimetre texts and the nine parts enclosed in a printout, on a working copy of a
// PageLayout. Texts 3 to 6 and the reserved numbers are carried through unchanged.
//
// Protocol: construct with the layout; SetStandard offers the header entries and "~Standard
// values" (a view's or column set's layout, with the worksheet's layout as the standard);
// without it the worksheet's own basic layout is edited and neither is shown. Show; on result 1
// take Layout. Margin entries accept the decimal point or the national decimal separator; the
// dialog refuses no margin.
#include "core/PageLayout.h"
#include "kit/gui/CheckBox.h"
#include "kit/gui/Edit.h"
#include "kit/gui/GroupBox.h"
#include "kit/gui/PushButton.h"
#include "kit/gui/StaticText.h"
#include "sheetview/dialogs/AppDialog.h"

#include <array>
#include <memory>

class PageLayoutDialog : public AppDialog {
public:
    PageLayoutDialog(Window* parent, const PageLayout& layout);

    void SetStandard(const PageLayout& standard);
    // Puts the working layout into the controls.
    void ShowLayout();
    // Reads the controls into the working layout; valid while the dialog lives.
    const PageLayout& Layout();

protected:
    long ButtonClick(const ControlEvt& event) override;

private:
    void ReadLayout();
    void ResetToStandard();

    // The header entries and their labels are shown together, only with a standard layout.
    StaticText m_label1;
    Edit m_text1;
    StaticText m_label2;
    Edit m_text2;
    GroupBox m_margins;
    std::array<std::unique_ptr<Edit>, PageLayout::SideCount> m_marginEntries;
    GroupBox m_printout;
    std::array<std::unique_ptr<CheckBox>, PageLayout::PrintPartCount> m_parts;
    PushButton m_standardValues;
    PushButton m_ok;
    PushButton m_cancel;
    PageLayout m_layout;
    PageLayout m_standard;
};
