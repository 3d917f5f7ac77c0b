#pragma once
// The dialog templates of the shell's general dialogs: the information box (4000), the banner
// (4001), the busy window (4006), the message dialog (4015) and the rounding dialog (4046).

void RegisterShellDialogs();
