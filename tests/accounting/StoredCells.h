#pragma once
// The cells of the tables on the door's doubles as a file holds them: a cell put straight into a
// line, as loading reads it, without the column's format or a hook; and every line's cells in
// the order the line keeps them, for comparing two books byte for byte.
#include "core/table/Line.h"
#include "core/table/LineList.h"
#include "core/table/TableData.h"
#include "tests/workbench/support/SheetCellsDouble.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

inline void PutStoredCell(Line& line, int columnId, const std::string& text) {
    if (!text.empty()) (void)line.SetCell(columnId, String(text.c_str()), FieldFormat(FieldFormat::Text));
}

inline std::vector<std::string> StoredCells(std::initializer_list<const SheetCellsDouble*> tables) {
    std::vector<std::string> cells;
    for (const SheetCellsDouble* table : tables)
        for (int i = 0; i < table->LineCount(); ++i)
            cells.emplace_back(std::as_const(*table->GetTableData()).Lines().At(i)->Cells().View());
    return cells;
}
