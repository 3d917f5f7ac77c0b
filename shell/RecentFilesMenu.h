#pragma once
// The recent files in the File menu: items 3162 to 3166 ("~1 " and the first file's name, ...)
// in list order, then the separator 3167, just before "~Quit" (3161). Every menu initialisation
// builds them again from the settings, so there is never more than one separator.
class AppSettings;
class Menu;

void UpdateRecentFilesMenu(const AppSettings& settings, Menu* menu);
