#include "resources/strings/AccountingStrings.h"

#include "kit/base/StringTable.h"

namespace {

const kit::StringEntry kAccountingStrings[] = {
    // The question of the example lines (their other messages, 3067 and 3115, are the
    // pricing's table's, which the offer shares).
    {3119, "Do you want to continue coping examples lines?"},
    // The double entry accounting: its title and the views of Accounts and the report table.
    {5010, "Double Entry accounting"},
    {5011, "Recording"},
    {5012, "Budget"},
    {5013, "Previous"},
    {5014, "Period"},
    // Accounts.
    {5015, "Accounts"},
    {5016, "TotGR"},
    {5017, "Account"},
    {5018, "Description"},
    {5019, "Class"},
    {5020, "GR"},
    {5021, "GR1"},
    {5022, "GR2"},
    {5024, "Aperture"},
    {5025, "Debit trans."},
    {5026, "Credit trans."},
    {5027, "Balance"},
    {5028, "Budget"},
    {5029, "Budget diff."},
    {5030, "Previous"},
    {5031, "Previous diff."},
    {5032, "Partial start"},
    {5033, "Partial trans."},
    {5034, "Partial end"},
    // Recordings and their views.
    {5040, "Recordings"},
    {5041, "Date"},
    {5042, "Doc"},
    {5043, "Description"},
    {5044, "Ct Debit"},
    {5045, "Ct Credit"},
    {5046, "Amount"},
    {5047, "CA1"},
    {5048, "CA2"},
    {5049, "VATCode"},
    {5050, "VAT perc."},
    {5051, "VAT amount"},
    {5052, "Locking data"},
    {5053, "Locking time"},
    {5054, "Doc. Date"},
    {5055, "Expiring Date"},
    {5056, "Payment Date"},
    {5057, "Expiring date"},
    {5058, "VAT"},
    {5059, "Lock"},
    // The account form's own columns.
    {5060, "Account form"},
    {5061, "Countrp"},
    {5062, "Debit"},
    {5063, "Credit"},
    {5064, "Carry"},
    // Totals, also the columns of the double entry family's report charts.
    {5065, "Totals"},
    {5066, "GR"},
    {5067, "Description"},
    {5068, "GRT"},
    {5069, "Balance"},
    {5070, "Tot. only"},
    {5071, "Hold Line"},
    {5072, "Report"},
    // The default lines of Totals.
    {5080, "1"},
    {5081, "Total Credits"},
    {5082, "2"},
    {5083, "Total Liabilities"},
    {5084, "3"},
    {5085, "Total Costs"},
    {5086, "4"},
    {5087, "Total Receipts"},
    {5088, "5"},
    {5089, "Total group 5"},
    {5090, "6"},
    {5091, "Total group 6"},
    {5092, "UT1"},
    {5093, "Income ( - Loss)"},
    {5094, "UT2"},
    {5095, "Loss ( - Income)"},
    {5096, "DIFF"},
    {5097, "Difference must be = 0"},
    {5099, "Error in DEBIT-CREDIT difference (must be = 0)"},
    {5101, "Difference in initial balances(must be = 0)"},
    // The report chart of the double entry family.
    {5110, "Lumera Table"},
    {5111, "Table chart"},
    // The report chart of the multicurrency family.
    {6170, "Totals"},
    {6171, "GR"},
    {6172, "Description"},
    {6173, "GRT"},
    {6174, "Balance"},
    {6175, "Tot. only"},
    {6176, "Hold Line"},
    {6220, "Lumera Report"},
    {6221, "Report chart"},
};

} // namespace

void RegisterAccountingStrings() {
    kit::RegisterStrings(kAccountingStrings);
}
