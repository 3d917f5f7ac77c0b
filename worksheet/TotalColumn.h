#pragma once
// One entry of the total columns that the group totals and the level subtotals add up: a column
// id (0 or below: the entry takes no part) and its decimals, which the level subtotals read from
// the column's format themselves. The applications pass exactly fifteen entries.
#include <array>

struct TotalColumn {
    int columnId = 0;
    int decimals = 0;
};

using TotalColumns = std::array<TotalColumn, 15>;
