#pragma once
// The program's string table: every text shown to the user is looked up by its id here. The
// tables themselves live in resources/ and are registered at start; texts are in the internal
// code page.
#include <cstddef>

namespace kit {

struct StringEntry {
    int id;
    const char* text;
};

// Adds a table of entries; an id registered again takes the newer text. The entries must stay
// valid for the life of the process (static tables).
void RegisterStrings(const StringEntry* entries, std::size_t count);

template <std::size_t N> void RegisterStrings(const StringEntry (&entries)[N]) { RegisterStrings(entries, N); }

// The text of an id; the empty text when the id is unknown.
const char* ResourceString(int id);

} // namespace kit
