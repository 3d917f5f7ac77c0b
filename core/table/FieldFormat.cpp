#include "core/table/FieldFormat.h"

#include "core/text/NationalSettings.h"
#include "core/text/NumberText.h"
#include "resources/strings/StringIds.h"

#include "kit/base/StringTable.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

int DefaultMaxLength(int type) {
    switch (type) {
    case FieldFormat::Text:
        return 80;
    case FieldFormat::Time:
        return 10;
    case FieldFormat::TrueFalse:
        return 5;
    default:
        return 20;
    }
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool AllDigits(std::string_view text) {
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// The value of a text that is one finite decimal number and nothing else but blanks around it.
bool ReadWholeNumber(std::string_view text, long double& value) {
    std::size_t used = 0;
    value = ParseDecimalPrefix(text, used);
    if (used == 0) return false;
    for (std::size_t i = used; i < text.size(); ++i)
        if (!isBlank(text[i])) return false;
    return true;
}

// Each small m multiplies by a thousand the number that the text starts with, read up to the
// first character that is not part of it: "2.5mm" is two and a half million, "2m5" two thousand,
// a lone "m" zero. Without an m, or with letters and no number, the text is left for the check.
bool ReadThousands(std::string_view text, long double& value) {
    const auto thousands = std::count(text.begin(), text.end(), 'm');
    if (thousands == 0) return false;
    std::size_t used = 0;
    value = ParseDecimalPrefix(text, used);
    if (used == 0 && text.find_first_not_of("m \t") != std::string_view::npos) return false;
    for (auto n = thousands; n > 0; --n)
        value *= 1000;
    return true;
}

// Whether a text is already the stored form of its value at the decimals: an optional '-', no
// leading zero, exactly the decimals after a '.' (none without decimals), a digit other than 0,
// and at most 18 digits, which a long double reads and formats back unchanged. Imported and
// loaded numbers are mostly of this form, and need neither reading nor formatting then.
bool isStoredForm(std::string_view text, int decimals) {
    std::size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
    const std::size_t first = i;
    bool nonZero = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        nonZero |= text[i++] != '0';
    const std::size_t whole = i - first;
    if (whole == 0 || (whole > 1 && text[first] == '0')) return false;
    std::size_t fraction = 0;
    if (i < text.size() && text[i] == '.' && decimals > 0) {
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++fraction)
            nonZero |= text[i] != '0';
    }
    return i == text.size() && nonZero && fraction == static_cast<std::size_t>(decimals > 0 ? decimals : 0) &&
           whole + fraction <= 18;
}

// Removes the national thousands separator from typed digits, unless it could be taken for the
// decimal separator.
void RemoveThousands(String& text) {
    const char thousands = ThousandsSeparatorChar();
    const char decimal = DecimalSeparatorChar();
    if (thousands && thousands != decimal && thousands != '.') text.RemoveChar(thousands);
}

bool isLeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

bool isCalendarDate(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return false;
    if (day == 31 && (month == 2 || month == 4 || month == 6 || month == 9 || month == 11)) return false;
    if (month == 2 && day > (isLeapYear(year) ? 29 : 28)) return false;
    return true;
}

int Digits(std::string_view text, std::size_t from, std::size_t count) {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i)
        value = value * 10 + (i < text.size() ? text[i] - '0' : 0);
    return value;
}

int CheckDate(String& value) {
    std::string text(value.View());
    if (!AllDigits(text)) return ErrorInvalidDate;
    if (text.find_first_not_of('0') == std::string::npos) {
        value.Clear();
        return FieldOk;
    }
    // A six-digit date has a two-digit year, which falls into 1930 to 2029.
    if (text.size() == 6) text.insert(0, text.compare(0, 2, "30") < 0 ? "20" : "19");
    if (text.size() != 8 || !isCalendarDate(Digits(text, 0, 4), Digits(text, 4, 2), Digits(text, 6, 2)))
        return ErrorInvalidDate;
    // A date already in its stored form stays untouched, so that a shared text is not copied.
    if (value.View() != text) value.Assign(text.data(), 8);
    return FieldOk;
}

