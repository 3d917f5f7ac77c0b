/*
 * Keeps two registries that live as long as the program, worksheet constructors found by their
 * exact kind and old-format importers searched in order of registration. A lookup sees only what
 * was registered before it, so registration has to come first. The registries have no lock of
 * their own.
 */
#include "shell/WorksheetFactory.h"

#include "worksheet/Worksheet.h"

#include <algorithm>
#include <cctype>
#include <list>
#include <map>
#include <string>
#include <tuple>

namespace {

using KindKey = std::tuple<int, int, int>;

// The map is built on the first call, so a registration made while other static objects are being
// initialised already finds it ready.
std::map<KindKey, WorksheetConstructor>& Constructors() {
    static std::map<KindKey, WorksheetConstructor> constructors;
    return constructors;
}

// A list, so that the pointers that FindOldFormatImport hands out survive other registrations.
std::list<OldFormatImporter>& Importers() {
    static std::list<OldFormatImporter> importers;
    return importers;
}

// The cast to unsigned char matters for letters above 127: as a negative char they would be
// outside the range toupper accepts.
std::string Capitals(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool SameExtension(const OldFormatImporter& importer, const String& extension) {
    return Capitals(importer.extension.View()) == Capitals(extension.View());
}

} // namespace

int RegisterWorksheetKind(int group, int type, int version, WorksheetConstructor constructor) {
    if (!constructor) return 0;
    // try_emplace leaves an existing entry untouched and reports false in second, which becomes
    // the result 0.
    return Constructors().try_emplace(KindKey(group, type, version), std::move(constructor)).second ? 1 : 0;
}

int UnregisterWorksheetKind(int group, int type, int version) {
    return Constructors().erase(KindKey(group, type, version)) ? 1 : 0;
}

std::unique_ptr<Worksheet> CreateWorksheet(MainWindow* parent, int group, int type, int version) {
    const auto it = Constructors().find(KindKey(group, type, version));
    if (it == Constructors().end()) return nullptr;
    return it->second(parent);
}

int RegisterOldFormatImport(const String& extension, WorksheetKind kind, OldFormatImport import) {
    if (extension.isEmpty() || !import) return 0;
    auto& importers = Importers();
    // Case is ignored here as in the search: ".ac1" after ".AC1" would match the same paths and
    // never be reached.
    if (std::any_of(importers.begin(), importers.end(),
                    [&](const OldFormatImporter& i) { return SameExtension(i, extension); }))
        return 0;
    importers.push_back(OldFormatImporter{extension, kind, std::move(import)});
    return 1;
}

int UnregisterOldFormatImport(const String& extension) {
    return Importers().remove_if([&](const OldFormatImporter& i) { return SameExtension(i, extension); }) ? 1
                                                                                                          : 0;
}

const OldFormatImporter* FindOldFormatImport(const String& path) {
    // The extension is looked for as a substring, so order counts: with ".AC" registered before
    // ".AC1", "x.ac1" gives the ".AC" importer.
    const std::string name = Capitals(path.View());
    for (const OldFormatImporter& importer : Importers())
        if (name.find(Capitals(importer.extension.View())) != std::string::npos) return &importer;
    return nullptr;
}

String OpenablePatterns(const String& worksheetPattern) {
    std::string patterns(worksheetPattern.View());
    for (const OldFormatImporter& importer : Importers()) {
        std::string extension(importer.extension.View());
        for (char& c : extension)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Each pattern brings its own leading blank: "*.abc" with ".AC1" registered becomes "*.abc
        // *.ac1".
        patterns += " *";
        patterns += extension;
    }
    return String(patterns.c_str());
}
