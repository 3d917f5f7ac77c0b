#pragma once
// How many lines a line command of a grid window takes: the selected lines of a whole-lines
// selection as they stand, else the answer of the count dialog under the command's prompt,
// proposing the selected lines. The grid's line commands ask it, and so does the worksheet's
// line lock, which locks the lines it counts.
#include "core/text/String.h"

class SheetWindow;

class LineCountQuestion {
public:
    explicit LineCountQuestion(SheetWindow& window) : m_window(window) {}

    // The number of lines, 0 for nothing to do. firstLine receives the first selected line;
    // maximum 0 means up to the last line, below 0 none but the million lines one count may take
    // at most; helpId 0 keeps the dialog's.
    int AskLineCount(int& firstLine, int prompt, int helpId, int maximum) const;

    // The prompt of a line command's dialog: the string, cut to what the dialog shows.
    static String PromptText(int id);

private:
    SheetWindow& m_window;
};
