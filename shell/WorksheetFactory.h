#pragma once
// The application factory: the registry that maps a worksheet kind (group, type, version) to
// the constructor of its application class, and the registry of the applications' imports of
// old-format files.
//
// The shell includes no application header: each application registers its kind and
// constructor (the program's app/ does it for every application that is built, a test for a
// kind of its own), so a partial build links without every application and a kind that is not
// registered simply creates nothing.
//
// The factory only constructs: it creates no tables, windows or menus and does not add the
// worksheet to the main window; its callers (the file reader and the New command) do that.
#include "core/text/String.h"
#include "worksheet/WorksheetKind.h"

#include <functional>
#include <memory>

class MainWindow;
class RecordFile;
class Worksheet;

// Constructs an application object owned by the caller; the parent is its main window.
using WorksheetConstructor = std::function<std::unique_ptr<Worksheet>(MainWindow* parent)>;

// 1 when the kind was registered; 0 for an empty constructor or a kind registered already (the
// earlier registration stays).
[[nodiscard]] int RegisterWorksheetKind(int group, int type, int version, WorksheetConstructor constructor);
// Takes a registration back (tests that register a kind of their own); 1 when there was one.
int UnregisterWorksheetKind(int group, int type, int version);
// A new application object of the kind, or null when no application registered that exact
// triple (another version of the same application creates nothing).
std::unique_ptr<Worksheet> CreateWorksheet(MainWindow* parent, int group, int type, int version);

// The import of an old-format file: fills a new worksheet of the importer's kind, whose tables
// were already created, from the file (rewound); 1 when the import succeeded.
using OldFormatImport = std::function<int(Worksheet& worksheet, RecordFile& file)>;

struct OldFormatImporter {
    String extension; // part of the file name that marks the format (".AC1"), any case
    WorksheetKind kind;
    OldFormatImport import;
};

// 1 when registered; 0 for an empty extension or function, or an extension registered already.
[[nodiscard]] int RegisterOldFormatImport(const String& extension, WorksheetKind kind,
                                          OldFormatImport import);
int UnregisterOldFormatImport(const String& extension);
// The first importer, in the order of registration, whose extension the path contains in any
// case; null when none does. The pointer stays valid until that importer is unregistered.
const OldFormatImporter* FindOldFormatImport(const String& path);
// The patterns of the files that can be opened: the worksheet files' pattern, then one pattern
// per registered old format ("*.ac1"), blank-separated in the order of registration.
String OpenablePatterns(const String& worksheetPattern);
