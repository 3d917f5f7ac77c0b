#pragma once
// The bitmaps of the worksheet bar: its strip of six command buttons in compact (1005) and
// expanded (1006) mode.

void RegisterPanelImages();
