#include "accounting/AccountingApplications.h"

#include "accounting/CashBookWorksheet.h"
#include "accounting/CurrencyReportChartWorksheet.h"
#include "accounting/DoubleEntryWorksheet.h"
#include "accounting/MulticurrencyWorksheet.h"
#include "accounting/ReportChartWorksheet.h"
#include "core/files/RecordFile.h"
#include "shell/WorksheetFactory.h"

namespace {

template <class Application> void RegisterKind() {
    (void)RegisterWorksheetKind(Application::ClassGroup(), Application::ClassType(), Application::ClassVersion(),
                                [](MainWindow* owner) -> std::unique_ptr<Worksheet> {
                                    return std::make_unique<Application>(owner);
                                });
}

// The new chart that the shell made for the file; the shell removes it again on 0.
int ImportReportChart(Worksheet& worksheet, RecordFile& file) {
    auto* chart = dynamic_cast<ReportChartWorksheet*>(&worksheet);
    return chart ? chart->ImportOldFormat(file) : 0;
}

} // namespace

void RegisterAccountingApplications() {
    RegisterKind<DoubleEntryWorksheet>();
    RegisterKind<MulticurrencyWorksheet>();
    RegisterKind<ReportChartWorksheet>();
    RegisterKind<CashBookWorksheet>();
    RegisterKind<CurrencyReportChartWorksheet>();
    (void)RegisterOldFormatImport(
        String(".PR1"),
        {ReportChartWorksheet::ClassGroup(), ReportChartWorksheet::ClassType(), ReportChartWorksheet::ClassVersion()},
        ImportReportChart);
}
