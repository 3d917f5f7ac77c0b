#pragma once
// The string table of the worksheet base: the password prompt and its messages and the caption
// of the close question.

void RegisterWorksheetStrings();
