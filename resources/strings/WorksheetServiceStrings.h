#pragma once
// The string table of the worksheet services: the union, the locking of lines, the password
// change, the group totals and level subtotals, and the selections and examples windows.

void RegisterWorksheetServiceStrings();
