#pragma once
// The desktop's wait pointer over every window of the program while a long operation runs.
// Holders are counted: the pointer shows from the first BeginWaitPointer and goes back to the
// windows' own pointers with the matching last EndWaitPointer.

namespace kit {

void BeginWaitPointer();
// Ends one BeginWaitPointer; an end without a begin does nothing.
void EndWaitPointer();
// 1 while the wait pointer shows.
int isWaitPointerShown();

} // namespace kit
