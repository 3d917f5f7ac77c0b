/*
 * Supplies the double entry kind, icon and text ids to the shared ChartWorksheet.
 */
#include "accounting/charts/ReportChartWorksheet.h"

#include "resources/images/ImageIds.h"
#include "resources/strings/StringIds.h"

namespace {

// Static storage matters here: the base keeps a reference to this descriptor for the worksheet's
// whole life.
constexpr ChartDescriptor kReportChart = {
    {ReportChartGroup(), ReportChartType(), ReportChartVersion()},
    kIconDoubleEntry,
    kStrReportChartTitle,
    kStrReportChartTableTitle,
    kStrTotalsTitle,
    kStrTotalsGroup,
    kStrTotalsDescription,
    kStrTotalsTotalGroup,
    kStrTotalsTotalOnly,
    kStrTotalsHoldLine,
};

} // namespace

ReportChartWorksheet::ReportChartWorksheet(MainWindow* owner) : ChartWorksheet(owner, kReportChart) {}
