#pragma once
// Looking up the program's texts: every text shown to the user comes from the string table of
// the resource registry by its id. The tables live in resources/ and are registered at start,
// before any window or print thread exists.
#include "kit/base/Resources.h"

#include <cstddef>
#include <span>

namespace kit {

using StringEntry = StringResource;

// Adds a table of texts; an id registered again takes the newer text. The entries must stay
// valid for the life of the process (static tables).
inline void RegisterStrings(std::span<const StringResource> entries) {
    ResourceRegistry::Instance().Strings().Add(entries);
}

// The text of an id; the empty text when the id is unknown.
inline const char* ResourceString(int id) {
    const StringResource* entry = ResourceRegistry::Instance().Strings().Find(id);
    return entry ? entry->text : "";
}

} // namespace kit
