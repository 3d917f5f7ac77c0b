// The two kinds of print target: Qt's printer (a system printer or a PDF file) and the
// recording device of the tests.
#include "kit/gui/private/PrintTarget.h"

#include "kit/gui/private/PrintingDevicePrivate.h"
#include "kit/gui/private/RecordingPage.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPainter>

namespace kit {

// Trimming comes first, so a job name of blanks alone also becomes "print". A '/' would otherwise
// be read as a folder separator: "Q1/Q2" gives a stem that begins with "Q1_Q2-".
QString NewPdfFileName(const std::string& folder, const std::string& jobName) {
    QString job = QString::fromStdString(jobName).trimmed();
    job.replace(QLatin1Char('/'), QLatin1Char('_'));
    if (job.isEmpty()) job = QStringLiteral("print");
    const QDir dir(QString::fromStdString(folder));
    const QString stem =
        job + QLatin1Char('-') + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = dir.filePath(stem + QStringLiteral(".pdf"));
    // The plain stem counts as number one, so numbering starts at 2: with stem.pdf and stem-2.pdf
    // in the folder, the loop ends on stem-3.pdf.
    for (int n = 2; QFile::exists(name); ++n)
        name = dir.filePath(stem + QLatin1Char('-') + QString::number(n) + QStringLiteral(".pdf"));
    return name;
}

} // namespace kit

namespace {

class PrinterTarget : public PrintTarget {
public:
    // The device's printer must exist, as it is dereferenced here. The target keeps references
    // into the device, so the device has to outlive it.
    PrinterTarget(PrintingDevicePrivate& device, std::string jobName)
        : m_device(device), m_printer(*device.printer), m_jobName(std::move(jobName)) {}

    QPaintDevice& Device() override { return m_printer; }
    QRect PageArea() const override { return QRect(QPoint(), m_device.PageSize()); }

    bool Open(QPainter& painter, int) override {
        // QPrinter takes the document and file names only while it is idle, so both are set before
        // the painter begins.
        m_printer.setDocName(QString::fromStdString(m_jobName));
        // Only the folder kind picks a new name for each job; a PdfFile device keeps the output
        // name already set on its printer. The folder is created first because QPrinter does not
        // create missing ones.
        if (m_device.kind == PrintingDevicePrivate::PdfFolder) {
            QDir().mkpath(QString::fromStdString(m_device.folder));
            m_printer.setOutputFileName(kit::NewPdfFileName(m_device.folder, m_jobName));
        }
        return painter.begin(&m_printer);
    }
    bool NewPage(int) override { return m_printer.newPage(); }

    // A PDF of an aborted job is removed; a printer is asked to drop the job, which not every
    // printer system can do.
    void Close(QPainter& painter, bool discard) override {
        // The two kinds of output discard at different moments. A printer job has to be aborted
        // while it is still active, before end() completes it. A PDF is removed after end(), which
        // still writes to the file.
        const bool toFile = m_printer.outputFormat() == QPrinter::PdfFormat;
        if (discard && !toFile) m_printer.abort();
        painter.end();
        const QString file = toFile ? m_printer.outputFileName() : QString();
        if (discard && toFile) QFile::remove(file);
        // Stays empty after a discarded job and after one sent to a real printer, so a name here
        // belongs to a PDF that was kept.
        m_device.lastOutput = discard ? std::string() : file.toStdString();
    }

private:
    PrintingDevicePrivate& m_device;
    QPrinter& m_printer;
    std::string m_jobName;
};

// Turns the job's calls into entries of the device's record; the items on each page come from the
// paint engine of RecordingPage, which writes to the same record.
class RecordingTarget : public PrintTarget {
public:
    RecordingTarget(PrintingDevicePrivate& device, std::string jobName)
        : m_device(device), m_page(*device.recording), m_jobName(std::move(jobName)) {}

    QPaintDevice& Device() override { return m_page; }
    QRect PageArea() const override { return QRect(QPoint(), m_page.Size()); }

    bool Open(QPainter& painter, int page) override {
        // Replaces the whole record, so the pages of the previous job are gone once a new one
        // opens. The first page is added before begin() because the engine drops items while the
        // record has no page.
        m_device.record = {m_jobName, {}, 0};
        m_device.record.pages.push_back({page, {}});
        return painter.begin(&m_page);
    }
    bool NewPage(int page) override {
        // Adding the entry is the whole page turn: the engine appends to the last page, so later
        // drawing lands here while the painter stays open.
        m_device.record.pages.push_back({page, {}});
        return true;
    }
    // The pages printed before an abort stay in the record, so that tests see where it stopped.
    void Close(QPainter& painter, bool discard) override {
        painter.end();
        m_device.record.aborted = discard ? 1 : 0;
    }

private:
    PrintingDevicePrivate& m_device;
    RecordingPage& m_page;
    std::string m_jobName;
};

} // namespace

namespace kit {

// The PDF kinds share the QPrinter target with the system printer; they differ only in how Open
// names the file. The job name is copied into the target, the device is not.
std::unique_ptr<PrintTarget> MakePrintTarget(PrintingDevicePrivate& device, const std::string& jobName) {
    if (device.kind == PrintingDevicePrivate::Recording)
        return std::make_unique<RecordingTarget>(device, jobName);
    return std::make_unique<PrinterTarget>(device, jobName);
}

} // namespace kit
