/*
 * Asks before a file is overwritten, and skips the question when no file of that name exists.
 */
#include "sheetview/dialogs/RewriteQuestion.h"

#include "core/files/DiskFile.h"
#include "kit/base/StringTable.h"
#include "kit/gui/MessBox.h"
#include "resources/strings/StringIds.h"

int AskRewrite(Window* parent, const String& name) {
    if (!FileExists(name)) return 1;
    String text(name);
    text += String("\n\r  ");
    text += String(kit::ResourceString(kStrRewriteQuestion));
    // Any result other than Yes gives 0, so the caller must not write then.
    return kit::MessBox(parent, kit::ResourceString(kStrProductName), text.Text(), MessBoxYesNo) ==
           MessBoxResultYes;
}
