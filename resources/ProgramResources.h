#pragma once
// Registers every table of the program's resources with the kit's registry. The program calls
// it once at start, before any window exists; each part of the program adds its tables here.

void RegisterProgramResources();
