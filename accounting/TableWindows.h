#pragma once
// A new table window of an accounting or chart: its table id and title, view 1 made from the
// columns (with id 1) and current, the views after it, the key column and one empty line. The
// caller adds it to the worksheet.
#include "accounting/ColumnRows.h"

#include <memory>
#include <span>

class SheetWindow;
class Worksheet;

std::unique_ptr<SheetWindow> MakeTableWindow(Worksheet& worksheet, int tableId, int titleId, const ColumnList& first,
                                             std::span<const ViewRow> views, int keyColumn);
