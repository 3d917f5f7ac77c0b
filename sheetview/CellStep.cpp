/*
 * Works out the target of a single key step by changing the caller's line and column in place,
 * stopping at the table's edges.
 */
#include "sheetview/CellStep.h"

namespace {

void NextCell(int& line, int& column, int lines, int columns) {
    if (column < columns - 1) {
        ++column;
    } else if (line < lines - 1) {
        // With 5 columns, (2, 4) leads to (3, 0); the last cell meets neither condition and stays.
        ++line;
        column = 0;
    }
}

void PreviousCell(int& line, int& column, int columns) {
    if (column > 0) {
        --column;
    } else if (line > 0) {
        --line;
        column = columns - 1;
    }
}

} // namespace

int StepCell(int code, int& line, int& column, int lines, int columns) {
    switch (code) {
    case MoveRight:
        if (column < columns - 1) ++column;
        // 1 means the code was a step, even if the edge held the cell; CellSelection::Move
        // compares positions itself.
        return 1;
    case MoveLeft:
        if (column > 0) --column;
        return 1;
    case MoveUp:
        if (line > 0) --line;
        return 1;
    case MoveDown:
        if (line < lines - 1) ++line;
        return 1;
    case MoveHome:
        column = 0;
        return 1;
    case MoveEnd:
        // Needs at least one column, as 0 columns would give -1.
        column = columns - 1;
        return 1;
    case MoveFirstCell:
        line = 0;
        column = 0;
        return 1;
    case MoveLastCell:
        line = lines - 1;
        column = columns - 1;
        return 1;
    case MoveNextCell:
        NextCell(line, column, lines, columns);
        return 1;
    case MovePreviousCell:
        PreviousCell(line, column, columns);
        return 1;
    default:
        return 0;
    }
}
