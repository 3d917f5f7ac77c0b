#pragma once
// The templates of the print dialog (4043) and of the progress dialog of a print job (4042).

void RegisterPrintDialogs();
