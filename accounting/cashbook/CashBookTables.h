#pragma once
// The table and column ids of the cash book. They are a file format: every cash book file stores
// them, and the VAT report reads the Recordings by them (Date, Doc., Description, Category,
// Credit, Debit and VATCode). They never change.
namespace CashBookTable {
constexpr int Categories = 100;
constexpr int Recordings = 101;
// The stored definition of the category form, a copy of the Recordings' views.
constexpr int CategoryForm = 102;
} // namespace CashBookTable

// Categories (100): categories, CA categories (a code beginning with '.'), the VAT account and
// the group total lines (TotGR set, no Category). There is no column 5.
namespace CategoryColumn {
constexpr int TotalGroup = 1;
constexpr int Category = 2;
constexpr int Group = 3;
constexpr int Description = 4;
constexpr int Credit = 6;
constexpr int Debit = 7;
constexpr int Balance = 8;
constexpr int Budget = 9;
constexpr int BudgetDiff = 10;
} // namespace CategoryColumn

// Recordings (101) and the category form (102). Ids 11 to 13 are not used.
namespace CashColumn {
constexpr int Date = 1;
constexpr int Doc = 2;
constexpr int Description = 3;
constexpr int Category = 4;
constexpr int Credit = 5;
constexpr int Debit = 6;
constexpr int Balance = 7;
constexpr int CostAllocation = 8;
constexpr int VatPercent = 9;
constexpr int VatAmount = 10;
constexpr int LockDate = 14;
constexpr int LockTime = 15;
constexpr int VatCode = 16;
} // namespace CashColumn
