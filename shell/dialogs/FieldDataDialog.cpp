/*
 * Edits the name and value format of one field on the copy m_column. Fill loads the controls at
 * construction, and GetColumn writes them back after the dialog has ended with OK. m_isNew decides
 * whether the name can be typed for a system field and whether heading and description follow it.
 * Entries are converted but not checked, so the caller has to validate the column it gets.
 */
#include "shell/dialogs/FieldDataDialog.h"

#include "kit/base/StringTable.h"
#include "resources/dialogs/DialogIds.h"
#include "resources/help/HelpIds.h"
#include "resources/strings/StringIds.h"
#include "sheetview/dialogs/DialogTexts.h"

#include <cmath>
#include <limits>

namespace {

// The type names in the order of the value types 0 to 5.
constexpr int kTypeTexts[] = {kStrTypeText, kStrTypeNumber, kStrTypeAmount,
                              kStrTypeDate, kStrTypeTime,   kStrTypeTrueFalse};

} // namespace

FieldDataDialog::FieldDataDialog(Window* parent, const Column& column, int isNew)
    : AppDialog(parent, kDlgFieldData, 1), m_name(this, 11), m_type(this, 12), m_maxLength(this, 15),
      m_minLength(this, 17), m_upperLimit(this, 19), m_lowerLimit(this, 21), m_decimals(this, 23),
      m_capitals(this, 24), m_ok(this, 1), m_cancel(this, 2), m_column(column), m_isNew(isNew) {
    SetHelpId(kHelpFieldData);
    Fill();
}

// "12.9" gives 12, "-3.7" gives -3 and "1e12" the largest int. The limits are tested before the
// cast because converting a value outside the range of int is undefined. NaN needs its own test
// first: it fails both comparisons and would reach the cast.
int FieldDataDialog::WholeNumber(const String& text) {
    const long double value = std::trunc(text.ToReal());
    if (std::isnan(value)) return 0;
    if (value >= static_cast<long double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<long double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

void FieldDataDialog::Fill() {
    const FieldFormat& format = m_column.GetFieldFormat();
    // Lines are added in the order of the type values, so the line index is the type, here and in
    // GetColumn.
    for (const int id : kTypeTexts)
        m_type.AddString(kit::ResourceString(id));
    m_type.SetCurrentIndex(format.Type());
    if (!m_column.Name().isEmpty()) m_name.SetText(TextOf(m_column.Name()));
    ShowNumber(m_maxLength, format.MaxLength());
    ShowNumber(m_minLength, format.MinLength());
    ShowNumber(m_decimals, format.Decimals());
    m_upperLimit.SetText(TextOf(format.UpperLimit()));
    m_lowerLimit.SetText(TextOf(format.LowerLimit()));
    m_capitals.SetCheck(format.Capitals());
    if (m_column.isSystem()) DisableValues();
    // Has to follow DisableValues, which disables the name as well.
    if (m_isNew == 1) m_name.Enable();
}

void FieldDataDialog::DisableValues() {
    // The list type is spelled out because the controls have different classes, from which no
    // common pointer type would be deduced.
    for (Window* control : std::initializer_list<Window*>{&m_name, &m_maxLength, &m_minLength, &m_decimals,
                                                          &m_upperLimit, &m_lowerLimit, &m_type, &m_capitals})
        control->Disable();
}

Column FieldDataDialog::GetColumn() {
    // Starting from the column's own format keeps whatever the dialog does not show, and the type
    // too when no line is selected.
    FieldFormat format(m_column.GetFieldFormat());
    const int type = m_type.GetCurrentIndex();
    if (type >= 0) format.SetType(type);
    const String name = ControlText(m_name);
    m_column.SetName(name);
    // An existing field keeps its heading and description when it is renamed.
    if (m_isNew == 1) {
        m_column.SetHeading(name);
        m_column.SetDescription(name);
    }
    format.SetMaxLength(WholeNumber(ControlText(m_maxLength)));
    format.SetMinLength(WholeNumber(ControlText(m_minLength)));
    format.SetDecimals(WholeNumber(ControlText(m_decimals)));
    format.SetUpperLimit(ControlText(m_upperLimit));
    format.SetLowerLimit(ControlText(m_lowerLimit));
    format.SetCapitals(m_capitals.GetCheck());
    m_column.SetFieldFormat(format);
    return m_column;
}

long FieldDataDialog::ButtonClick(const ControlEvt& event) {
    AppDialog::ButtonClick(event);
    if (EndOnOkOrCancel(event)) return 1;
    if (event.GetControlID() == 24) Toggle(m_capitals);
    return 1;
}
