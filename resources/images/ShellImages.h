#pragma once
// The shell's pictures: the messages window's icon (1001) and the banner's bitmap (1003).

void RegisterShellImages();
