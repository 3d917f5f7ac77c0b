#pragma once
// The display columns dialog (dialog 4037 "Display columns"): how one field is shown, on a copy
// of its column. Protocol: construct with the column, Show; on result 1 take GetColumn.
//
// For now the dialog binds no field controls: OK gives the column back as it came in. The
// heading, description, format, width, alignment and flag controls join it with its template.
#include "core/Column.h"
#include "shell/AppDialog.h"

class ColumnDisplayDialog : public AppDialog {
public:
    ColumnDisplayDialog(Window* parent, const Column& column);

    Column GetColumn() const { return m_column; }

protected:
    long ButtonClick(const ControlEvt& event) override;

private:
    Column m_column;
};
