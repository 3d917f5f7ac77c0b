#pragma once
// The program's own pointer images (they share the id space of the icons).

void RegisterPointers();
