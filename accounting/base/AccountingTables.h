#pragma once
// The table and column ids of the double entry family and of the report charts. They are a file
// format: every worksheet file stores them, and other applications (the VAT report, the reports
// from report charts) read the tables by them. They never change.
namespace AccountingTable {
constexpr int Accounts = 100;
constexpr int Recordings = 101;
constexpr int Totals = 102;
constexpr int AccountForm = 103;
constexpr int Report = 104;
// The multicurrency accounting's exchange rates, one line per foreign currency.
constexpr int Exchanges = 110;
// The single table of a report chart.
constexpr int Chart = 100;
} // namespace AccountingTable

// Accounts (100) and the report table (104), which copies them. There is no column 6.
namespace AccountColumn {
constexpr int Account = 1;
constexpr int Description = 2;
constexpr int Class = 3;
constexpr int Group1 = 4;
constexpr int Group2 = 5;
constexpr int Aperture = 7;
constexpr int DebitTrans = 8;
constexpr int CreditTrans = 9;
constexpr int Balance = 10;
constexpr int Budget = 11;
constexpr int BudgetDiff = 12;
constexpr int Previous = 13;
constexpr int PreviousDiff = 14;
constexpr int PartialStart = 15;
constexpr int PartialTrans = 16;
constexpr int PartialEnd = 17;
constexpr int TotalGroup = 18;
constexpr int Group = 19;
// The multicurrency accounting's: the account's currency, its opening balance and balance in it,
// and the balance at the present exchange.
constexpr int Currency = 40;
constexpr int ApertureCurrency = 41;
constexpr int BalanceCurrency = 42;
constexpr int CalculatedBalance = 43;
} // namespace AccountColumn

// Recordings (101) and the account form (103), which copies them. Ids 14 to 24 are not used in
// the Recordings; the form inserts 15 to 18 of its own.
namespace RecordingColumn {
constexpr int Date = 1;
constexpr int Doc = 2;
constexpr int Description = 3;
constexpr int Debit = 4;
constexpr int Credit = 5;
constexpr int Amount = 6;
constexpr int Allocation1 = 7;
constexpr int Allocation2 = 8;
constexpr int VatPercent = 9;
constexpr int VatAmount = 10;
constexpr int LockDate = 11;
constexpr int LockTime = 12;
constexpr int VatCode = 13;
constexpr int DocDate = 25;
constexpr int ExpiringDate = 26;
constexpr int PaymentDate = 27;
// The account form's own columns.
constexpr int Counterpart = 15;
constexpr int FormDebit = 16;
constexpr int FormCredit = 17;
constexpr int Carry = 18;
// The multicurrency accounting's transactions: the currency, the amount in it and the exchange
// used; and the account form's currency columns.
constexpr int Currency = 40;
constexpr int CurrencyAmount = 41;
constexpr int Exchange = 42;
constexpr int FormDebitCurrency = 45;
constexpr int FormCreditCurrency = 46;
constexpr int FormCurrencyBalance = 47;
} // namespace RecordingColumn

// The multicurrency accounting's Exchanges (110), keyed on the currency code.
namespace ExchangeColumn {
constexpr int Code = 1;
constexpr int Text = 2;
constexpr int RoundUp = 3;
constexpr int Mult = 4;
constexpr int Exchange = 5;
constexpr int ApertureExchange = 6;
constexpr int Min = 7;
constexpr int Max = 8;
} // namespace ExchangeColumn

// Totals (102), the report charts' table and the report table's additions: the lines of a chart
// have the same ids wherever they stand, so that the reports read a Totals table as a chart.
namespace ChartColumn {
constexpr int Group = 31;
constexpr int Description = 2;
constexpr int TotalGroup = 33;
constexpr int Balance = 34;
constexpr int TotalOnly = 35;
constexpr int HoldLine = 36;
} // namespace ChartColumn
