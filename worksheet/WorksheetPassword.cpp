// The worksheet password: set as a hash of its capitals, asked when the worksheet is opened.
//
// The typed text lives only in the prompt and in the local copies made to check it, which are
// overwritten before they are released; it is never posted, kept or written.
#include "kit/base/StringTable.h"
#include "resources/strings/StringIds.h"
#include "worksheet/PasswordHash.h"
#include "worksheet/Worksheet.h"
#include "worksheet/WorksheetFrame.h"

namespace {

// 1 when the typed text, capitalised, matches the hash; the key of a worksheet that has none yet
// (a file of the earlier forms) is made from it then, so that the next save seals the body.
int isTypedPassword(const String& hash, String& typed, WorksheetKey& key, int& fresh) {
    String capitals = PasswordHash::Capitals(typed);
    const int matches = PasswordHash::Matches(hash, capitals);
    if (matches && !key.isSet() && key.MakeNew(capitals)) fresh = 1;
    PasswordHash::Wipe(capitals);
    PasswordHash::Wipe(typed);
    return matches;
}

} // namespace

// A new password gets a new key under a new salt.
int Worksheet::SetPassword(const String& text) {
    if (text.isEmpty()) {
        m_password.Clear();
        m_key.Clear();
        return 1;
    }
    String capitals = PasswordHash::Capitals(text);
    const String hash = PasswordHash::Make(capitals);
    WorksheetKey key;
    const int keyMade = key.MakeNew(capitals);
    PasswordHash::Wipe(capitals);
    if (hash.isEmpty() || !keyMade) return 0;
    m_password = hash;
    m_key.Take(key);
    m_keyFresh = 1;
    return 1;
}

int Worksheet::AskPassword() {
    if (m_password.isEmpty()) return 1;
    const String prompt(kit::ResourceString(kStrPasswordPrompt));
    for (int attempt = 0; attempt < kPasswordAttempts; ++attempt) {
        int answered = 0;
        String typed = m_frame ? m_frame->AskPasswordText(prompt, answered) : String();
        if (!answered) break;
        if (isTypedPassword(m_password, typed, m_key, m_keyFresh)) return 1;
        AddMessage(nullptr, kStrInvalidPassword, CellPos(-1, -1));
    }
    AddMessage(nullptr, kStrPasswordAttemptsExhausted, CellPos(-1, -1));
    return 0;
}
