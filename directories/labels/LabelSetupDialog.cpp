/*
 * Lets the user edit the margins, label counts, centring and character size of a layout. Tables
 * tie the controls to layout values, and ShowLayout and ReadLayout run through the same tables in
 * opposite directions. Clicks change the controls alone; the dialog's layout copy is written by
 * ReadLayout when the dialog is confirmed, so a cancelled dialog leaves it as it was given.
 */
#include "directories/labels/LabelSetupDialog.h"

#include "directories/labels/LabelDialogTexts.h"
#include "resources/dialogs/DialogIds.h"
#include "resources/help/HelpIds.h"

namespace {

enum Control {
    kCentreAcross = 70,
    kCentreUp = 75,
    kAutomatic = 80,
    kPoints10 = 85,
    kPoints12 = 90,
};

// The entries and the layout values they show; the counts are whole numbers, the rest lengths.
struct EntryField {
    int control;
    LabelValue value;
    bool length;
};
// The position in this table is also the index into m_entries, whose ten Edits the constructor
// lists by hand. A new row therefore needs another Edit there and a matching kEntryCount.
constexpr EntryField kEntries[] = {
    {10, PageLeftMargin, true},    {15, PageRightMargin, true},  {20, PageTopMargin, true},
    {25, PageBottomMargin, true},  {30, LabelsAcross, false},    {35, LabelsDown, false},
    {40, LabelLeftMargin, true},   {45, LabelRightMargin, true}, {50, LabelTopMargin, true},
    {55, LabelBottomMargin, true},
};

// The size buttons and their flags, in the order of the dialog's radio buttons.
constexpr int kSizeControls[] = {kPoints10, kPoints12, kAutomatic};
// One index links the size controls, these flags and m_sizes, so the three must keep the same
// order; otherwise a button would set another size's flag.
constexpr LabelValue kSizeFlags[] = {CharSize10, CharSize12, AutomaticCharSize};

} // namespace

LabelSetupDialog::LabelSetupDialog(Window* parent, const LabelLayout& layout)
    : AppDialog(parent, kDlgSetLabels, 1),
      m_entries{Edit(this, kEntries[0].control), Edit(this, kEntries[1].control),
                Edit(this, kEntries[2].control), Edit(this, kEntries[3].control),
                Edit(this, kEntries[4].control), Edit(this, kEntries[5].control),
                Edit(this, kEntries[6].control), Edit(this, kEntries[7].control),
                Edit(this, kEntries[8].control), Edit(this, kEntries[9].control)},
      m_centreAcross(this, kCentreAcross),
      m_centreUp(this, kCentreUp), m_sizes{RadioButton(this, kPoints10), RadioButton(this, kPoints12),
                                           RadioButton(this, kAutomatic)},
      m_layout(layout) {
    SetHelpId(kHelpSetLabels);
    ShowLayout();
}

void LabelSetupDialog::ShowLayout() {
    m_centreAcross.SetCheck(1);
    m_centreUp.SetCheck(1);
    for (int i = 0; i < kEntryCount; ++i) {
        const EntryField& field = kEntries[i];
        // A length of 10 is shown as 0.10 cm, while a count such as 3 is shown unchanged;
        // ReadLayout must make the same distinction.
        if (field.length)
            ShowCentimetres(m_entries[static_cast<std::size_t>(i)], m_layout.Value(field.value));
        else
            ShowNumber(m_entries[static_cast<std::size_t>(i)], m_layout.Value(field.value));
    }
    m_centreAcross.SetCheck(m_layout.Value(CentreHorizontally));
    m_centreUp.SetCheck(m_layout.Value(CentreVertically));
    for (int i = 0; i < kSizeCount; ++i)
        m_sizes[static_cast<std::size_t>(i)].SetCheck(m_layout.Value(kSizeFlags[i]) ? 1 : 0);
}

void LabelSetupDialog::ReadLayout() {
    for (int i = 0; i < kEntryCount; ++i) {
        const EntryField& field = kEntries[i];
        const Edit& entry = m_entries[static_cast<std::size_t>(i)];
        m_layout.SetValue(field.value, field.length ? ReadCentimetres(entry) : ReadNumber(entry));
    }
    m_layout.SetValue(CentreHorizontally, m_centreAcross.GetCheck());
    m_layout.SetValue(CentreVertically, m_centreUp.GetCheck());
    // All three flags are written, the cleared ones too: an automatic flag left at 1 would
    // override a newly chosen fixed size when the printer picks its styles.
    for (int i = 0; i < kSizeCount; ++i)
        m_layout.SetValue(kSizeFlags[i], m_sizes[static_cast<std::size_t>(i)].GetCheck());
}

// Sets the chosen button and clears the other two, so that one size is on after a click. The index
// is a position in kSizeControls, not a control id.
void LabelSetupDialog::ChooseSize(int index) {
    for (int i = 0; i < kSizeCount; ++i)
        m_sizes[static_cast<std::size_t>(i)].SetCheck(i == index ? 1 : 0);
}

long LabelSetupDialog::ButtonClick(const ControlEvt& event) {
    AppDialog::ButtonClick(event);
    if (EndOnOkOrCancel(event, [this] {
            ReadLayout();
            return 1;
        }))
        return 1;
    // Reached only if the click did not end the dialog. An id that matches none of the tests below
    // changes nothing.
    const int id = event.GetControlID();
    if (id == kCentreAcross) Toggle(m_centreAcross);
    if (id == kCentreUp) Toggle(m_centreUp);
    for (int i = 0; i < kSizeCount; ++i)
        if (id == kSizeControls[i]) ChooseSize(i);
    return 1;
}
