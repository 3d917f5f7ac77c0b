#pragma once
// The string table of the worksheet engine: calendar names, value texts and the messages of the
// value checks.

void RegisterCoreStrings();
