#pragma once
// The frame's icon (1000).

void RegisterFrameIcon();
