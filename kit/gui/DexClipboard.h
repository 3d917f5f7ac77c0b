#pragma once
// The system clipboard's text item, as the program reads and writes it: one text in the
// internal code page, at most 31999 characters, never holding the bytes 0x00 or 0x01. What
// another program put on the clipboard is untrusted; the kit converts and cleans it on the way in.
// The clipboard is the desktop's, so all operations are static.

// The formats of clipboard items; the program uses the text format only.
enum ClipboardFormat { ClipboardFormatText = 1 };

class DexClipboard {
public:
    // The number of characters that Retrieve gives for the item of a format: 0 when the
    // clipboard holds no text, and always 0 for another format than text.
    static int GetItemSize(int format = ClipboardFormatText);
    // Copies at most count characters of the text item into buffer and returns how many were
    // copied; no terminating zero is written, so buffer needs room for count characters only.
    static int Retrieve(char* buffer, int count);
    // 1 when another program's text item is longer than the limit, so that Retrieve would give
    // only its beginning.
    static int isItemCut();
    // Empties the clipboard when it still holds what this program put there last; the content
    // of another program stays. 1 when the clipboard was emptied.
    static int Clear();
    // Puts a zero-terminated text on the clipboard as its text item, cut to the limit; 1 when done.
    static int Insert(const char* text);
};
