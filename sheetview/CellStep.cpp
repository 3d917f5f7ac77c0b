#include "sheetview/CellStep.h"

namespace {

enum Step {
    StepRight = 1,
    StepLeft,
    StepUp,
    StepDown,
    StepPageUp,
    StepPageDown,
    StepHome,
    StepEnd,
    StepFirstCell,
    StepLastCell,
    StepNextCell,
    StepPreviousCell
};

void NextCell(int& line, int& column, int lines, int columns) {
    if (column < columns - 1) {
        ++column;
    } else if (line < lines - 1) {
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
    case StepRight:
        if (column < columns - 1) ++column;
        return 1;
    case StepLeft:
        if (column > 0) --column;
        return 1;
    case StepUp:
        if (line > 0) --line;
        return 1;
    case StepDown:
        if (line < lines - 1) ++line;
        return 1;
    case StepHome:
        column = 0;
        return 1;
    case StepEnd:
        column = columns - 1;
        return 1;
    case StepFirstCell:
        line = 0;
        column = 0;
        return 1;
    case StepLastCell:
        line = lines - 1;
        column = columns - 1;
        return 1;
    case StepNextCell:
        NextCell(line, column, lines, columns);
        return 1;
    case StepPreviousCell:
        PreviousCell(line, column, columns);
        return 1;
    default:
        return 0;
    }
}
