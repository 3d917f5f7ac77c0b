/*
 * Derives national profile values from a QLocale. LocaleProfileValue accepts one application name
 * and passes the system locale to LocaleValue, which picks a helper by key. Values come back as
 * text, numbers included; an unknown key or a country outside the table gives nullopt, which is
 * distinct from an empty string.
 */
#include "kit/gui/private/LocaleProfile.h"

#include "kit/gui/private/Text.h"

#include <QLocale>
#include <utility>

namespace kit {
namespace {

// The profile numbers countries by their international dialling codes.
constexpr std::pair<QLocale::Territory, int> kCountryCodes[] = {
    {QLocale::UnitedStates, 1}, {QLocale::Netherlands, 31}, {QLocale::Belgium, 32},
    {QLocale::France, 33},      {QLocale::Spain, 34},       {QLocale::Italy, 39},
    {QLocale::Switzerland, 41}, {QLocale::Austria, 43},     {QLocale::UnitedKingdom, 44},
    {QLocale::Denmark, 45},     {QLocale::Sweden, 46},      {QLocale::Norway, 47},
    {QLocale::Germany, 49},     {QLocale::Portugal, 351},   {QLocale::Ireland, 353},
    {QLocale::Finland, 358},
};

std::string Character(QString text) {
    // A narrow no-break space (French grouping) is shown as the no-break space the code page has.
    text.replace(QChar(0x202F), QChar(0x00A0));
    return FromQString(text.left(1));
}

// 0 for month-day-year, 1 for day-month-year, 2 for year-month-day.
int DateOrder(const QString& format) {
    const qsizetype d = format.indexOf(u'd');
    const qsizetype m = format.indexOf(u'M');
    const qsizetype y = format.indexOf(u'y');
    if (y >= 0 && y < m && y < d) return 2;
    if (m >= 0 && m < d) return 0;
    return 1;
}

std::string DateSeparator(const QString& format) {
    for (const QChar c : format)
        if (!c.isLetter() && !c.isSpace()) return FromQString(QString(c));
    return ".";
}

// Counts the digits after the decimal point of a formatted 1: "$1.00" gives 2, and an amount
// without a point gives 0. The last point is searched for, so that one inside a symbol written
// before the amount is passed over.
int CurrencyDigits(const QLocale& locale) {
    const QString amount = locale.toCurrencyString(1.0);
    const qsizetype point = amount.lastIndexOf(locale.decimalPoint());
    if (point < 0) return 0;
    int digits = 0;
    for (qsizetype i = point + 1; i < amount.size() && amount.at(i).isDigit(); ++i)
        ++digits;
    return digits;
}

std::optional<std::string> CountryCode(const QLocale& locale) {
    for (const auto& [territory, code] : kCountryCodes)
        if (territory == locale.territory()) return std::to_string(code);
    return std::nullopt;
}

} // namespace

std::optional<std::string> LocaleValue(const QLocale& locale, std::string_view key) {
    const QString dateFormat = locale.dateFormat(QLocale::ShortFormat);
    if (key == "sDecimal") return Character(locale.decimalPoint());
    if (key == "sThousand") return Character(locale.groupSeparator());
    // Where the comma is the decimal sign it cannot also part list items: 1,5;2,5 stays readable
    // as two numbers.
    if (key == "sList") return std::string(locale.decimalPoint() == QStringLiteral(",") ? ";" : ",");
    if (key == "iDate") return std::to_string(DateOrder(dateFormat));
    if (key == "sDate") return DateSeparator(dateFormat);
    if (key == "iDigits") return std::to_string(CurrencyDigits(locale));
    if (key == "iCountry") return CountryCode(locale);
    return std::nullopt;
}

std::optional<std::string> LocaleProfileValue(std::string_view application, std::string_view key) {
    if (application != "PM_National") return std::nullopt;
    return LocaleValue(QLocale::system(), key);
}

} // namespace kit
