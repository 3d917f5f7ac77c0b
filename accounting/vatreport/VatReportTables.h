#pragma once
// The table and column ids of the VAT report. They are a file format: every VAT report file
// stores them. They never change.
namespace VatTable {
constexpr int Records = 100;
constexpr int Codes = 101;
// The report table: code forms, expanded totals and the declaration's totals, derived from
// Records or from Totals VAT; never saved.
constexpr int Report = 102;
constexpr int Totals = 103;
} // namespace VatTable

// VAT Code (101): one line per code, keyed on the code; 7 to 9 are the running totals of the
// records with the code, 6 the rate they give.
namespace VatCodeColumn {
constexpr int Code = 2;
constexpr int Description = 3;
constexpr int Rate = 5;
constexpr int RealRate = 6;
constexpr int Amount = 7;
constexpr int Net = 8;
constexpr int Vat = 9;
} // namespace VatCodeColumn

// Records (100) and the report table's copies of them: the gross Amount split by the code's
// rate into Net and Vat; RunningVat is written by the totals command.
namespace VatRecordColumn {
constexpr int Date = 1;
constexpr int Doc = 2;
constexpr int Description = 3;
constexpr int CustomerName = 4;
constexpr int PaymentDate = 6;
constexpr int Amount = 7;
constexpr int Net = 8;
constexpr int RunningVat = 9;
constexpr int Rate = 12;
constexpr int Code = 14;
constexpr int CustomerCode = 16;
constexpr int Vat = 17;
constexpr int Account1 = 18;
constexpr int Account2 = 19;
} // namespace VatRecordColumn

// Totals VAT (103): a line with a Code takes that code's totals (negated for '-' and the code);
// a line with a TotGR code receives the lines whose GR names it.
namespace VatTotalsColumn {
constexpr int TotalGroup = 1;
constexpr int Code = 2;
constexpr int Description = 3;
constexpr int Group = 4;
constexpr int Rate = 5;
constexpr int Gross = 7;
constexpr int Net = 8;
constexpr int Vat = 9;
} // namespace VatTotalsColumn
