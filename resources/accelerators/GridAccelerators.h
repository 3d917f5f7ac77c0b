#pragma once
// Accelerator table 3500 of the grid windows: the editing, cursor, block, file and view keys.

void RegisterGridAccelerators();
