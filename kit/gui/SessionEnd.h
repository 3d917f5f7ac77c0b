#pragma once
// The end of the desktop session (a logout or shutdown): before the desktop ends the program it
// asks the program's question, the same close question as the frame's system menu Close. A
// question that answers 0 asks the desktop to cancel the logout, so that no unsaved work is
// dropped unasked.
#include <functional>

namespace kit {

// Installs the question (an empty function removes it). Needs the application object.
void SetSessionEndQuestion(std::function<int()> question);
// Test seam: the desktop's request, as the session manager sends it; 1 when the program let
// the session end.
int RequestSessionEndForTests();

} // namespace kit
