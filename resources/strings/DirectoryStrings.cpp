#include "resources/strings/DirectoryStrings.h"

#include "kit/base/StringTable.h"

namespace {

const kit::StringEntry kDirectoryStrings[] = {
    // Views of a directory table.
    {3155, "Basic"},
    {6405, "List"},
    {6406, "Print"},
    {6407, "Selection Code"},
    // The list-column dialog's separator preset.
    {3755, ";"},
    // The columns every directory has.
    {6403, "Selection Code"},
    {6404, "List"},
    // The address book: titles, columns, messages and menu title.
    {6415, "Addresses"},
    {6416, "Addresses"},
    {6417, "Name"},
    {6418, "Surname Firm"},
    {6419, "Street"},
    {6420, "Town"},
    {6421, "State"},
    {6422, "PO BOX"},
    {6423, "Country"},
    {6424, "Tel."},
    {6425, "Fax."},
    {6426, "Address1"},
    {6427, "Field"},
    {6428, "Address2"},
    {6429, "Notes"},
    {6430, "Title"},
    {6431, "Code"},
    {6432, "Empty row"},
    {6433, "Address~1"},
};

} // namespace

void RegisterDirectoryStrings() {
    kit::RegisterStrings(kDirectoryStrings);
}
