#pragma once
// The display columns dialog (dialog 4037 "Display columns"): how one field is shown, on a copy
// of its column: heading, description, display format, width, alignment, line break, protection
// and visibility. Protocol: construct with the column, Show; on result 1 take GetColumn. The
// dialog checks the width only; the caller and the column check the rest.
//
// The field name is shown only. A date column's format is shown with the national date letters
// (strings 1004 to 1006, year, month and day) in place of y, m and d, and read back into y, m
// and d. A fixed protection disables the protected check box. OK refuses a width below 0 or
// above 100 cm with a message and leaves the dialog open.
#include "core/table/Column.h"
#include "kit/gui/CheckBox.h"
#include "kit/gui/ComboBox.h"
#include "kit/gui/Edit.h"
#include "sheetview/dialogs/AppDialog.h"

class ColumnDisplayDialog : public AppDialog {
public:
    ColumnDisplayDialog(Window* parent, const Column& column);

    // The copy, updated from the controls.
    Column GetColumn();

    // The format with the date letters y, m, d replaced by the national ones, and back.
    static String NationalDateFormat(String format);
    static String StoredDateFormat(String format);

protected:
    long ButtonClick(const ControlEvt& event) override;

private:
    void Fill();
    // 1 when the typed width lies within 0 to 100 cm; otherwise shows why and gives 0.
    int AcceptWidth();

    Edit m_name;
    Edit m_heading;
    Edit m_description;
    Edit m_format;
    Edit m_width;
    ComboBox m_alignment;
    CheckBox m_lineBreak;
    CheckBox m_protected;
    CheckBox m_visible;
    PushButton m_ok;
    PushButton m_cancel;
    Column m_column;
};
