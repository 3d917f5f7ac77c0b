/*
 * Moves a criterion between the member m_criterion and the controls: ShowCriterion writes it out
 * once the lists are filled, and ReadBack collects the entries again. ReadBack runs inside the
 * callback handed to EndOnOkOrCancel, so the new criterion is complete before the callback returns
 * result 1. The lists must be filled before ShowCriterion, which selects entries by index.
 */
#include "sheetview/searchsort/ExtractionDialog.h"

#include "resources/dialogs/DialogIds.h"
#include "resources/help/HelpIds.h"
#include "sheetview/dialogs/ColumnNameList.h"
#include "sheetview/dialogs/DialogTexts.h"

ExtractionDialog::ExtractionDialog(Window* parent, const ColumnList& columns)
    : AppDialog(parent, kDlgExtraction, 1), m_field(this, 10), m_operator(this, 11), m_value(this, 12),
      m_ignoreCase(this, 13), m_ok(this, 1), m_cancel(this, 2), m_columns(columns) {
    SetHelpId(kHelpExtraction);
    ColumnNameList(m_field, m_columns, 1).Fill();
    for (int op = Criterion::NoOperator; op <= Criterion::LastOperator; ++op)
        m_operator.AddString(TextOf(Criterion::OperatorText(op)));
    ShowCriterion();
}

void ExtractionDialog::ShowCriterion() {
    m_field.SetCurrentIndex(0);
    m_operator.SetCurrentIndex(m_criterion.GetOperator());
    m_value.SetText(TextOf(m_criterion.Value()));
    m_ignoreCase.SetCheck(m_criterion.isCaseInsensitive());
}

void ExtractionDialog::ReadBack() {
    m_criterion.SetColumnId(ColumnNameList(m_field, m_columns, 1).ChosenId(0));
    const int op = m_operator.GetCurrentIndex();
    // An index of 0 or below becomes NoOperator, so a negative index from the list cannot reach
    // the criterion.
    m_criterion.SetOperator(op > 0 ? op : Criterion::NoOperator);
    m_criterion.SetValue(ControlText(m_value));
    m_criterion.SetCaseInsensitive(m_ignoreCase.GetCheck());
}

long ExtractionDialog::ButtonClick(const ControlEvt& event) {
    AppDialog::ButtonClick(event);
    const int isOkOrCancel = EndOnOkOrCancel(event, [this] {
        ReadBack();
        return 1;
    });
    // The click is turned into a change of the box here, by Toggle.
    if (!isOkOrCancel && event.GetControlID() == 13) Toggle(m_ignoreCase);
    return 1;
}
