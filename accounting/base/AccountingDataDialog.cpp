/*
 * Moves an application's parameters between a ParameterSet and the dialog's controls, which are
 * found by position: row i has its entry at i and its two radio buttons at 2i and 2i + 1.
 * SetValues fills the controls, ButtonClick keeps each pair of buttons opposite, and ReadBack
 * collects the result for Values.
 */
#include "accounting/base/AccountingDataDialog.h"

#include "sheetview/dialogs/DialogTexts.h"

#include <cstring>

namespace {

// Capitals, without the leading marker characters.
String CleanCode(String text, const char* markers) {
    text.ToUpper();
    while (!text.isEmpty() && text.CharAt(0) != 0 && std::strchr(markers, text.CharAt(0))) text.DeleteFirstChar();
    return text;
}

} // namespace

// The row tables are kept as spans, not copied, so they must outlive the dialog.
AccountingDataDialog::AccountingDataDialog(Window* parent, ResID dialog, int helpId,
                                           std::span<const DataEntryRow> entries,
                                           std::span<const DataRadioRow> radios)
    : BasicDataDialog(parent, dialog), m_entryRows(entries), m_radioRows(radios), m_values({}),
      m_flags(radios.size(), 0) {
    SetHelpId(helpId);
    for (const DataEntryRow& row : entries)
        m_entries.push_back(std::make_unique<Edit>(this, row.control));
    for (const DataRadioRow& row : radios) {
        m_radios.push_back(std::make_unique<RadioButton>(this, row.onControl));
        m_radios.push_back(std::make_unique<RadioButton>(this, row.offControl));
    }
}

void AccountingDataDialog::SetValues(const ParameterSet& values) {
    // The whole set is kept, so parameters that no row shows come back unchanged.
    m_values = values;
    for (std::size_t i = 0; i < m_entryRows.size(); ++i)
        m_entries[i]->SetText(TextOf(values.Text(m_entryRows[i].field)));
    for (std::size_t i = 0; i < m_radioRows.size(); ++i)
        ShowFlag(i, values.Flag(m_radioRows[i].field));
}

void AccountingDataDialog::ShowFlag(std::size_t radio, int on) {
    m_flags[radio] = on ? 1 : 0;
    m_radios[2 * radio]->SetCheck(m_flags[radio]);
    m_radios[2 * radio + 1]->SetCheck(!m_flags[radio]);
}

int AccountingDataDialog::ReadBack() {
    // If the base class refuses its own fields, the values stay as they were.
    if (!BasicDataDialog::ReadBack()) return 0;
    for (std::size_t i = 0; i < m_entryRows.size(); ++i) {
        const DataEntryRow& row = m_entryRows[i];
        const String typed = ControlText(*m_entries[i]);
        m_values.SetText(row.field, row.codeMarkers ? CleanCode(typed, row.codeMarkers) : typed);
    }
    for (std::size_t i = 0; i < m_radioRows.size(); ++i)
        m_values.SetFlag(m_radioRows[i].field, m_radios[2 * i]->GetCheck());
    return 1;
}

long AccountingDataDialog::ButtonClick(const ControlEvt& event) {
    BasicDataDialog::ButtonClick(event);
    const int control = event.GetControlID();
    for (std::size_t i = 0; i < m_radioRows.size(); ++i) {
        // The base class has already seen the click; a control that belongs to no radio row
        // changes no flag here.
        if (control == m_radioRows[i].onControl) ShowFlag(i, 1);
        if (control == m_radioRows[i].offControl) ShowFlag(i, 0);
    }
    return 1;
}
