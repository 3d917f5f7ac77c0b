#pragma once
// Dialog 4048 "Set labels": the sheet's page margins, the labels across and down, the margins
// inside a label, the text's centring and its character size (10 points, 12 points or automatic,
// kept exclusive) on a copy of a label layout. OK reads every control back into the copy.
#include "directories/labels/LabelLayout.h"
#include "kit/gui/CheckBox.h"
#include "kit/gui/Edit.h"
#include "kit/gui/RadioButton.h"
#include "sheetview/dialogs/AppDialog.h"

#include <array>

class LabelSetupDialog : public AppDialog {
public:

    LabelSetupDialog(Window* parent, const LabelLayout& layout);

    const LabelLayout& Layout() const { return m_layout; }

protected:
    long ButtonClick(const ControlEvt& event) override;

private:
    static constexpr int kEntryCount = 10;
    static constexpr int kSizeCount = 3;
    void ShowLayout();
    void ReadLayout();
    void ChooseSize(int index);

    std::array<Edit, kEntryCount> m_entries;
    CheckBox m_centreAcross;
    CheckBox m_centreUp;
    std::array<RadioButton, kSizeCount> m_sizes;
    LabelLayout m_layout;
};
