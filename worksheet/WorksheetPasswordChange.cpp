// Changing the worksheet password: the current one is asked first, then the new one twice.
//
// Both entries are capitalised with the password rule before they are compared, byte for byte,
// so that what the check at opening accepts is exactly what was typed here: "abc" and "ABC" are
// the same password, and two entries that only the national order calls equal are not. Two empty
// entries remove the password. Every copy of a typed text is overwritten before it is released.
#include "kit/base/StringTable.h"
#include "resources/strings/StringIds.h"
#include "worksheet/PasswordHash.h"
#include "worksheet/Worksheet.h"
#include "worksheet/WorksheetFrame.h"

namespace {

// The capitals of the typed text; 0 when the prompt was cancelled.
int AskCapitals(WorksheetFrame* frame, int promptId, String& capitals) {
    int answered = 0;
    String typed = frame ? frame->AskPasswordText(String(kit::ResourceString(promptId)), answered) : String();
    if (!answered) return 0;
    capitals = PasswordHash::Capitals(typed);
    PasswordHash::Wipe(typed);
    return 1;
}

} // namespace

int Worksheet::ChangePassword() {
    if (!AskPassword()) return 0;
    String first;
    String second;
    if (!AskCapitals(m_frame, kStrNewPasswordPrompt, first)) return 0;
    if (!AskCapitals(m_frame, kStrRepeatPasswordPrompt, second)) {
        PasswordHash::Wipe(first);
        return 0;
    }
    const bool same = first.View() == second.View();
    PasswordHash::Wipe(second);
    if (!same) {
        PasswordHash::Wipe(first);
        AddMessage(nullptr, kStrInvalidPassword, CellPos(-1, -1));
        return 0;
    }
    const int stored = SetPassword(first);
    PasswordHash::Wipe(first);
    if (!stored) return 0;
    SetModified(1);
    return 1;
}
