#pragma once
// The accountings whose transactions the VAT report loads, as rows: each kind's transaction table,
// the column of its VAT code, the parameter that says its amounts include VAT, and the map from
// its columns to the columns of the Records.
#include <span>

// A Records column filled from the source: the primary column when its cell is not empty, else
// the fallback (0: none); with a condition column whose cell is empty, the fallback at once.
struct VatColumnSource {
    int target;
    int primary;
    int fallback = 0;
    int condition = 0;
};

struct VatSourceKind {
    int group, type, version;
    int tableId;
    int codeColumn;
    // The source's parameter field that is 0 when its amounts are net; 0: they are gross.
    int includedField;
    std::span<const VatColumnSource> columns;
};

// The row of the kind; null for a kind that is not loaded.
const VatSourceKind* FindVatSource(int group, int type, int version);
