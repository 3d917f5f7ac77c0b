#pragma once
// The start of a block of an old fixed-width file (OldFixedFile.h) as both old-file imports take
// it: a wrong version mark is told for the worksheet (3057, "Cannot create worksheet:
// Incompatible type or version"), a file that ends inside the start fails silently.
class OldFixedFile;
class Worksheet;

// 1 with the block's line count; 0 for a wrong mark (after the message) or a short read.
[[nodiscard]] int StartOldBlock(Worksheet& worksheet, OldFixedFile& reader, int& count);
