/*
 * Supplies the multicurrency kind, icon and text ids to ChartWorksheet, which does all the work.
 */
#include "accounting/charts/CurrencyReportChartWorksheet.h"

#include "resources/images/ImageIds.h"
#include "resources/strings/StringIds.h"

namespace {

// The values are matched by position, so they must follow the field order of ChartDescriptor; two
// swapped ids would still compile.
constexpr ChartDescriptor kCurrencyReportChart = {
    {CurrencyReportChartGroup(), CurrencyReportChartType(), CurrencyReportChartVersion()},
    kIconMulticurrency,
    kStrCurrencyReportChartTitle,
    kStrCurrencyReportChartTableTitle,
    kStrCurrencyTotalsTitle,
    kStrCurrencyTotalsGroup,
    kStrCurrencyTotalsDescription,
    kStrCurrencyTotalsTotalGroup,
    kStrCurrencyTotalsTotalOnly,
    kStrCurrencyTotalsHoldLine,
};

} // namespace

CurrencyReportChartWorksheet::CurrencyReportChartWorksheet(MainWindow* owner)
    : ChartWorksheet(owner, kCurrencyReportChart) {}
