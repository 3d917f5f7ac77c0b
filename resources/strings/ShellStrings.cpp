#include "resources/strings/ShellStrings.h"

#include "kit/base/StringTable.h"

namespace {

const kit::StringEntry kShellStrings[] = {
    // The recursion guard.
    {3021, "Infinite recursion: cannot continue"},
    // The messages window: its caption and the letters of a cell position (line, column).
    {3150, "Messages"},
    {3201, "C"},
    {3202, "L"},
    // The settings file.
    {3326, "LUMW1.INI"},
    {3327, "SETUP"},
    {3329, "Helv"},
    // Settings and national files that cannot be read or written, and the reason for a file
    // that is not a regular file.
    {3330, "The settings file could not be read; the program starts with its defaults."},
    {3331, "The settings file could not be written; the settings of this session are lost."},
    {3332, "The national settings file could not be read; the formats of your locale are used"},
    {3333, "not a regular file"},
    // What an import cut: "<n> fields ..., <m> lines ...".
    {3334, "fields were cut to their column's length, "},
    {3335, "lines were longer than the line limit and were cut."},
    // One file, one editor: "\"<file>\" is open in another program: <user> on <host>, ...".
    {3336, "is open in another program:"},
    {3337, "Open it anyway?"},
    {3338, "was changed by another program since it was opened. Replace it with this worksheet?"},
    // The application catalogue: group names, then application names.
    {3400, "Double Entry Accounting"},
    {3401, "Multicurrency Accounting"},
    {3412, "Single Entry Accounting"},
    {3413, "Cash book"},
    {3414, "Pricing"},
    {3420, "Directories"},
    {3422, "VAT report"},
    {3431, "Double Entry Accounting"},
    {3432, "Accounting Report"},
    {3433, "Multicurrency Accounting"},
    {3434, "Accounting Report"},
    {3442, "Simple Accounting"},
    {3443, "Cash book"},
    {3444, "Offer"},
    {3445, "Pricing"},
    {3450, "Addresses"},
    {3451, "Document store"},
    {3452, "Library"},
    {3453, "To do list"},
    {3454, "Listing bills"},
    {3456, "VAT report"},
};

} // namespace

void RegisterShellStrings() {
    kit::RegisterStrings(kShellStrings);
}
