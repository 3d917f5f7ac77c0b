#pragma once
// The part of an entry field or static text that core code may read: its text, in the internal
// code page. The display side of the kit implements it; core sees only this interface, so that
// no window type reaches the Qt-free libraries.

class TextControl {
public:
    virtual ~TextControl() = default;
    // The number of characters of the control's text.
    virtual unsigned TextLength() const = 0;
    // Copies at most size - 1 characters and a terminating zero into buffer; returns the number
    // of characters copied. A size of 0 copies nothing.
    virtual unsigned GetText(char* buffer, unsigned size) const = 0;
};
