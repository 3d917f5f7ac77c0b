/*
 * Turns constant tables of groups and applications into the catalogue, and looks up single names
 * in the same tables. BuildApplicationCatalogue copies the tables slot by slot in their written
 * order. The two name functions scan the tables directly, so they need no catalogue built first.
 * Texts are fetched from the string table at each call.
 */
#include "shell/ApplicationCatalogue.h"

#include "kit/base/StringTable.h"
#include "resources/strings/StringIds.h"

#include <span>

namespace {

// The group repeats the number of the KnownGroup that lists the entry, and the two must agree:
// ApplicationName compares this one, the catalogue takes the other.
struct KnownApplication {
    int group;
    int type;
    int version;
    int nameId;
};

struct KnownGroup {
    int group;
    int nameId;
    std::span<const KnownApplication> applications;
};

// In the order the New worksheet dialog lists them: the directories list the to-do list before
// the library.
constexpr KnownApplication kCashBook[] = {{130, 110, 100, kStrAppCashBook}};
constexpr KnownApplication kSingleEntry[] = {{110, 100, 100, kStrAppSimpleAccounting}};
constexpr KnownApplication kDoubleEntry[] = {{100, 100, 100, kStrAppDoubleEntry},
                                             {100, 120, 100, kStrAppDoubleEntryReport}};
constexpr KnownApplication kMulticurrency[] = {{105, 100, 100, kStrAppMulticurrency},
                                               {105, 120, 100, kStrAppMulticurrencyReport}};
constexpr KnownApplication kPricing[] = {{120, 120, 100, kStrAppOffer}, {120, 130, 100, kStrAppPricing}};
constexpr KnownApplication kDirectories[] = {{400, 100, 100, kStrAppAddresses},
                                             {400, 120, 100, kStrAppDocumentStore},
                                             {400, 140, 100, kStrAppToDoList},
                                             {400, 130, 100, kStrAppLibrary},
                                             {400, 150, 100, kStrAppBillListing}};
constexpr KnownApplication kVatReport[] = {{135, 100, 100, kStrAppVatReport}};

// At most ten groups, and ten applications in each, fit the catalogue's arrays; the filling loops
// do not check their index.
constexpr KnownGroup kGroups[] = {
    {130, kStrGroupCashBook, kCashBook},       {110, kStrGroupSingleEntry, kSingleEntry},
    {100, kStrGroupDoubleEntry, kDoubleEntry}, {105, kStrGroupMulticurrency, kMulticurrency},
    {120, kStrGroupPricing, kPricing},         {400, kStrGroupDirectories, kDirectories},
    {135, kStrGroupVatReport, kVatReport},
};

} // namespace

ApplicationCatalogue BuildApplicationCatalogue() {
    ApplicationCatalogue catalogue;
    int slot = 0;
    for (const KnownGroup& known : kGroups) {
        // Group 130 lands in slot 0 and group 135 in slot 6; slots 7 to 9 keep the number 0 that
        // marks them empty.
        CatalogueGroup& group = catalogue.groups[slot++];
        group.name = kit::ResourceString(known.nameId);
        group.group = known.group;
        int entry = 0;
        for (const KnownApplication& application : known.applications)
            group.entries[entry++] = CatalogueEntry{kit::ResourceString(application.nameId), application.type,
                                                    application.version};
    }
    return catalogue;
}

String ApplicationGroupName(int group) {
    for (const KnownGroup& known : kGroups)
        if (known.group == group) return String(kit::ResourceString(known.nameId));
    return String();
}

// Both numbers are needed because types repeat across groups: type 120 is kStrAppDoubleEntryReport
// in group 100 but kStrAppOffer in group 120.
String ApplicationName(int group, int type) {
    for (const KnownGroup& known : kGroups)
        for (const KnownApplication& application : known.applications)
            if (application.group == group && application.type == type)
                return String(kit::ResourceString(application.nameId));
    return String();
}
