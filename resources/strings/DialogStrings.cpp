#include "resources/strings/DialogStrings.h"

#include "kit/base/StringTable.h"

namespace {

const kit::StringEntry kDialogStrings[] = {
    // Labels of the search dialog by mode.
    {3500, "~Search text:"},
    {3501, "~Replace with:"},
    {3502, "~Whole word only"},
    {3503, "~Case"},
    {3504, "Selected field ~only"},
    {3505, "~Field text"},
    {3506, "C~hange with"},
    // The limits line of the range prompt.
    {3550, "Min :"},
    {3551, "Max :"},
    // Refusals of the views, fields and display columns dialogs, and the name of an erased field.
    {3600, "System view: cannot delete"},
    {3601, "Sytem field: cannot delete"},
    {3605, "- - - -"},
    {3606, "Column width: from 0 to 100 cm"},
    // The caption of the import dialog in export mode.
    {3610, "Data export"},
};

} // namespace

void RegisterDialogStrings() {
    kit::RegisterStrings(kDialogStrings);
}
