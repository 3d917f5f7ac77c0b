/*
 * Keeps the frame's messages, questions, captions and file names in one constant table, which
 * RegisterFrameStrings adds to the kit's string table.
 */
#include "resources/strings/FrameStrings.h"

#include "kit/base/StringTable.h"

namespace {

// Not every entry is wording for the user: 3320 to 3325 hold file names, a help topic, a filter
// and a prefix, so translating them changes which names the program works with. The two blanks
// that end 3108, 3113 and 3114 are part of the text.
const kit::StringEntry kFrameStrings[] = {
    // Opening, creating and saving worksheets.
    {3052, "Maximum number of opened worksheets reached: please close one worksheet"},
    {3053, "The file belongs to another open worksheet: choose another name"},
    {3054, "Worksheet already loaded. Before loading close first the current worksheet"},
    {3057, "Cannot create worksheet: Incompatible type or version"},
    {3058, "Worksheet not available"},
    {3059, "File not found: Cannot load"},
    {3060, "Invalid Lumera file name"},
    {3061, "Error: saving to disk not possible"},
    {3062, "Damaged worksheet file: nothing was loaded"},
    {3063, "File already exists already: Rewrite?"},
    {3108, "Save?:  "},
    {3113, "Please wait! Loading file:  "},
    {3114, "Please wait! Saving file:  "},
    {3116, "Previous version file. Do you want to continue?"},
    {3117, "More recent version file. Could be some data incompatibility. Do you want to continue?"},
    {3121, "File saved with a different character set. Do you want to convert?"},
    // The product name: the frame's caption and the caption of the program's questions.
    {3151, "Lumera"},
    {3259, "New empty"},
    // File names and filters.
    {3320, "Lumhelp.hlp"},
    {3321, "HelpIndex"},
    {3322, "*.ac2"},
    {3324, "Arch"},
    {3325, "example.cfg"},
    {3099, "Out of memory"},
};

} // namespace

void RegisterFrameStrings() {
    kit::RegisterStrings(kFrameStrings);
}
