#pragma once
// The dialog templates of the main frame: the worksheets overview (4016) and the choice of a new
// worksheet's kind and template (4022).

void RegisterFrameDialogs();
