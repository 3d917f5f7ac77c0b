#pragma once
// Where one step of a cursor or block key leads inside a table of lines × columns. The cursor
// and the block selection share the codes 1 to 12 of their move enums (right, left, up, down,
// page up, page down, home, end, first cell, last cell, next cell, previous cell).

// Moves (line, column) by the step of `code`: every code but the page moves, which depend on
// the window. Next and previous cell wrap to the neighbouring line. Returns 0, changing nothing,
// for a code that is no such step.
int StepCell(int code, int& line, int& column, int lines, int columns);
