#pragma once
// Message and information boxes. A message box asks with the buttons of its style and returns
// the number of the button chosen, as the program tests them (Yes 6, No 7, Cancel 2, OK 1).
// Both wait until the user answers; the idle callback pauses meanwhile.
class Window;

// The buttons, plus one of the icons.
enum MessBoxStyle {
    MessBoxOk = 0x00,
    MessBoxOkCancel = 0x01,
    MessBoxYesNo = 0x04,
    MessBoxYesNoCancel = 0x05,
    MessBoxIconQuestion = 0x10,
    MessBoxIconWarning = 0x20,
    MessBoxIconInformation = 0x30,
    MessBoxIconError = 0x40
};

enum MessBoxResult {
    MessBoxResultOk = 1,
    MessBoxResultCancel = 2,
    MessBoxResultYes = 6,
    MessBoxResultNo = 7
};

namespace kit {

// caption and text in the internal code page; parent may be null.
int MessBox(Window* parent, const char* caption, const char* text, int style);
// A text with an OK button.
void InfoBox(Window* parent, const char* caption, const char* text);

} // namespace kit
