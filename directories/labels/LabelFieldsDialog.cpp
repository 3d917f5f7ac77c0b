/*
 * Edits the field codes of a copied label layout and shows the label rows they produce. A choice
 * in either list box is turned into a code and goes through Add, while the remove buttons change
 * the layout directly. Both ways end in ShowLabelView, which rebuilds the rows from the codes.
 * Column ids and separator codes share one list, so a code is taken for a column when it is not
 * among the separators.
 */
#include "directories/labels/LabelFieldsDialog.h"

#include "core/table/ColumnList.h"
#include "kit/base/Alarm.h"
#include "kit/base/StringTable.h"
#include "resources/dialogs/DialogIds.h"
#include "resources/help/HelpIds.h"
#include "resources/strings/StringIds.h"
#include "sheetview/dialogs/ColumnNameList.h"

#include <string>

namespace {

enum Control {
    kFieldList = 10,
    kLabelView = 20,
    kSeparatorList = 30,
    kRemoveLast = 40,
    kRemoveAll = 50,
    kAddField = 60,
    kAddSeparator = 70,
};

// This array and kSeparatorNames run in parallel, and their index is also the row in the separator
// list box. Add or move entries in both together.
constexpr int kSeparatorCodes[] = {LabelLayout::kSpaceCode, LabelLayout::kReturnCode,
                                   LabelLayout::kReturnAlwaysCode};
constexpr int kSeparatorNames[] = {kStrLabelSpace, kStrLabelReturn, kStrLabelReturnAlways};

} // namespace

LabelFieldsDialog::LabelFieldsDialog(Window* parent, const LabelLayout& layout, const ColumnList& columns)
    : AppDialog(parent, kDlgLabelFields, 1), m_fields(this, kFieldList), m_separators(this, kSeparatorList),
      m_view(this, kLabelView), m_layout(layout), m_columns(columns) {
    SetHelpId(kHelpLabelFields);
    ColumnNameList(m_fields, m_columns, 0).Fill();
    // Filling in array order lets AddSelectedSeparator use the row index directly as the index of
    // the code.
    for (const int name : kSeparatorNames)
        m_separators.AddString(kit::ResourceString(name));
    ShowLabelView();
}

void LabelFieldsDialog::Add(int code) {
    // The view is rebuilt after a refusal as well, so it shows what the layout really holds.
    if (!m_layout.AddField(code)) kit::SoundAlarm(kit::AlarmWarning);
    ShowLabelView();
}

void LabelFieldsDialog::AddSelectedField() {
    const int id = ColumnNameList(m_fields, m_columns, 0).ChosenId(0);
    if (id != 0) Add(id);
}

void LabelFieldsDialog::AddSelectedSeparator() {
    const int index = m_separators.GetCurrentIndex();
    // A negative index, as when no row is selected, adds nothing.
    if (index >= 0 && index < static_cast<int>(std::size(kSeparatorCodes))) Add(kSeparatorCodes[index]);
}

// One entry per row: a separator that ends a row closes its entry.
void LabelFieldsDialog::ShowLabelView() {
    m_view.Clear();
    std::string line;
    for (const int code : m_layout.FieldCodes()) {
        const auto separator = std::find(std::begin(kSeparatorCodes), std::end(kSeparatorCodes), code);
        if (separator == std::end(kSeparatorCodes)) {
            const Column* column = m_columns.FindColumn(code);
            // A code whose column is missing from the view adds no text, but the row goes on.
            if (column) line += column->Name().View();
            continue;
        }
        // The distance from the start of the codes gives the index of the name. Codes for a name,
        // a space, a city and a return build one row of four texts, closed by the return.
        line += kit::ResourceString(kSeparatorNames[separator - std::begin(kSeparatorCodes)]);
        if (code == LabelLayout::kSpaceCode) continue;
        m_view.AddString(line.c_str());
        line.clear();
    }
    // Codes after the last return form an unfinished row, which would be lost without this step.
    if (!line.empty()) m_view.AddString(line.c_str());
    // Selecting the last row brings it into view; the selection is then removed so that no row
    // stays marked. The order matters, as clearing first would leave the last row selected.
    if (m_view.GetCount() > 0) m_view.SetCurrentIndex(m_view.GetCount() - 1);
    m_view.SetCurrentIndex(-1);
}

long LabelFieldsDialog::ButtonClick(const ControlEvt& event) {
    AppDialog::ButtonClick(event);
    if (EndOnOkOrCancel(event)) return 1;
    switch (event.GetControlID()) {
    case kAddField:
        AddSelectedField();
        break;
    case kAddSeparator:
        AddSelectedSeparator();
        break;
    case kRemoveLast:
        m_layout.RemoveLastField();
        ShowLabelView();
        break;
    case kRemoveAll:
        m_layout.ClearFields();
        ShowLabelView();
        break;
    default:
        break;
    }
    return 1;
}

long LabelFieldsDialog::ListBoxClk(const ControlEvt& event) {
    // A list event takes the same path as the matching add button.
    if (event.GetControlID() == kFieldList) AddSelectedField();
    if (event.GetControlID() == kSeparatorList) AddSelectedSeparator();
    return 1;
}
