#include "resources/strings/WorksheetStrings.h"

#include "kit/base/StringTable.h"

namespace {

const kit::StringEntry kWorksheetStrings[] = {
    // The password check when a worksheet is opened.
    {3064, "Invalid password"},
    {3065, "Number of attempts for  introducing the password exhausted"},
    {3110, "Enter Password"},
    // The close question (its text 3108 is in the frame's table).
    {3109, "Changes not saved"},
};

} // namespace

void RegisterWorksheetStrings() {
    kit::RegisterStrings(kWorksheetStrings);
}
