#pragma once
// The string table of the grid window: the messages of its lines and cells.

void RegisterSheetStrings();
