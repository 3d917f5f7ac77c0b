#pragma once
// The menu bars of the main frame (3050, also the messages window's) and of the grid windows
// (3051).

void RegisterFrameMenus();
