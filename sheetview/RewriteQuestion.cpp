/*
 * Lets a write go ahead at once when no file has the name, and otherwise makes it depend on a Yes
 * in a message box naming it.
 */
#include "sheetview/RewriteQuestion.h"

#include "core/DiskFile.h"
#include "kit/base/StringTable.h"
#include "kit/gui/MessBox.h"

namespace {

constexpr int kRewriteQuestion = 3063;
constexpr int kProductCaption = 3151;

} // namespace

int AskRewrite(Window* parent, const String& name) {
    if (!FileExists(name)) return 1;
    String text(name);
    text += String("\n\r  ");
    text += String(kit::ResourceString(kRewriteQuestion));
    return kit::MessBox(parent, kit::ResourceString(kProductCaption), text.Text(), MessBoxYesNo) ==
           MessBoxResultYes;
}
