#pragma once
// The basic field data dialog (dialog 4040 "Basic field data"): what one field holds, its name
// and value format, on a copy of its column; isNew is 1 while the field is being created.
// Protocol: construct with the column, Show; on result 1 take GetColumn.
//
// For now the dialog binds no field controls: OK gives the column back as it came in. The name,
// type, length, limit, decimals and capitals controls join it with its template.
#include "core/Column.h"
#include "shell/AppDialog.h"

class FieldDataDialog : public AppDialog {
public:
    FieldDataDialog(Window* parent, const Column& column, int isNew);

    Column GetColumn() const { return m_column; }

protected:
    long ButtonClick(const ControlEvt& event) override;

private:
    Column m_column;
    int m_isNew = 0;
};
