#pragma once
// The national formats of the system, read once from the profile application "PM_National" when
// the base services start: the list separator, the date pattern built from the date order and
// separator, the thousands and decimal separators, and the default decimals of amounts.
#include "core/text/String.h"

#include <string>

class NationalSettings {
public:
    NationalSettings();

    const String& ListSeparator() const { return m_listSeparator; }
    const String& DatePattern() const { return m_datePattern; }
    const String& ThousandsSeparator() const { return m_thousandsSeparator; }
    const String& DecimalSeparator() const { return m_decimalSeparator; }
    int Digits() const { return m_digits; }

private:
    String m_listSeparator;
    String m_datePattern;
    String m_thousandsSeparator;
    String m_decimalSeparator;
    int m_digits = 2;
};

// The settings of the process, null before the base services exist.
const NationalSettings* TheNationalSettings();
void CreateNationalSettings();
void DestroyNationalSettings();

// The first character of a separator, as the conversions use it; 0 for an empty setting, and the
// program's fallback without national settings ('.' decimal, '\'' thousands, ';' list). An empty
// list separator also gives ';'.
char DecimalSeparatorChar();
char ThousandsSeparatorChar();
char ListSeparatorChar();

// The national date pattern in small letters ("dd.mm.yy"), or the fallback without national
// settings.
std::string NationalDatePattern(const char* fallback);
