#pragma once
// An application that counts the print jobs it sees start, keeps the title of the form window
// each prints, and cancels one job when its first page starts: the print-all tests' stand-in.
#include "kit/gui/TestSeams.h"
#include "sheetview/SheetWindow.h"
#include "sheetview/printing/PrintProgressDialog.h"
#include "sheetview/printing/SheetPrinter.h"

#include <string>
#include <vector>

template <class Application, int FormTableId> class PrintCounting : public Application {
public:
    using Application::Application;
    int jobs = 0;
    int cancelJob = 0;
    std::vector<std::string> titles;

    int PageStarting(SheetPrinter* printer, int page) override {
        if (page != 1) return 1;
        ++jobs;
        titles.push_back(std::string(this->FindGridWindow(FormTableId)->Title().View()));
        if (jobs == cancelJob && printer->GetProgressDialog()) {
            kit::test::DialogDriver driver(*printer->GetProgressDialog());
            (void)driver.Click(PrintProgressDialog::kCancelPrintId);
        }
        return 1;
    }
};
