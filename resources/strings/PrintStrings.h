#pragma once
// The texts of worksheet printing: the job name, the printer error box, the progress line and
// the notice of a printout written to a file.

void RegisterPrintStrings();
