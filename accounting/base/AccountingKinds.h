#pragma once
// The kinds (group, type, version) of the accounting applications, as the application factory,
// the application constructors and the VAT report's loading of accounting records compare them.
// They are stored in every worksheet file and never change.
constexpr int DoubleEntryGroup() { return 100; }
constexpr int DoubleEntryType() { return 100; }
constexpr int DoubleEntryVersion() { return 100; }
constexpr int MulticurrencyGroup() { return 105; }
constexpr int MulticurrencyType() { return 100; }
constexpr int MulticurrencyVersion() { return 100; }
constexpr int CashBookGroup() { return 130; }
constexpr int CashBookType() { return 110; }
constexpr int CashBookVersion() { return 100; }

// The report charts of the two families.
constexpr int ReportChartGroup() { return 100; }
constexpr int ReportChartType() { return 120; }
constexpr int ReportChartVersion() { return 100; }
constexpr int CurrencyReportChartGroup() { return 105; }
constexpr int CurrencyReportChartType() { return 120; }
constexpr int CurrencyReportChartVersion() { return 100; }

// The single entry accounting, whose transactions the VAT report loads, and the VAT report.
constexpr int SingleEntryGroup() { return 110; }
constexpr int SingleEntryType() { return 100; }
constexpr int SingleEntryVersion() { return 100; }
constexpr int VatReportGroup() { return 135; }
constexpr int VatReportType() { return 100; }
constexpr int VatReportVersion() { return 100; }
