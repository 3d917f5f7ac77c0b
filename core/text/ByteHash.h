#pragma once
// A fast hash of a text's bytes, eight at a time, for the engine's own hash tables (the key index,
// the distinct texts of a sort). Keys are short codes and names, so its speed counts more than
// its spread over long texts.
#include <cstdint>
#include <cstring>
#include <string_view>

inline std::uint32_t HashBytes(std::string_view key) {
    std::uint64_t h = 0x9E3779B97F4A7C15ULL ^ key.size();
    std::size_t i = 0;
    for (; i + 8 <= key.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, key.data() + i, 8);
        h = (h ^ word) * 0xFF51AFD7ED558CCDULL;
        h ^= h >> 32;
    }
    std::uint64_t rest = 0;
    if (i < key.size()) std::memcpy(&rest, key.data() + i, key.size() - i);
    h = (h ^ rest) * 0xC4CEB9FE1A85EC53ULL;
    h ^= h >> 29;
    return static_cast<std::uint32_t>(h ^ (h >> 32));
}
