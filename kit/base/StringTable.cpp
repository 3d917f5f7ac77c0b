/*
 * Keeps the texts in one process-wide map from id to text pointer, filled by registration and read
 * by lookup, under a lock that lets readers run side by side.
 */
#include "kit/base/StringTable.h"

#include <mutex>
#include <shared_mutex>
#include <unordered_map>

namespace kit {
namespace {

struct Table {
    std::shared_mutex lock;
    std::unordered_map<int, const char*> texts;
};

Table& TheTable() {
    static Table table;
    return table;
}

} // namespace

void RegisterStrings(const StringEntry* entries, std::size_t count) {
    Table& t = TheTable();
    std::unique_lock guard(t.lock);
    // Only the pointer is stored, and a later duplicate id wins.
    for (std::size_t i = 0; i < count; ++i) t.texts[entries[i].id] = entries[i].text;
}

const char* ResourceString(int id) {
    Table& t = TheTable();
    std::shared_lock guard(t.lock);
    const auto it = t.texts.find(id);
    return it == t.texts.end() ? "" : it->second;
}

} // namespace kit
