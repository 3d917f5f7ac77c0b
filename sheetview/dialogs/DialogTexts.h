#pragma once
// Small helpers the command dialogs share to move texts between the program's String and the
// kit's controls.
#include "core/text/String.h"
#include "kit/base/TextControl.h"

// The characters of a text for a kit call; an empty text may have no buffer at all.
inline const char* TextOf(const String& text) {
    return text.Text() ? text.Text() : "";
}

// The whole text of an entry field or static text.
inline String ControlText(const TextControl& control) {
    String text;
    text.AssignControlText(control, 0);
    return text;
}
