#pragma once
// The string table of the single entry accounting: its titles, column and view names, menu title,
// posting messages and the texts of its panel and forms.

void RegisterSingleEntryStrings();
