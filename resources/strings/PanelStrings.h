#pragma once
// The string table of the data server's answers, the display columns and basic field data
// dialogs (alignments, value types, national date letters), the information panel and the
// worksheet bar.

void RegisterPanelStrings();
