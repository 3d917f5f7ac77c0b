#pragma once
// The accountings whose transactions the VAT report loads, as rows: each kind's transaction table,
// the column of its VAT code, the parameter that says its amounts include VAT, and the map from
// its columns to the columns of the Records.
//
// The single entry accounting's ids are those its files store (Transactions, 102): Date 1,
// Doc. 2, Description 3, Amount 4, Ct. Credit 5, Ct. Debit 6, Category 7, Payment Date 13 and
// VATCode 20.
#include <span>

namespace SingleEntryTable {
constexpr int Transactions = 102;
} // namespace SingleEntryTable

namespace SingleEntryColumn {
constexpr int Date = 1;
constexpr int Doc = 2;
constexpr int Description = 3;
constexpr int Amount = 4;
constexpr int CreditAccount = 5;
constexpr int DebitAccount = 6;
constexpr int Category = 7;
constexpr int PaymentDate = 13;
constexpr int VatCode = 20;
} // namespace SingleEntryColumn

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
