#pragma once
// The extraction dialog (dialog 4036 "Extraction definition"): builds a Criterion from a field
// of the shown view, a comparison operator, a value and the case switch. The field list holds an
// empty first entry and the column names in the view's order; the operator list holds the
// operator texts 0 to 9, so that its index is the operator's number.
//
// Protocol: construct with the view's columns, Show; on result 1 take GetCriterion. Any
// combination is accepted, no field or no operator too: what such a criterion does is the
// extraction's.
#include "core/table/ColumnList.h"
#include "core/table/Criterion.h"
#include "kit/gui/CheckBox.h"
#include "kit/gui/ComboBox.h"
#include "kit/gui/Edit.h"
#include "kit/gui/PushButton.h"
#include "sheetview/dialogs/AppDialog.h"

class ExtractionDialog : public AppDialog {
public:
    ExtractionDialog(Window* parent, const ColumnList& columns);

    void ShowCriterion();
    Criterion GetCriterion() const { return m_criterion; }

protected:
    long ButtonClick(const ControlEvt& event) override;

private:
    void ReadBack();

    ComboBox m_field;
    ComboBox m_operator;
    Edit m_value;
    CheckBox m_ignoreCase;
    PushButton m_ok;
    PushButton m_cancel;
    ColumnList m_columns;
    Criterion m_criterion;
};
