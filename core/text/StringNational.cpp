// National forms of stored values: separators and pictures of numbers, dates and times, and the
// parsers of typed dates and times. Stored forms never depend on the national settings: numbers
// use '.', dates are "yyyymmdd", times "hhmmssiii".
#include "core/text/Calendar.h"
#include "core/text/NationalSettings.h"
#include "core/text/NumberText.h"
#include "core/text/String.h"
#include "resources/strings/StringIds.h"

#include "kit/base/StringTable.h"

#include <cmath>
#include <string>
#include <string_view>

namespace {

// Replaces the first occurrence of the first token found; true when one was replaced.
bool ReplaceFirstToken(std::string& text, std::initializer_list<std::pair<const char*, std::string>> tokens) {
    for (const auto& [token, value] : tokens) {
        const std::size_t at = text.find(token);
        if (at == std::string::npos) continue;
        text.replace(at, std::char_traits<char>::length(token), value);
        return true;
    }
    return false;
}

// The digits of a stored value at [from, from + count), with '0' for missing characters.
std::string Part(std::string_view stored, std::size_t from, std::size_t count) {
    std::string part;
    for (std::size_t i = from; i < from + count; ++i)
        part += i < stored.size() ? stored[i] : '0';
    return part;
}

// The value of a part's leading digits; 0 when it has none.
int Number(const std::string& digits) {
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string WithoutLeadingZeros(const std::string& digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

// Splits typed text into digit groups: a non-digit closes the current group (also an empty one)
// and moves on; a digit after two in a row starts the next group, except in the last group,
// which takes every further digit, as do groups past the last.
template <std::size_t N> void ScanGroups(std::string_view typed, std::string (&groups)[N]) {
    std::size_t g = 0;
    for (char c : typed) {
        if (c < '0' || c > '9') {
            if (g < N - 1) ++g;
            continue;
        }
        if (g < N - 1 && groups[g].size() == 2) ++g;
        groups[g] += c;
    }
}

std::string TwoDigits(std::string part) {
    if (part.size() == 1) part.insert(part.begin(), '0');
    return part;
}

// Completes a date part: a missing part takes today's, one digit gets a leading zero, and a
// two-digit year falls into 1930 to 2029.
std::string CompleteYear(std::string year) {
    if (year.empty()) return std::to_string(CurrentYear() + 1900);
    year = TwoDigits(year);
    if (year.size() == 2) year.insert(0, year < "30" ? "20" : "19");
    return year;
}

std::string CompletePart(std::string part, int today) {
    if (part.empty()) return TwoDigits(std::to_string(today));
    return TwoDigits(part);
}

void FormatWithPicture(String& text, const String& picture, bool thousands) {
    if (picture.Length() == 0) {
        if (thousands)
            text.InsertThousands();
        else
            text.PointToDecimal();
        return;
    }
    const std::string pic(picture.View());
    std::size_t at = pic.find("#.");
    if (at == std::string::npos) at = pic.find("0.");
    if (at == std::string::npos) return;
    std::size_t end = at + 2;
    while (end < pic.size() && pic[end] == '0')
        ++end;
    const int decimals = static_cast<int>(end - at - 2);
    text.SetNumber(text.ToReal(), decimals);
    if (thousands)
        text.InsertThousands();
    else
        text.PointToDecimal();
    const std::string result = pic.substr(0, at) + std::string(text.View()) + pic.substr(end);
    text.Assign(result.data(), static_cast<unsigned>(result.size()));
}

} // namespace

// ---- separators and pictures -----------------------------------------------------------

void String::DecimalToPoint() {
    const char decimal = DecimalSeparatorChar();
    if (decimal && decimal != '.') ReplaceChar(decimal, '.');
}

void String::PointToDecimal() {
    const char decimal = DecimalSeparatorChar();
    if (decimal && decimal != '.') ReplaceChar('.', decimal);
}

void String::InsertThousands() {
    const char separator = ThousandsSeparatorChar();
    unsigned point = 0;
    const bool hasPoint = FindChar('.', point);
    if (!hasPoint) point = Length();
    PointToDecimal();
    if (!separator) return;
    const bool negative = CharAt(0) == '-';
    for (int at = static_cast<int>(point) - 3; at > 0; at -= 3) {
        if (at == 1 && negative) break;
        InsertChar(separator, static_cast<unsigned>(at));
    }
}

void String::FormatAmount(const String& picture) {
    FormatWithPicture(*this, picture, true);
}

void String::FormatNumber(const String& picture) {
    FormatWithPicture(*this, picture, false);
}

void String::SetCentimetres(const int& tenthsOfMillimetre) {
    const std::string text = FormatFixed(tenthsOfMillimetre / 100.0L, 2) + " cm";
    Assign(text.data(), static_cast<unsigned>(text.size()));
}

int String::ReadCentimetres() const {
    const long double value = std::roundl(ToReal() * 100);
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0L) return 2147483647;
    if (value <= -2147483648.0L) return -2147483647 - 1;
    return static_cast<int>(value);
}

// ---- dates and times -------------------------------------------------------------------

int String::ParseDate() {
    const std::string pattern = NationalDatePattern("dd.mm.yy");
    const std::size_t d = pattern.find('d'), m = pattern.find('m'), y = pattern.find('y');
    std::string groups[3];
    ScanGroups(View(), groups);
    std::string day, month, year;
    if (d < m && m < y) {
        day = groups[0], month = groups[1], year = groups[2];
    } else if (m < d && d < y) {
        month = groups[0], day = groups[1], year = groups[2];
    } else if (y < m && m < d) {
        year = groups[0], month = groups[1], day = groups[2];
    } else if (y < d && d < m) {
        year = groups[0], day = groups[1], month = groups[2];
    }
    const std::string stored =
        CompleteYear(year) + CompletePart(month, CurrentMonth()) + CompletePart(day, CurrentDay());
    Assign(stored.data(), static_cast<unsigned>(stored.size()));
    return 1;
}

int String::ParseTime() {
    std::string groups[4];
    ScanGroups(View(), groups);
    // An empty hour, minute or second counts as 00, so every part keeps its position.
    for (int i = 0; i < 3; ++i)
        groups[i] = groups[i].empty() ? "00" : TwoDigits(groups[i]);
    std::string& thousandths = groups[3];
    while (thousandths.size() < 3)
        thousandths.insert(thousandths.begin(), '0');
    thousandths.resize(3);
    const std::string stored = groups[0] + groups[1] + groups[2] + thousandths;
    Assign(stored.data(), static_cast<unsigned>(stored.size()));
    return 1;
}

int String::FormatDate() {
    if (Length() == 0) return 1;
    const std::string pattern = NationalDatePattern("dd.mm.yyyy");
    return FormatDate(String(pattern.c_str()));
}

int String::FormatDate(const String& pattern) {
    if (Length() == 0) return 1;
    std::string text = pattern.Length() ? std::string(pattern.View()) : NationalDatePattern("dd.mm.yy");
    const std::string_view stored = View();
    const std::string year = Part(stored, 0, 4), month = Part(stored, 4, 2), day = Part(stored, 6, 2);
    const int monthNumber = Number(month), dayNumber = Number(day);
    const int weekday = WeekDay(Number(year), monthNumber, dayNumber);
    ReplaceFirstToken(text, {{"dddd", kit::ResourceString(kStrFirstWeekdayLong - 1 + weekday)},
                             {"ddd", kit::ResourceString(kStrFirstWeekdayShort - 1 + weekday)},
                             {"dd", day},
                             {"d", std::to_string(dayNumber)}});
    const bool validMonth = monthNumber >= 1 && monthNumber <= 12;
    ReplaceFirstToken(
        text, {{"mmmm", validMonth ? kit::ResourceString(kStrFirstMonthLong - 1 + monthNumber) : month},
               {"mmm", validMonth ? kit::ResourceString(kStrFirstMonthShort - 1 + monthNumber) : month},
               {"mm", month},
               {"m", std::to_string(monthNumber)}});
    ReplaceFirstToken(text, {{"yyyy", year}, {"yy", year.substr(2)}});
    Assign(text.data(), static_cast<unsigned>(text.size()));
    return 1;
}

int String::FormatTime() {
    return FormatTime(String("hh:mm:ss"));
}

int String::FormatTime(const String& pattern) {
    std::string text = pattern.Length() ? std::string(pattern.View()) : std::string("hh:mm");
    const std::string_view stored = View();
    const std::string hours = Part(stored, 0, 2), minutes = Part(stored, 2, 2), seconds = Part(stored, 4, 2),
                      thousandths = Part(stored, 6, 3);
    ReplaceFirstToken(text, {{"hh", hours}, {"h", WithoutLeadingZeros(hours)}});
    ReplaceFirstToken(text, {{"mm", minutes}, {"m", WithoutLeadingZeros(minutes)}});
    ReplaceFirstToken(text, {{"ss", seconds}, {"s", WithoutLeadingZeros(seconds)}});
    ReplaceFirstToken(text, {{"iii", thousandths}, {"i", WithoutLeadingZeros(thousandths)}});
    Assign(text.data(), static_cast<unsigned>(text.size()));
    return 1;
}
