#pragma once
// The basic field data dialog (dialog 4040 "Basic field data"): what one field holds, its name
// and value format (type, lengths, limits, decimals, all capitals), on a copy of its column;
// isNew is 1 while the field is being created. Protocol: construct with the column, Show; on
// result 1 take GetColumn. The dialog checks nothing; the fields definition dialog does.
//
// A system field shows its values disabled, except its name while it is new. Lengths and
// decimals are read as numbers truncated toward zero and limited to the range of int (a text
// without a number, NaN and infinities give 0). A new field's heading and description become
// the name as typed.
#include "core/table/Column.h"
#include "kit/gui/CheckBox.h"
#include "kit/gui/ComboBox.h"
#include "kit/gui/Edit.h"
#include "sheetview/dialogs/AppDialog.h"

class FieldDataDialog : public AppDialog {
public:
    FieldDataDialog(Window* parent, const Column& column, int isNew);

    // The copy, updated from the controls.
    Column GetColumn();

    // The whole-number value of an entry's text: the number at its start truncated toward zero
    // and limited to the range of int; 0 for none.
    static int WholeNumber(const String& text);

protected:
    long ButtonClick(const ControlEvt& event) override;

private:
    void Fill();
    void DisableValues();

    Edit m_name;
    ComboBox m_type;
    Edit m_maxLength;
    Edit m_minLength;
    Edit m_upperLimit;
    Edit m_lowerLimit;
    Edit m_decimals;
    CheckBox m_capitals;
    PushButton m_ok;
    PushButton m_cancel;
    Column m_column;
    int m_isNew = 0;
};
