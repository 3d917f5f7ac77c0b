#pragma once
// The string table of working in a grid window: the cell editor's mark and messages, and the
// prompts and messages of the line commands.

void RegisterEditStrings();
