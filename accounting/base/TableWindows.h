#pragma once
// A new table window of an accounting or chart: its table id and title, view 1 made from the
// columns (with id 1) and current, the views after it, the key column and one empty line. The
// caller adds it to the worksheet.
//
// A stored definition (a form or a report that opens on demand) is added the same way from view
// 1 and the views, with fixed fields.
#include "worksheet/ColumnRows.h"

#include <memory>
#include <span>

class SheetWindow;
class Worksheet;

std::unique_ptr<SheetWindow> MakeTableWindow(Worksheet& worksheet, int tableId, int titleId, const ColumnList& first,
                                             std::span<const ViewRow> views, int keyColumn);

void AddStoredDefinition(Worksheet& worksheet, int tableId, const ColumnList& first, std::span<const ViewRow> views,
                         int keyColumn);
