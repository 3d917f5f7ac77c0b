#pragma once
// The string table of the grid window's commands: protection, search and replace, copy and
// paste, and the exchange of lines with text files.

void RegisterCommandStrings();
