/*
 * Edits a working copy of a page layout through the dialog's controls. ShowLayout copies the
 * working layout into the controls and ReadLayout copies them back, so changes made by the user
 * reach m_layout only when ReadLayout runs. That happens when the caller takes Layout and before a
 * reset to the standard values.
 */
#include "sheetview/printing/PageLayoutDialog.h"

#include "resources/dialogs/DialogIds.h"
#include "resources/help/HelpIds.h"
#include "sheetview/dialogs/DialogTexts.h"

namespace {

constexpr int kStandardValues = 44;
// The entries of the margins by side and the check boxes of the printed parts in their order.
constexpr int kMarginIds[PageLayout::SideCount] = {16, 18, 20, 30};
// The position in this table is the part number given to isPrinted and SetPrinted, so the order
// matters: id 36 stands for part 3. The ids have gaps, so they cannot be computed from the part.
constexpr int kPartIds[PageLayout::PrintPartCount] = {32, 34, 35, 36, 38, 39, 40, 41, 42};

// The index of a printed part's check box, or -1.
int PartOf(int controlId) {
    for (int part = 0; part < PageLayout::PrintPartCount; ++part)
        if (kPartIds[part] == controlId) return part;
    return -1;
}

} // namespace

PageLayoutDialog::PageLayoutDialog(Window* parent, const PageLayout& layout)
    : AppDialog(parent, kDlgPageLayout, 1), m_label1(this, 10), m_text1(this, 11), m_label2(this, 12),
      m_text2(this, 13), m_margins(this, 14), m_printout(this, 31), m_standardValues(this, kStandardValues),
      m_ok(this, 1), m_cancel(this, 2), m_layout(layout) {
    for (int side = 0; side < PageLayout::SideCount; ++side)
        m_marginEntries[side] = std::make_unique<Edit>(this, kMarginIds[side]);
    for (int part = 0; part < PageLayout::PrintPartCount; ++part)
        m_parts[part] = std::make_unique<CheckBox>(this, kPartIds[part]);
    // Hidden entries are still filled by ShowLayout and read by ReadLayout, which is how the
    // header texts survive when no standard is set.
    m_label1.Hide();
    m_text1.Hide();
    m_label2.Hide();
    m_text2.Hide();
    m_standardValues.Hide();
    // Must follow the two loops above, as it uses the margin entries and check boxes they make.
    ShowLayout();
    SetHelpId(kHelpPageLayout);
}

void PageLayoutDialog::SetStandard(const PageLayout& standard) {
    // Only stored here; the working layout changes when the standard values button is clicked.
    m_standard = standard;
    m_label1.Show();
    m_text1.Show();
    m_label2.Show();
    m_text2.Show();
    m_standardValues.Show();
}

void PageLayoutDialog::ShowLayout() {
    m_text1.SetText(TextOf(m_layout.Text(1)));
    m_text2.SetText(TextOf(m_layout.Text(2)));
    for (int side = 0; side < PageLayout::SideCount; ++side) {
        String margin;
        margin.SetCentimetres(m_layout.Margin(side));
        m_marginEntries[side]->SetText(TextOf(margin));
    }
    for (int part = 0; part < PageLayout::PrintPartCount; ++part)
        m_parts[part]->SetCheck(m_layout.isPrinted(part));
}

void PageLayoutDialog::ReadLayout() {
    m_layout.SetText(1, ControlText(m_text1));
    m_layout.SetText(2, ControlText(m_text2));
    for (int side = 0; side < PageLayout::SideCount; ++side) {
        // The national decimal separator becomes the point the reading expects; a typed point
        // is read as it stands.
        String margin = ControlText(*m_marginEntries[side]);
        // With a comma as the national separator, "2,5" becomes "2.5" before it is read.
        margin.DecimalToPoint();
        m_layout.SetMargin(side, margin.ReadCentimetres());
    }
    for (int part = 0; part < PageLayout::PrintPartCount; ++part)
        m_layout.SetPrinted(part, m_parts[part]->GetCheck());
}

const PageLayout& PageLayoutDialog::Layout() {
    ReadLayout();
    return m_layout;
}

void PageLayoutDialog::ResetToStandard() {
    // Header texts typed so far are read and kept aside, because the assignment below replaces the
    // whole layout; unsaved margin and check box changes give way to the standard.
    ReadLayout();
    const String text1 = m_layout.Text(1);
    const String text2 = m_layout.Text(2);
    m_layout = m_standard;
    m_layout.SetText(1, text1);
    m_layout.SetText(2, text2);
    ShowLayout();
}

long PageLayoutDialog::ButtonClick(const ControlEvt& event) {
    AppDialog::ButtonClick(event);
    if (EndOnOkOrCancel(event)) return 1;
    const int id = event.GetControlID();
    if (id == kStandardValues) {
        ResetToStandard();
    } else if (const int part = PartOf(id); part >= 0) {
        // This changes only the box; m_layout takes the new state at the next ReadLayout.
        Toggle(*m_parts[part]);
    }
    return 1;
}
