#pragma once
// The string table of the shell's services: the settings file, the recursion guard's message,
// the messages window and the names of the application catalogue.

void RegisterShellStrings();
