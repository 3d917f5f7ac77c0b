#pragma once
// The string table of the directory worksheets: view and column names, titles, the list-column
// separator preset and the address book's messages.

void RegisterDirectoryStrings();
