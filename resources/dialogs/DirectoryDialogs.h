#pragma once
// The dialog templates of the directory worksheets: the basic data (6400) and the list-column
// definition (6415).

void RegisterDirectoryDialogs();
