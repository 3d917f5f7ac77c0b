// The columns and views of the VAT report's tables, as rows (ColumnRows.h), in display order.
// Widths are in tenths of a millimetre.
#include "accounting/vatreport/VatReportTables.h"
#include "accounting/vatreport/VatReportWorksheet.h"
#include "resources/strings/StringIds.h"

namespace {

// One-letter names keep each row on a single line: T, N, A and D are alternatives, one per row,
// while the others are flags joined with |. The aliases K, R and G further down share this scope,
// so a new letter must not reuse them.
constexpr int T = FieldFormat::Text;
constexpr int N = FieldFormat::Number;
constexpr int A = FieldFormat::Amount;
constexpr int D = FieldFormat::Date;
constexpr unsigned S = ColumnSystem;
constexpr unsigned C = ColumnCapitals;
constexpr unsigned P = ColumnFixedProtection;
constexpr unsigned H = ColumnHidden;
constexpr unsigned L = ColumnLeftAligned;
constexpr unsigned B = ColumnLineBreak;

namespace K = VatCodeColumn;

// The rates state their own 2 decimals; the amount rows state none, since theirs come with
// amountDecimals.
constexpr ColumnRow kCodeRows[] = {
    {K::Code, kStrVatCodeCode, T, 0, 100, S | C},
    {K::Description, kStrVatCodeDescription, T, 140, 500, S | B},
    {K::Rate, kStrVatCodeRate, N, 0, 110, S, 2},
    {K::RealRate, kStrVatCodeRealRate, N, 0, 200, S | H | P, 2},
    {K::Amount, kStrVatCodeAmount, A, 0, 200, S | P},
    {K::Net, kStrVatCodeNet, A, 0, 200, S | P},
    {K::Vat, kStrVatCodeVat, A, 0, 200, S | P},
};

namespace R = VatRecordColumn;

constexpr ColumnRow kRecordRows[] = {
    {R::Date, kStrVatRecordDate, D, 0, 200, S | L},
    {R::Doc, kStrVatRecordDoc, T, 0, 200, S | H},
    {R::Description, kStrVatRecordDescription, T, 140, 500, S | B},
    {R::CustomerCode, kStrVatRecordCustomerCode, T, 140, 200, S | C | H},
    {R::CustomerName, kStrVatRecordCustomerName, T, 0, 500, S | H},
    {R::PaymentDate, kStrVatRecordPaymentDate, D, 0, 200, S | H},
    {R::Code, kStrVatRecordCode, T, 0, 100, S | C},
    {R::Rate, kStrVatRecordRate, N, 0, 110, S | P, 2},
    {R::Amount, kStrVatRecordAmount, A, 0, 200, S},
    {R::Net, kStrVatRecordNet, A, 0, 200, S | P},
    {R::Vat, kStrVatRecordVat, A, 0, 200, S | P},
    {R::RunningVat, kStrVatRecordRunningVat, A, 0, 200, S | P},
    {R::Account1, kStrVatRecordAccount1, T, 0, 100, S | C | H},
    {R::Account2, kStrVatRecordAccount2, T, 0, 100, S | C | H},
};

// Doc, CustomerCode and PaymentDate carry H in the rows above, yet this view names them. The input
// aids react to typing in Doc.
const ViewRow kRecordViews[] = {
    {2, kStrVatRecordsView2Name, {}, {R::Doc, R::CustomerCode, R::Date, R::PaymentDate, R::Description}},
};

namespace G = VatTotalsColumn;

// The figures and the rate are protected, while the codes, the description and the groups stay
// open to typing.
constexpr ColumnRow kTotalsRows[] = {
    {G::TotalGroup, kStrVatTotalsTotalGroup, T, 0, 150, S | C},
    {G::Code, kStrVatTotalsCode, T, 0, 100, S | C},
    {G::Description, kStrVatTotalsDescription, T, 140, 500, S | B},
    {G::Group, kStrVatTotalsGroup, T, 0, 100, S | C},
    {G::Rate, kStrVatTotalsRate, N, 0, 110, S | P, 2},
    {G::Gross, kStrVatTotalsGross, A, 0, 200, S | P},
    {G::Net, kStrVatTotalsNet, A, 0, 200, S | P},
    {G::Vat, kStrVatTotalsVat, A, 0, 200, S | P},
};

const ViewRow kTotalsViews[] = {
    {2, kStrVatReportsViewName, {G::Group, G::Rate, G::Code}, {}},
};

} // namespace

// amountDecimals has to match the decimals the book computes with, as the splits are rounded to
// them.
ColumnList VatReportWorksheet::CodeColumns(int amountDecimals) {
    return ColumnListOfRows(kStrBasicViewName, kCodeRows, amountDecimals);
}

ColumnList VatReportWorksheet::RecordColumns(int amountDecimals) {
    return ColumnListOfRows(kStrVatRecordsViewName, kRecordRows, amountDecimals);
}

ColumnList VatReportWorksheet::TotalsColumns(int amountDecimals) {
    return ColumnListOfRows(kStrBasicViewName, kTotalsRows, amountDecimals);
}

// The span points into the array above, so that array must outlive every caller and cannot become
// a local.
std::span<const ViewRow> VatReportWorksheet::RecordViews() {
    return kRecordViews;
}

std::span<const ViewRow> VatReportWorksheet::TotalsViews() {
    return kTotalsViews;
}
