#pragma once
// The device that a print job draws its pages on: a printer or PDF file (through Qt's QPrinter),
// or the recording device of the tests. A job opens the document with its first page, asks for
// each further page, and closes it at the end; an aborted job's output is discarded where the
// device allows it.
#include <QRect>
#include <QString>
#include <memory>
#include <string>

class PrintingDevicePrivate;
class QPainter;
class QPaintDevice;

class PrintTarget {
public:
    virtual ~PrintTarget() = default;

    // What the pages are drawn on and texts measured for.
    virtual QPaintDevice& Device() = 0;
    // The printable area of a page in device units, from (0, 0).
    virtual QRect PageArea() const = 0;
    // Begins the document, with page (the kit's number) as its first page; false when the
    // device cannot start.
    virtual bool Open(QPainter& painter, int page) = 0;
    virtual bool NewPage(int page) = 0;
    // Ends the document; discard: the job was aborted and its output is not wanted.
    virtual void Close(QPainter& painter, bool discard) = 0;
};

namespace kit {

// A file name in folder that no earlier job took: "<job>-<yyyymmdd>-<hhmmss>.pdf" ("print" for
// a job without a name), with "-2", "-3" and so on when a job of the same second wrote one.
QString NewPdfFileName(const std::string& folder, const std::string& jobName);

// The target of a job named jobName on a device.
std::unique_ptr<PrintTarget> MakePrintTarget(PrintingDevicePrivate& device, const std::string& jobName);

} // namespace kit
