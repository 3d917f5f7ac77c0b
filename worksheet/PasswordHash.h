#pragma once
// The one-way form in which a worksheet keeps its password: a salted Argon2id hash string of the
// password's capitals, made and checked by libsodium. The string is printable ASCII, so it is
// stored in a record field as it stands, and the check compares in constant time.
//
// Capitals come from the kit's fixed table of the internal code page (String::ToUpper),
// not from the national settings, so a file opens under any country setting: a-z and the
// accented small letters become capitals, letters without a capital (sharp s) stay.
#include "core/text/String.h"

class PasswordHash {
public:
    // The password's capitals.
    static String Capitals(const String& text);
    // The hash string of a text as it stands; empty when it cannot be made (out of memory).
    static String Make(const String& text);
    // 1 when the text as it stands matches the hash string.
    static int Matches(const String& hash, const String& text);
    // 1 when the text is a hash string of the kind Make gives.
    static int isValid(const String& hash);
    // Overwrites the bytes of a secret text (a typed password, its capitals) with zeros in a way
    // the compiler cannot leave out (sodium_memzero), then empties it.
    static void Wipe(String& secret);
};
