#pragma once
// The table and column ids of the single entry accounting. They are a file format: every single
// entry file stores them, and the VAT report reads the Transactions by them (Date, Doc.,
// Description, Amount, Ct. Credit, Ct. Debit, Category, Payment Date and VATCode). They never
// change.
#include "accounting/base/ChartPosting.h"

namespace SingleEntryTable {
constexpr int Accounts = 100;
constexpr int Categories = 101;
constexpr int Transactions = 102;
// The stored definition of the account and category forms, a copy of the Transactions' view 1.
constexpr int Form = 103;
} // namespace SingleEntryTable

// Accounts (100) and Categories (101) are charts of the single-sided books (ChartPosting.h) with
// an opening balance: accounts, the VAT account, categories, CA categories ('.' in front) and
// group total lines.
namespace SingleChart {
using namespace ChartLine;
constexpr int Aperture = 5;
} // namespace SingleChart

// Transactions (102) and the form (103), which adds Rec. Credit, Rec. Debit and Saldo.
namespace TransactionColumn {
constexpr int Date = 1;
constexpr int Doc = 2;
constexpr int Description = 3;
constexpr int Amount = 4;
constexpr int CreditAccount = 5;
constexpr int DebitAccount = 6;
constexpr int Category = 7;
constexpr int CostAllocation = 8;
constexpr int VatPercent = 9;
constexpr int Vat = 10; // the VAT amount
constexpr int DocDate = 11;
constexpr int ExpiringDate = 12;
constexpr int PaymentDate = 13;
constexpr int LockDate = 14;
constexpr int LockTime = 15;
constexpr int FormCredit = 16;
constexpr int FormDebit = 17;
constexpr int FormSaldo = 18;
constexpr int VatCode = 20;
} // namespace TransactionColumn
