#pragma once
// The icon of the directory worksheets and their table windows (6401).

void RegisterDirectoryIcon();
