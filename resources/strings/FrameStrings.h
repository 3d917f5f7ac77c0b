#pragma once
// The string table of the main frame: its caption, the messages and questions of the worksheet
// files, the names of the help and template files and the texts of the frame's dialogs.

void RegisterFrameStrings();