// Whether a date is already stored as CheckDate stores it: eight digits of a calendar date.
bool isStoredDate(std::string_view text) {
    return text.size() == 8 && AllDigits(text) &&
           isCalendarDate(Digits(text, 0, 4), Digits(text, 4, 2), Digits(text, 6, 2));
}

int CheckTime(String& value) {
    const std::string_view text = value.View();
    if (!AllDigits(text) || text.size() > 9) return ErrorInvalidTime;
    if (text.find_first_not_of('0') == std::string::npos) {
        value.Clear();
        return FieldOk;
    }
    const int h = Digits(text, 0, 2), m = Digits(text, 2, 2), s = Digits(text, 4, 2), i = Digits(text, 6, 3);
    if (h > 24 || m > 59 || s > 59 || i > 999) return ErrorInvalidTime;
    if (h == 24 && (m || s || i)) return ErrorInvalidTime;
    return FieldOk;
}

// The national date pattern with a four-digit year, for the cell editor.
String EditDatePattern() {
    std::string pattern = NationalDatePattern("dd.mm.yyyy");
    if (pattern.find("yyyy") == std::string::npos) {
        const std::size_t at = pattern.find("yy");
        if (at != std::string::npos) pattern.replace(at, 2, "yyyy");
    }
    return String(pattern.c_str());
}

} // namespace

FieldFormat::FieldFormat(int type) : m_type(type), m_maxLength(DefaultMaxLength(type)) {}

void FieldFormat::SetType(int type) {
    if (type == m_type) return;
    m_type = type;
    m_maxLength = DefaultMaxLength(type);
}

bool FieldFormat::operator==(const FieldFormat& o) const {
    return m_type == o.m_type && m_maxLength == o.m_maxLength && m_minLength == o.m_minLength &&
           m_decimals == o.m_decimals && m_capitals == o.m_capitals &&
           m_lowerLimit.View() == o.m_lowerLimit.View() && m_upperLimit.View() == o.m_upperLimit.View();
}

static bool isDigits(const String& text, unsigned length) {
    if (text.Length() != length) return false;
    for (unsigned i = 0; i < length; ++i)
        if (text.CharAt(i) < '0' || text.CharAt(i) > '9') return false;
    return true;
}

String FieldFormat::ComparisonValue(const String& value) const {
    if (m_type == Date && isDigits(value, 8)) return value;
    if (m_type == Time && isDigits(value, 9)) return value;
    String stored(value);
    (void)NormalizeInput(stored);
    return stored;
}

int FieldFormat::NormalizeInput(String& text) const {
    if (!isKnownType()) return 0;
    if (text.Length() == 0) return 1;
    switch (m_type) {
    case Text:
        text.StripControlChars();
        break;
    case Number:
    case Amount: {
        RemoveThousands(text);
        text.DecimalToPoint();
        long double value = 0;
        if (ReadThousands(text.View(), value)) text.SetNumber(value, m_decimals);
        break;
    }
    case Date:
        text.ParseDate();
        break;
    case Time:
        text.ParseTime();
        break;
    default:
        break;
    }
    return 1;
}

int FieldFormat::CheckLimits(String& value) const {
    if (value.Length() == 0) return FieldOk;
    switch (m_type) {
    case Text:
        return CheckText(value);
    case Number:
    case Amount:
        return CheckNumber(value);
    case Date:
        return CheckDate(value);
    case Time:
        return CheckTime(value);
    case TrueFalse:
        if (value.View() == "0")
            value.Clear();
        else
            value = "1";
        return FieldOk;
    default:
        return ErrorUnknownType;
    }
}

