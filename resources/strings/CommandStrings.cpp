#include "resources/strings/CommandStrings.h"

#include "kit/base/StringTable.h"

namespace {

const kit::StringEntry kCommandStrings[] = {
    {3011, "Source and destination fields don't match"},
    {3012, "Destination field overflows table limits"},
    {3014, "Protected columns or lines: cannot delete or modify"},
    {3016, "Locked lines: it's impossible unlock them"},
    // "Block too large for the clipboard: it holds at most <limit> characters; lines copied: <n> / <m>".
    {3017, "Block too large for the clipboard: it holds at most"},
    {3348, "characters; lines copied:"},
    // The print dialog's "<n> of <m> columns do not fit the page width: ...".
    {3346, "of"},
    {3347, "columns do not fit the page width: choose a view, narrower columns or landscape in Page set up"},
    {3018, "Text not found"},
    {3031, "Clipboard text too long: cannot paste"},
    {3033, "Error: reading from disk not possible"},
    {3056, "Warning - this operation involves deletion of lines and can not be cancelled. Do you want to "
           "continue?"},
    {3105, "Lines to protect"},
    {3106, "Lines to unprotect"},
};

} // namespace

void RegisterCommandStrings() {
    kit::RegisterStrings(kCommandStrings);
}
