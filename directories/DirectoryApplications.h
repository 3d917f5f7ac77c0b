#pragma once
// The registration of the directory applications with the application factory: the program
// calls it once at start, before the first worksheet is created or read. Kinds that are not built
// yet stay unregistered, so the factory gives null for them.

// Registers the address book (400, 100, 100); later calls change nothing.
void RegisterDirectoryApplications();
