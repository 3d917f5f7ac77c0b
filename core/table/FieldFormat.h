#pragma once
// The value type and limits of a table column. A field format turns what the user types into the
// stored form, checks a stored value against the limits (returning a numbered error code), and
// turns a stored value into the text of the cell editor or of the grid and of paper.
//
// Stored forms: texts as typed; numbers and amounts with '.' and the format's decimals, without
// thousands separators, 0 as the empty text; dates "yyyymmdd"; times "hhmmssiii", midnight as the
// empty text; true as "1" and false as the empty text.
#include "core/files/PersistentObject.h"
#include "core/text/String.h"

// The error codes of a failed check; FieldFormat::ErrorTextId gives each one's message.
enum FieldError {
    FieldOk = 0,
    ErrorUnknownType = 1,
    ErrorNoLine = 2,
    ErrorNoField = 3,
    ErrorBelowLowerLimit = 5,
    ErrorAboveUpperLimit = 6,
    ErrorInvalidDate = 7,
    ErrorNotNumeric = 8,
    ErrorInvalidTime = 9,
    ErrorLineTooLong = 10,
};

class FieldFormat : public PersistentObject {
public:
    static constexpr int kCode = 1110;
    enum ValueType { Text = 0, Number = 1, Amount = 2, Date = 3, Time = 4, TrueFalse = 5 };

    explicit FieldFormat(int type = Text);
    FieldFormat(const FieldFormat&) = default;
    FieldFormat& operator=(const FieldFormat&) = default;
    ~FieldFormat() override = default;

    // Group 1110: record 1 with the tags 1 lower limit, 2 upper limit, 3 value type, 4 maximum
    // length, 5 minimum length, 6 decimals, 7 capitals (zeros are not written).
    int RecordCode() const override { return kCode; }
    [[nodiscard]] int Save(RecordFile& file) override;
    [[nodiscard]] int Load(RecordFile& file) override;

    int Type() const { return m_type; }
    // A new type takes that type's default maximum length.
    void SetType(int type);
    int MaxLength() const { return m_maxLength; }
    void SetMaxLength(int length) { m_maxLength = length; }
    int MinLength() const { return m_minLength; }
    void SetMinLength(int length) { m_minLength = length; }
    int Decimals() const { return m_decimals; }
    void SetDecimals(int decimals) { m_decimals = decimals < 0 ? 0 : decimals; }
    int Capitals() const { return m_capitals; }
    void SetCapitals(int on) { m_capitals = on ? 1 : 0; }
    const String& LowerLimit() const { return m_lowerLimit; }
    const String& UpperLimit() const { return m_upperLimit; }
    void SetLowerLimit(const String& limit) { m_lowerLimit = limit; }
    void SetUpperLimit(const String& limit) { m_upperLimit = limit; }
    int isNonText() const { return m_type != Text; }
    int isKnownType() const { return m_type >= Text && m_type <= TrueFalse; }

    // Typed text to the stored form, in place; 0 only for an unknown type.
    int NormalizeInput(String& text) const;
    // A value to compare cells with, in the stored form: a date given as eight digits, or a time
    // as nine, is taken as stored already; anything else is read as the user types it.
    String ComparisonValue(const String& value) const;
    // Checks and normalises a stored value in place: 0 or an error code (0 for an empty value).
    int CheckLimits(String& value) const;
    // 1 when CheckLimits accepts the value exactly as it is, which a store can then take without
    // a copy; 0 when only CheckLimits itself can tell (it may change or refuse the value).
    int isAcceptedAsIs(std::string_view value) const;
    // Stored value to the text of the cell editor, in place; 0 for an unknown type.
    int EditText(String& value) const;
    // Stored value to the shown text with the column's pattern; 0 when not converted (texts,
    // empty values, unknown types), and the caller shows the value as it is.
    int DisplayText(String& value, const String& pattern) const;

    // The message id of an error code.
    static int ErrorTextId(int code);

    bool operator==(const FieldFormat& other) const;

private:
    int CheckText(String& value) const;
    int CheckNumber(String& value) const;

    int m_type = Text;
    int m_maxLength = 80;
    int m_minLength = 0;
    int m_decimals = 0;
    int m_capitals = 0;
    String m_lowerLimit;
    String m_upperLimit;
};
