#pragma once
// The string table of the grid window's command dialogs: search labels, limits, refusals of the
// fields and views dialogs and the export caption.

void RegisterDialogStrings();
