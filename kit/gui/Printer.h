#pragma once
// A print job on a printing device, and a drawing surface with the same drawing calls, tools
// and text measurement as a window: its canvas (CanvasRect) is the printable area of a page, in
// the device's dots, top-down like every canvas of the kit.
//
// Start runs the job on the program's thread and returns when it has ended. For each page it
// calls PrinterExpose, which draws the page with the window drawing calls; between two pages it
// calls Idle, which dispatches the waiting events and runs one step of the program's idle
// callback, so that windows repaint and a cancel button works while the job runs. Abort (from
// the page handler or from an event handled between pages) ends the job before its next page.
// The idle step pauses while a job runs.
#include "kit/gui/Window.h"

class PrintingDevice;

// The page that the page handler is to draw.
class PrinterExposeEvt {
public:
    explicit PrinterExposeEvt(int page) : m_page(page) {}
    int GetPageNumber() const { return m_page; }

private:
    int m_page;
};

enum PrinterErrorType { PrinterErrorAborted = 1, PrinterErrorCannotStart = 4 };

// Why a job ended early: PrinterErrorAborted after Abort, PrinterErrorCannotStart when the
// device could not start the document or a page of it.
class PrinterErrorEvt {
public:
    explicit PrinterErrorEvt(int type) : m_type(type) {}
    int GetErrorType() const { return m_type; }

private:
    int m_type;
};

class Printer : public Window {
public:
    // A job of the given name on a device (not owned; it must outlive the printer).
    Printer(const char* jobName, PrintingDevice* device);
    ~Printer() override;

    // 0 when the printer has no device to print on.
    int isValid() const;
    // Prints the pages from pages.Low() up to pages.High() less one; the bounds are compared as
    // unsigned numbers, so a negative high bound sets no limit. The job also ends after a page
    // whose handler returns 0, or on Abort. 1 when it ran to its end, 0 when it was aborted or
    // the device failed. A range with nothing in it prints nothing (and creates no file).
    int Start(Range pages);
    // Ends the running job before its next page; PrinterError then reports PrinterErrorAborted.
    // Outside a running job it does nothing.
    void Abort();

    // The resolution of the printer's device: dots per inch, and dots (pels) per metre.
    int FontResolution() const;
    int PelsPerMetre() const;

protected:
    // Between two pages: the waiting events, then one idle step.
    virtual void Idle();
    // The job ends early (see PrinterErrorEvt); the result is not used.
    virtual int PrinterError(const PrinterErrorEvt& event);
    // Draws one page; 1 when another page follows, 0 when this was the last. The default draws
    // nothing and ends the job.
    virtual int PrinterExpose(const PrinterExposeEvt& event);

private:
    int RunPages(Range pages);
    int PrintPage(int page);
    int EndJob(int opened, int error);
};
