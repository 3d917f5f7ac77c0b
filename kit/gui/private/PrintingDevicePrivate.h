#pragma once
// The private part of a printing device: a system printer, a PDF file written by every job, a
// folder that receives a new PDF file per job (the default device of a machine without
// printers), or the recording device of the tests.
#include "kit/gui/PrintingDevice.h"
#include "kit/gui/ServiceTestSeams.h"

#include <QPrinter>
#include <memory>
#include <string>

class RecordingPage;

class PrintingDevicePrivate {
public:
    enum Kind { SystemPrinter, PdfFile, PdfFolder, Recording };

    // The system's default printer, else PDF files in the print folder.
    static std::unique_ptr<PrintingDevicePrivate> Default();
    static std::unique_ptr<PrintingDevicePrivate> ToPdfFile(const std::string& fileName);
    static std::unique_ptr<PrintingDevicePrivate> ToRecording(QSize page, int dotsPerInch);
    ~PrintingDevicePrivate();

    // The print dialog's choice: a printer, or a PDF file.
    void TakeDialogChoice();
    int Resolution() const;
    // The horizontal resolution: that of the recording page, else the vertical one.
    int HorizontalResolution() const;
    QSize PageSize() const;

    Kind kind = SystemPrinter;
    std::unique_ptr<QPrinter> printer; // every kind but Recording
    std::unique_ptr<RecordingPage> recording;
    std::string folder;     // PdfFolder
    std::string lastOutput; // the PDF file of the last job
    kit::test::PrintRecord record;

private:
    explicit PrintingDevicePrivate(Kind k);
};

// How the kit reaches the private part of a device.
struct PrintingDeviceAccess {
    static PrintingDevicePrivate& Of(const PrintingDevice& device) { return *device.m_d; }
};
