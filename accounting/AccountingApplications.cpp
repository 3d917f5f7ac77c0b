/*
 * Ties each accounting worksheet class to the shell's factory by its group, type and version, and
 * binds two old file extensions to a kind and a converter. The worksheet exists before its
 * converter runs, so a converter only fills it from the file and passes the result back to the
 * shell.
 */
#include "accounting/AccountingApplications.h"

#include "accounting/cashbook/CashBookWorksheet.h"
#include "accounting/charts/CurrencyReportChartWorksheet.h"
#include "accounting/doubleentry/DoubleEntryWorksheet.h"
#include "accounting/multicurrency/MulticurrencyWorksheet.h"
#include "accounting/singleentry/SingleEntryWorksheet.h"
#include "accounting/charts/ReportChartWorksheet.h"
#include "accounting/vatreport/VatReportWorksheet.h"
#include "core/files/RecordFile.h"
#include "shell/WorksheetFactory.h"

namespace {

// The class is fixed by the template argument and the lambda captures nothing, so an application
// needs only the three static identity functions and a constructor that takes the main window.
template <class Application> void RegisterKind() {
    (void)RegisterWorksheetKind(Application::ClassGroup(), Application::ClassType(), Application::ClassVersion(),
                                [](MainWindow* owner) -> std::unique_ptr<Worksheet> {
                                    return std::make_unique<Application>(owner);
                                });
}

// The new chart that the shell made for the file; the shell removes it again on 0.
int ImportReportChart(Worksheet& worksheet, RecordFile& file) {
    // The pointer form of the cast gives null for a worksheet of another class, so a kind that
    // does not fit the converter ends as 0 and not as an exception.
    auto* chart = dynamic_cast<ReportChartWorksheet*>(&worksheet);
    return chart ? chart->ImportOldFormat(file) : 0;
}

// The new accounting that the shell made for the file; the shell removes it again on 0.
int ImportAccounting(Worksheet& worksheet, RecordFile& file) {
    auto* accounting = dynamic_cast<DoubleEntryWorksheet*>(&worksheet);
    return accounting ? accounting->ImportOldFormat(file) : 0;
}

} // namespace

void RegisterAccountingApplications() {
    RegisterKind<DoubleEntryWorksheet>();
    RegisterKind<MulticurrencyWorksheet>();
    RegisterKind<ReportChartWorksheet>();
    RegisterKind<CashBookWorksheet>();
    RegisterKind<CurrencyReportChartWorksheet>();
    RegisterKind<VatReportWorksheet>();
    RegisterKind<SingleEntryWorksheet>();
    (void)RegisterOldFormatImport(
        String(".PR1"),
        {ReportChartWorksheet::ClassGroup(), ReportChartWorksheet::ClassType(), ReportChartWorksheet::ClassVersion()},
        ImportReportChart);
    (void)RegisterOldFormatImport(
        String(".AC1"),
        {DoubleEntryWorksheet::ClassGroup(), DoubleEntryWorksheet::ClassType(), DoubleEntryWorksheet::ClassVersion()},
        ImportAccounting);
}