int FieldFormat::isAcceptedAsIs(std::string_view value) const {
    if (value.empty()) return 1;
    const bool limits = m_lowerLimit.Length() || m_upperLimit.Length();
    switch (m_type) {
    case Text:
        if (m_maxLength > 0 && value.size() > static_cast<std::size_t>(m_maxLength)) return 0;
        if (value.size() < static_cast<std::size_t>(m_minLength > 0 ? m_minLength : 0)) return 1;
        return !m_capitals && !limits;
    case Number:
    case Amount:
        return !limits && isStoredForm(value, m_decimals);
    case Date:
        return isStoredDate(value);
    default:
        return 0;
    }
}

int FieldFormat::CheckText(String& value) const {
    if (m_maxLength > 0 && value.Length() > static_cast<unsigned>(m_maxLength)) value.SetLength(m_maxLength);
    if (value.Length() < static_cast<unsigned>(m_minLength > 0 ? m_minLength : 0)) return FieldOk;
    if (m_capitals) value.ToUpper();
    if (m_lowerLimit.Length() && value < m_lowerLimit) return ErrorBelowLowerLimit;
    if (m_upperLimit.Length() && value > m_upperLimit) return ErrorAboveUpperLimit;
    return FieldOk;
}

int FieldFormat::CheckNumber(String& value) const {
    const bool stored = isStoredForm(value.View(), m_decimals);
    if (stored && !m_lowerLimit.Length() && !m_upperLimit.Length()) return FieldOk;
    long double v = 0;
    if (!ReadWholeNumber(value.View(), v)) return ErrorNotNumeric;
    if (m_lowerLimit.Length() && v < m_lowerLimit.ToReal()) return ErrorBelowLowerLimit;
    if (m_upperLimit.Length() && v > m_upperLimit.ToReal()) return ErrorAboveUpperLimit;
    if (stored) return FieldOk;
    value.SetNumber(v, m_decimals);
    // A value that rounds to zero at the decimals is stored as zero: the empty text.
    String zero;
    zero.SetNumber(0, m_decimals);
    if (value.View() == zero.View()) value.Clear();
    return FieldOk;
}

int FieldFormat::EditText(String& value) const {
    if (!isKnownType()) return 0;
    if (value.Length() == 0) return 1;
    switch (m_type) {
    case Number:
    case Amount:
        value.PointToDecimal();
        break;
    case Date:
        value.FormatDate(EditDatePattern());
        break;
    case Time: {
        const bool thousandths = Digits(value.View(), 6, 3) != 0;
        value.FormatTime(String(thousandths ? "hh:mm:ss:iii" : "hh:mm:ss"));
        break;
    }
    case TrueFalse:
        value = kit::ResourceString(kStrTrue);
        break;
    default:
        break;
    }
    return 1;
}

int FieldFormat::DisplayText(String& value, const String& pattern) const {
    if (value.Length() == 0 || !isKnownType()) return 0;
    switch (m_type) {
    case Number:
        value.FormatNumber(pattern);
        return 1;
    case Amount:
        value.FormatAmount(pattern);
        return 1;
    case Date:
        value.FormatDate(pattern);
        return 1;
    case Time:
        value.FormatTime(pattern);
        return 1;
    case TrueFalse:
        value = kit::ResourceString(kStrTrue);
        return 1;
    default:
        return 0;
    }
}

int FieldFormat::ErrorTextId(int code) {
    switch (code) {
    case ErrorUnknownType:
        return kStrUnknownFieldType;
    case ErrorNoLine:
        return kStrNoLine;
    case ErrorNoField:
        return kStrNoField;
    case ErrorBelowLowerLimit:
        return kStrBelowLowerLimit;
    case ErrorAboveUpperLimit:
        return kStrAboveUpperLimit;
    case ErrorInvalidDate:
        return kStrInvalidDate;
    case ErrorNotNumeric:
        return kStrNotNumeric;
    case ErrorInvalidTime:
        return kStrInvalidTime;
    case ErrorLineTooLong:
        return kStrLineTooLong;
    default:
        return kStrUndefinedError;
    }
}
