#pragma once
// The dialog templates of the display columns and basic field data dialogs, and the frameless
// panels of the information panel and the worksheet bar.

void RegisterPanelDialogs();
