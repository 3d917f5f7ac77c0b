#pragma once
// The lines of a list box or drop-down list, by index from 0. The current line is the selected
// one (-1 for none). Setting it or filling the list reports nothing; the user's selection
// reports ListBoxSel, and in a list box a double click or Enter reports ListBoxClk.
#include "kit/gui/Control.h"

#include <string>

class ListControl : public Control {
public:
    // Returns the index of the new line.
    int AddString(const char* text);
    // Inserts before index; an index past the end appends.
    int InsertString(int index, const char* text);
    // 1 when the line existed.
    int DeleteString(int index);
    void Clear();
    int GetCount() const;
    std::string GetString(int index) const;
    void SetCurrentIndex(int index);
    int GetCurrentIndex() const;

protected:
    using Control::Control;
};
