/*
 * Checks the national text comparison, the country it depends on and the in-place capitalisation.
 * The country comes from the profile and is kept after its first use, so a test that needs a
 * certain country goes through UseCountry, which renews both states. Two tests check the laws of
 * an order by comparing many pairs of texts, two fix concrete sequences for chosen countries, and
 * the rest cover the kept country and the capital letters. Texts are single-byte strings in code
 * page 1252, written as hex escapes.
 */
#include "kit/base/NationalCollation.h"
#include "kit/base/Profile.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

class NationalCollation : public testing::Test {
protected:
    void UseCountry(const char* country) {
        // The order matters: the profile reset drops the old value, then the new one is injected,
        // and the collation reset makes the next comparison read it. Without that last reset the
        // earlier country would stay in force.
        kit::ResetProfileForTests();
        kit::SetProfileValueForTests("PM_National", "iCountry", country);
        kit::ResetNationalCollationForTests();
    }
    void TearDown() override {
        kit::ResetProfileForTests();
        kit::ResetNationalCollationForTests();
    }
    static int Sign(int v) { return (v > 0) - (v < 0); }
};

// Every pair of one-byte texts: sort them, then every comparison must agree with the sorted
// positions, which makes the order total (and so a strict weak order).
TEST_F(NationalCollation, IsATotalOrderOverAllBytes) {
    for (const char* country : {"49", "46", "45"}) {
        UseCountry(country);
        std::vector<std::string> texts;
        // The length 1 is given explicitly, so byte 0 becomes a text of one NUL and not an empty
        // text.
        for (int b = 0; b < 256; ++b) texts.emplace_back(1, static_cast<char>(b));
        std::sort(texts.begin(), texts.end(),
                  [](const std::string& a, const std::string& b) { return kit::CompareNational(a, b) < 0; });
        for (std::size_t i = 0; i < texts.size(); ++i)
            for (std::size_t j = 0; j < texts.size(); ++j)
                ASSERT_EQ(kit::CompareNational(texts[i], texts[j]), Sign(int(i) - int(j)))
                    << "country " << country << " bytes " << int((unsigned char)texts[i][0]) << ", "
                    << int((unsigned char)texts[j][0]);
    }
}

TEST_F(NationalCollation, LongerTextsStayTransitive) {
    UseCountry("49");
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937 random(7);
    const std::string alphabet = "aAbB\xE9\xC9\xE4\xC4z0 -\xDF";
    std::vector<std::string> texts;
    for (int n = 0; n < 300; ++n) {
        std::string t;
        for (int k = static_cast<int>(random() % 4); k >= 0; --k) t += alphabet[random() % alphabet.size()];
        texts.push_back(t);
    }
    for (const auto& a : texts)
        for (const auto& b : texts) {
            const int ab = kit::CompareNational(a, b);
            ASSERT_EQ(ab, -kit::CompareNational(b, a));
            ASSERT_EQ(ab == 0, a == b);
            // Three fixed texts as c keep this at 300 x 300 x 3 = 270,000 triples; using the whole
            // list would mean 27 million.
            for (const auto& c : {texts[0], texts[1], texts[2]})
                if (ab < 0 && kit::CompareNational(b, c) < 0) {
                    ASSERT_LT(kit::CompareNational(a, c), 0);
                }
        }
}

TEST_F(NationalCollation, OrdersLettersBeforeCaseAndAccents) {
    UseCountry("49");
    const std::vector<std::string> ordered = {
        "", "\x01", " ", "-", "0", "9", "a", "A", "\xE4", "\xC4", "apple", "Apple", "apples", "B", "\xE9t\xE9", "f", "z"};
    for (std::size_t i = 0; i + 1 < ordered.size(); ++i)
        EXPECT_LT(kit::CompareNational(ordered[i], ordered[i + 1]), 0) << i;
}

TEST_F(NationalCollation, NordicCountriesPutTheirLettersAfterZ) {
    UseCountry("46"); // Swedish: a ring, a diaeresis, o diaeresis after z
    EXPECT_LT(kit::CompareNational("z", "\xE5"), 0);
    EXPECT_LT(kit::CompareNational("\xE5", "\xE4"), 0);
    EXPECT_LT(kit::CompareNational("\xE4", "\xF6"), 0);
    UseCountry("45"); // Danish: ae, o slash, a ring
    EXPECT_LT(kit::CompareNational("\xE6", "\xF8"), 0);
    EXPECT_LT(kit::CompareNational("\xF8", "\xE5"), 0);
    UseCountry("49"); // elsewhere a ring sorts with a
    EXPECT_LT(kit::CompareNational("\xE5", "b"), 0);
}

TEST_F(NationalCollation, ReadsTheCountryOnce) {
    UseCountry("46");
    EXPECT_EQ(kit::NationalCountry(), 46);
    kit::SetProfileValueForTests("PM_National", "iCountry", "49");
    EXPECT_EQ(kit::NationalCountry(), 46);
}

TEST_F(NationalCollation, CapitalsCoverTheNationalLetters) {
    // Subtracting 0x20 is not enough here: \xFF would become \xDF, the sharp s, instead of \x9F,
    // and \x9A is only 0x10 above its capital \x8A.
    std::string text = "abc \xE9\xFC\xFF\x9A\x9C\xDF\xF7 1";
    kit::UpperNational(text.data(), text.size());
    EXPECT_EQ(text, "ABC \xC9\xDC\x9F\x8A\x8C\xDF\xF7 1"); // sharp s and the division sign stay
}

} // namespace
