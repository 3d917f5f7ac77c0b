#pragma once
// The system profile's national keys ("PM_National": sList, iDate, sDate, sThousand, sDecimal,
// iDigits, iCountry) derived from the user's locale, for the keys that the user's profile file
// does not give.
#include <optional>
#include <string>
#include <string_view>

class QLocale;

namespace kit {

std::optional<std::string> LocaleProfileValue(std::string_view application, std::string_view key);
// The same for a given locale.
std::optional<std::string> LocaleValue(const QLocale& locale, std::string_view key);

} // namespace kit
