#pragma once
// Where one step of a cursor or block key leads inside a table of lines × columns, and the move
// codes of those keys, shared by the cell cursor and the block selection.

// The move codes of the cursor and block keys; the commands of the keys give them in this order.
enum CellMove {
    MoveRight = 1,
    MoveLeft,
    MoveUp,
    MoveDown,
    MovePageUp,
    MovePageDown,
    MoveHome,
    MoveEnd,
    MoveFirstCell,
    MoveLastCell,
    MoveNextCell,
    MovePreviousCell
};

// Moves (line, column) by the step of `code`: every code but the page moves, which depend on
// the window. Next and previous cell wrap to the neighbouring line. Returns 0, changing nothing,
// for a code that is no such step.
int StepCell(int code, int& line, int& column, int lines, int columns);
