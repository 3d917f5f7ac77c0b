#pragma once
// The catalogue of the applications a user can create, grouped, with their display names from
// the string table; the New worksheet dialog shows it. It is a plain value: built on request,
// returned and copied whole, holding no pointers into anything else.
//
// Ten group slots, the filled ones first; each group has ten entry slots, the filled ones
// first. An empty group has number 0, an empty entry type 0. The triples are the literal kinds of
// the applications, whether or not an application of that kind is registered with the factory.
#include "core/text/String.h"

#include <array>

struct CatalogueEntry {
    String name;
    int type = 0; // 0 marks an empty slot
    int version = 0;
};

struct CatalogueGroup {
    static constexpr int kEntryCount = 10;
    String name;
    int group = 0; // 0 marks an empty slot
    std::array<CatalogueEntry, kEntryCount> entries;
};

struct ApplicationCatalogue {
    static constexpr int kGroupCount = 10;
    std::array<CatalogueGroup, kGroupCount> groups;
};

ApplicationCatalogue BuildApplicationCatalogue();
// The group's display name, or the empty text for a group that is not in the catalogue.
String ApplicationGroupName(int group);
// The display name of the application of that group and type (the version is not compared),
// or the empty text.
String ApplicationName(int group, int type);
