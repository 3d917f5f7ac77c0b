#pragma once
// What the single-sided books (the cash book, the single entry accounting) share of their
// posting: the charts they post to, the split of an amount into its net and gross part, and the
// steps of a full rebuild. The operations themselves are members of AccountingWorksheet
// (AccountingChartPosting.cpp).
//
// A chart is a table of codes (categories or accounts) with the same column ids in every book: a
// line with a Code is posted to, a line with a TotGR code is a group total, and GR names the
// group total a line is added into. Credit and Debit are what the recordings post; Balance is
// Credit minus Debit, plus the opening balance where the chart has one; Budget diff. is Budget
// minus Balance.
#include "core/text/String.h"

class SheetCells;

namespace ChartLine {
constexpr int TotalGroup = 1;
constexpr int Code = 2;
constexpr int Group = 3;
constexpr int Description = 4;
constexpr int Credit = 6;
constexpr int Debit = 7;
constexpr int Balance = 8;
constexpr int Budget = 9;
constexpr int BudgetDiff = 10;
} // namespace ChartLine

// An amount split by its VAT: net is what the category takes, gross what moves the cash. With
// the VAT included net = amount - VAT and gross = amount; with net amounts net = amount and
// gross = amount + VAT; without VAT both are the amount. Empty when zero.
struct VatParts {
    String net;
    String gross;
};

// One pass of a rebuild: every line of the window is posted again as a store of the column.
struct ReplayStep {
    SheetCells* window;
    int columnId;
};
