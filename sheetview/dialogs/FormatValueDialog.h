#pragma once
// The one-value prompt checked against a field format: OK converts the entry to the format's
// stored form and checks it; a value the format refuses shows the format's message in an
// information box and keeps the dialog open for a correction. After result 1, StoredValue holds
// the converted value (a date typed in the national form as "yyyymmdd", for instance).
#include "core/table/FieldFormat.h"
#include "sheetview/dialogs/ValueDialog.h"

class FormatValueDialog : public ValueDialog {
public:
    FormatValueDialog(Window* parent, const String& prompt);
    FormatValueDialog(Window* parent, const String& prompt, const String& initialText);
    FormatValueDialog(Window* parent, const String& prompt, long double initialNumber);

    // The value type, lengths, decimals, capitals flag and limits of the format.
    void SetFormat(const FieldFormat& format);
    String StoredValue() const { return m_stored; }

protected:
    int Accept() override;

private:
    FieldFormat m_format{FieldFormat::Text};
    String m_stored;
};
