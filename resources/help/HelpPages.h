#pragma once
// The pages of the program's help: index.html (the topic "HelpIndex") and one page per help
// panel, named after its number, in resources/help. The build turns them into a table.

void RegisterHelpPages();
