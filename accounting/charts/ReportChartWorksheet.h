#pragma once
// The report chart of the double entry family (100, 120, 100), from which the double entry
// accounting computes its reports 1 and 2. Old report files (".PR1") convert into one.
#include "accounting/base/AccountingKinds.h"
#include "accounting/charts/ChartWorksheet.h"

class DiskFile;

class ReportChartWorksheet : public ChartWorksheet {
public:
    static int ClassGroup() { return ReportChartGroup(); }
    static int ClassType() { return ReportChartType(); }
    static int ClassVersion() { return ReportChartVersion(); }

    explicit ReportChartWorksheet(MainWindow* owner);

    // Converts an old report file (open, at its start) into this new chart, whose table holds
    // its one empty line: the chart lines fill the table from its first line, one empty line
    // stays at its end, and the chart takes the file's name with ".PR2" when no such file
    // exists. 1 when converted; 0 for a wrong version mark (message 3057) or a file that ends
    // too soon. The old file is only read.
    int ImportOldFormat(DiskFile& file);
};
