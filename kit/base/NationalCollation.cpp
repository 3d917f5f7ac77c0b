#include "kit/base/NationalCollation.h"

#include "kit/base/Profile.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>

namespace kit {
namespace {

using Bytes = std::array<unsigned char, 256>;

// Upper and lower case partners within code page 1252.
constexpr Bytes BuildUpper() {
    Bytes t{};
    for (int b = 0; b < 256; ++b) t[b] = static_cast<unsigned char>(b);
    for (int b = 'a'; b <= 'z'; ++b) t[b] = static_cast<unsigned char>(b - 32);
    for (int b = 0xE0; b <= 0xFE; ++b)
        if (b != 0xF7) t[b] = static_cast<unsigned char>(b - 32);
    t[0x9A] = 0x8A; // s caron
    t[0x9C] = 0x8C; // oe
    t[0x9E] = 0x8E; // z caron
    t[0xFF] = 0x9F; // y diaeresis
    return t;
}

constexpr Bytes kUpper = BuildUpper();

constexpr Bytes BuildLower() {
    Bytes t{};
    for (int b = 0; b < 256; ++b) t[b] = static_cast<unsigned char>(b);
    for (int b = 0; b < 256; ++b)
        if (kUpper[b] != b) t[kUpper[b]] = static_cast<unsigned char>(b);
    return t;
}

constexpr Bytes kLower = BuildLower();

// The base letter (a to z) of a small letter of the page, 0 for a letter of its own or no letter.
constexpr unsigned char BaseLetter(unsigned char lower) {
    if (lower >= 'a' && lower <= 'z') return lower;
    if (lower >= 0xE0 && lower <= 0xE6) return 'a';
    if (lower == 0xE7) return 'c';
    if (lower >= 0xE8 && lower <= 0xEB) return 'e';
    if (lower >= 0xEC && lower <= 0xEF) return 'i';
    if (lower == 0xF0) return 'd';
    if (lower == 0xF1) return 'n';
    if ((lower >= 0xF2 && lower <= 0xF6) || lower == 0xF8 || lower == 0x9C) return 'o';
    if (lower >= 0xF9 && lower <= 0xFC) return 'u';
    if (lower == 0xFD || lower == 0xFF) return 'y';
    if (lower == 0xDF || lower == 0x9A) return 's';
    if (lower == 0x9E) return 'z';
    if (lower == 0x83) return 'f';
    return 0;
}

enum Alphabet { Common, DanishNorwegian, SwedishFinnish };

// The place of a small letter in the alphabet (after z: thorn, then the three Nordic letters),
// or -1 for no letter.
constexpr int LetterPlace(unsigned char lower, Alphabet alphabet) {
    if (lower == 0xFE) return 26; // thorn
    if (alphabet == DanishNorwegian) {
        if (lower == 0xE6 || lower == 0xE4) return 27; // ae, a diaeresis
        if (lower == 0xF8 || lower == 0xF6) return 28; // o slash, o diaeresis
        if (lower == 0xE5) return 29;                  // a ring
    } else if (alphabet == SwedishFinnish) {
        if (lower == 0xE5) return 27;
        if (lower == 0xE4 || lower == 0xE6) return 28;
        if (lower == 0xF6 || lower == 0xF8) return 29;
    }
    const unsigned char base = BaseLetter(lower);
    return base ? base - 'a' : -1;
}

struct Weights {
    std::array<unsigned short, 256> primary{};
    std::array<unsigned short, 256> secondary{};
};

Weights BuildWeights(Alphabet alphabet) {
    Weights w;
    unsigned short next = 0;
    for (int b = 0; b < 32; ++b) w.primary[b] = next++;
    const auto isDigit = [](int b) { return b >= '0' && b <= '9'; };
    const auto isLetter = [&](int b) { return LetterPlace(kLower[b], alphabet) >= 0; };
    for (int b = 32; b < 256; ++b)
        if (!isDigit(b) && !isLetter(b)) w.primary[b] = next++;
    for (int b = '0'; b <= '9'; ++b) w.primary[b] = next++;
    const unsigned short firstLetter = next;
    for (int b = 32; b < 256; ++b) {
        if (!isLetter(b)) continue;
        const unsigned char lower = kLower[b];
        w.primary[b] = static_cast<unsigned short>(firstLetter + LetterPlace(lower, alphabet));
        // Plain letters before accented ones, small before capital.
        const int accent = (lower >= 'a' && lower <= 'z') ? 0 : lower;
        w.secondary[b] = static_cast<unsigned short>(accent * 2 + (kUpper[b] == b && kLower[b] != b ? 1 : 0));
    }
    return w;
}

const Weights& WeightsFor(Alphabet alphabet) {
    static const Weights common = BuildWeights(Common);
    static const Weights danish = BuildWeights(DanishNorwegian);
    static const Weights swedish = BuildWeights(SwedishFinnish);
    switch (alphabet) {
    case DanishNorwegian: return danish;
    case SwedishFinnish: return swedish;
    default: return common;
    }
}

std::atomic<int> g_country{-1};
std::atomic<const Weights*> g_weights{nullptr};
std::mutex g_setupLock;

const Weights& CurrentWeights() {
    if (const Weights* w = g_weights.load(std::memory_order_acquire)) return *w;
    std::lock_guard guard(g_setupLock);
    if (const Weights* w = g_weights.load()) return *w;
    const int country = ProfileInt("PM_National", "iCountry", 49);
    Alphabet alphabet = Common;
    if (country == 45 || country == 47) alphabet = DanishNorwegian;
    if (country == 46 || country == 358) alphabet = SwedishFinnish;
    const Weights* w = &WeightsFor(alphabet);
    g_country = country;
    g_weights.store(w, std::memory_order_release);
    return *w;
}

// Compares from the first position where the bytes differ: equal bytes weigh the same.
int CompareLevel(const std::array<unsigned short, 256>& weight, std::string_view a, std::string_view b,
                 std::size_t from) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = from; i < n; ++i) {
        const unsigned short wa = weight[static_cast<unsigned char>(a[i])];
        const unsigned short wb = weight[static_cast<unsigned char>(b[i])];
        if (wa != wb) return wa < wb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

} // namespace

int CompareNational(std::string_view a, std::string_view b) {
    const Weights& w = CurrentWeights();
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    const std::size_t from = static_cast<std::size_t>(std::mismatch(a.begin(), a.begin() + n, b.begin()).first - a.begin());
    if (const int primary = CompareLevel(w.primary, a, b, from)) return primary;
    // Equal letters and equal length: accents and case decide; the byte of a letter is fixed by
    // its primary and secondary weight, so equal weights mean equal texts.
    return CompareLevel(w.secondary, a, b, from);
}

unsigned char UpperNationalChar(unsigned char c) { return kUpper[c]; }

void UpperNational(char* text, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<char>(kUpper[static_cast<unsigned char>(text[i])]);
}

int NationalCountry() {
    CurrentWeights();
    return g_country;
}

void ResetNationalCollationForTests() {
    std::lock_guard guard(g_setupLock);
    g_weights = nullptr;
    g_country = -1;
}

} // namespace kit
