#pragma once
// National comparison and capitals for the internal code page (1252).
//
// The comparison orders texts by their letters first, ignoring case and accents (a, A, á and Á
// weigh the same), then by accent and case, so that "apple" < "Apple" < "apples". Two texts compare
// equal only when their bytes are equal, so the order is total: a strict weak order that sorting,
// key lookup and hashing can rely on. Control characters come first, then blanks, punctuation and
// symbols, then digits, then letters. The Danish and Norwegian (45, 47) and the Swedish and
// Finnish (46, 358) country codes put their own letters after z in their alphabets' order.
//
// The country code is the "iCountry" key of the profile application "PM_National" (default 49),
// read once at the first comparison.
#include <cstddef>
#include <string_view>

namespace kit {

// -1, 0 or 1.
int CompareNational(std::string_view a, std::string_view b);

// National capitals in place: a-z and the accented small letters of the page become capitals;
// letters without a capital (sharp s) stay.
void UpperNational(char* text, std::size_t length);
unsigned char UpperNationalChar(unsigned char c);

// The country code used by the comparison.
int NationalCountry();

// Test seam: the country code is read again at the next comparison.
void ResetNationalCollationForTests();

} // namespace kit
