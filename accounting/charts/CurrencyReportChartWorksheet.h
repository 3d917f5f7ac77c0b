#pragma once
// The report chart of the multicurrency family (105, 120, 100), from which the multicurrency
// accounting computes its reports; the double entry family's chart with its own kind, icon and
// texts.
#include "accounting/base/AccountingKinds.h"
#include "accounting/charts/ChartWorksheet.h"

class CurrencyReportChartWorksheet : public ChartWorksheet {
public:
    static int ClassGroup() { return CurrencyReportChartGroup(); }
    static int ClassType() { return CurrencyReportChartType(); }
    static int ClassVersion() { return CurrencyReportChartVersion(); }

    explicit CurrencyReportChartWorksheet(MainWindow* owner);
};
