#include "shell/ApplicationCatalogue.h"

#include "kit/base/StringTable.h"

#include <span>

namespace {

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
constexpr KnownApplication kCashBook[] = {{130, 110, 100, 3443}};
constexpr KnownApplication kSingleEntry[] = {{110, 100, 100, 3442}};
constexpr KnownApplication kDoubleEntry[] = {{100, 100, 100, 3431}, {100, 120, 100, 3432}};
constexpr KnownApplication kMulticurrency[] = {{105, 100, 100, 3433}, {105, 120, 100, 3434}};
constexpr KnownApplication kPricing[] = {{120, 120, 100, 3444}, {120, 130, 100, 3445}};
constexpr KnownApplication kDirectories[] = {{400, 100, 100, 3450},
                                             {400, 120, 100, 3451},
                                             {400, 140, 100, 3453},
                                             {400, 130, 100, 3452},
                                             {400, 150, 100, 3454}};
constexpr KnownApplication kVatReport[] = {{135, 100, 100, 3456}};

constexpr KnownGroup kGroups[] = {
    {130, 3413, kCashBook}, {110, 3412, kSingleEntry}, {100, 3400, kDoubleEntry}, {105, 3401, kMulticurrency},
    {120, 3414, kPricing},  {400, 3420, kDirectories}, {135, 3422, kVatReport},
};

} // namespace

ApplicationCatalogue BuildApplicationCatalogue() {
    ApplicationCatalogue catalogue;
    int slot = 0;
    for (const KnownGroup& known : kGroups) {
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

String ApplicationName(int group, int type) {
    for (const KnownGroup& known : kGroups)
        for (const KnownApplication& application : known.applications)
            if (application.group == group && application.type == type)
                return String(kit::ResourceString(application.nameId));
    return String();
}
