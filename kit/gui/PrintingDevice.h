#pragma once
// The device that printers print on. The default device is the system's default printer; on a
// machine without printers it writes each job to a new PDF file in the user's documents folder
// ("<job name>-<yyyymmdd>-<hhmmss>.pdf"), so that printing always works. SetUp shows the print
// dialog, in which the user may choose another printer or a file; ChooseFolder lets the user
// choose where a series of jobs writes its files.
//
// Measures are in the device's own units (dots): its resolution gives the size of a dot, and
// the page size is the printable area of a page, which a printer's canvas covers.
#include "kit/base/Geometry.h"

#include <memory>
#include <string>

class PrintingDevicePrivate;
class Window;

class PrintingDevice {
public:
    // The system's default printer, or PDF files in the documents folder.
    PrintingDevice();
    // A PDF file, which every job writes anew.
    explicit PrintingDevice(const char* pdfFileName);
    // A device that the kit has made (the tests' recording device).
    explicit PrintingDevice(std::unique_ptr<PrintingDevicePrivate> d);
    PrintingDevice(const PrintingDevice&) = delete;
    PrintingDevice& operator=(const PrintingDevice&) = delete;
    ~PrintingDevice();

    // 1 when jobs can be printed on the device.
    int isValid() const;
    // The print dialog (printer or file, paper, orientation) over parent; 1 when the user
    // accepted it, 0 when cancelled.
    int SetUp(Window* parent = nullptr);

    // Dots per inch, and the resolution in dots (pels) per metre; the first is the vertical
    // resolution and the second the horizontal one, which differ only on a recording device
    // made so.
    int FontResolution() const;
    int PelsPerMetre() const;
    // The printable area of a page, in dots.
    Dimension PageSize() const;
    // The PDF file that the last job wrote; empty when it went to a printer or was aborted.
    std::string OutputFileName() const;

    // 1 when the jobs go to PDF files rather than to a printer.
    int WritesFiles() const;
    // For a series of jobs that write PDF files: the user chooses the folder, proposed where the
    // files went so far, in a dialog with the caption; from then on every job writes a new file
    // there, named by the job as without a printer. 1 when chosen, and for a device that prints
    // on a printer without asking; 0 when the user cancelled (nothing changes).
    int ChooseFolder(Window* parent, const char* caption);

private:
    friend struct PrintingDeviceAccess;
    std::unique_ptr<PrintingDevicePrivate> m_d;
};
