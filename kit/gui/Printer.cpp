// The print job: its page loop on the program's thread, with the idle work between pages.
#include "kit/gui/Printer.h"

#include "kit/gui/PrintingDevice.h"
#include "kit/gui/private/KitAccess.h"
#include "kit/gui/private/Modal.h"
#include "kit/gui/private/PageSurface.h"
#include "kit/gui/private/PrintTarget.h"
#include "kit/gui/private/PrintingDevicePrivate.h"
#include "kit/gui/private/WindowPrivate.h"

#include <QCoreApplication>
#include <QPainter>

namespace {

// A printer is a window without widgets whose drawing surface is the page of its job.
class PrinterPrivate : public WindowPrivate {
public:
    PrinterPrivate(Printer& owner, PrintingDevice* printingDevice, const std::string& jobName)
        : WindowPrivate(owner), device(printingDevice) {
        if (!device) return;
        target = kit::MakePrintTarget(PrintingDeviceAccess::Of(*device), jobName);
        page = std::make_unique<PageSurface>(*target);
    }

    DrawingSurface* Drawing() const override { return page.get(); }

    enum State { Waiting, Printing, Ending };

    PrintingDevice* device;
    std::unique_ptr<PrintTarget> target;
    std::unique_ptr<PageSurface> page;
    QPainter painter;
    State state = Waiting;
    bool aborted = false;
};

PrinterPrivate& Of(const Printer& printer) {
    return static_cast<PrinterPrivate&>(KitAccess::Of(printer));
}

} // namespace

Printer::Printer(const char* jobName, PrintingDevice* device) {
    KitAccess::Install(*this, std::make_unique<PrinterPrivate>(*this, device, jobName ? jobName : ""));
}

Printer::~Printer() = default;

int Printer::isValid() const {
    const PrinterPrivate& d = Of(*this);
    return d.device && d.target && d.device->isValid();
}

int Printer::Start(Range pages) {
    PrinterPrivate& d = Of(*this);
    if (!isValid() || d.state != PrinterPrivate::Waiting) return 0;
    kit::ModalScope scope; // the idle step pauses: the job runs the idle steps itself
    d.aborted = false;
    d.state = PrinterPrivate::Printing;
    const int result = RunPages(pages);
    d.state = PrinterPrivate::Waiting;
    return result;
}

void Printer::Abort() {
    PrinterPrivate& d = Of(*this);
    if (d.state == PrinterPrivate::Printing) d.aborted = true;
}

int Printer::FontResolution() const {
    return Of(*this).device ? Of(*this).device->FontResolution() : 0;
}

int Printer::PelsPerMetre() const {
    return Of(*this).device ? Of(*this).device->PelsPerMetre() : 0;
}

void Printer::Idle() {
    QCoreApplication::processEvents();
    kit::RunIdleCallback();
}

int Printer::PrinterError(const PrinterErrorEvt&) {
    return 0;
}

int Printer::PrinterExpose(const PrinterExposeEvt&) {
    return 0;
}

// The pages of the range, with the idle work between two of them.
int Printer::RunPages(Range pages) {
    PrinterPrivate& d = Of(*this);
    const auto first = static_cast<unsigned>(pages.Low());
    const auto end = static_cast<unsigned>(pages.High());
    int opened = 0;
    for (unsigned page = first; page < end; ++page) {
        if (page != first) Idle();
        if (d.aborted) break;
        const bool ready = opened ? d.target->NewPage(static_cast<int>(page))
                                  : d.target->Open(d.painter, static_cast<int>(page));
        if (!ready) return EndJob(opened, PrinterErrorCannotStart);
        opened = 1;
        if (!PrintPage(static_cast<int>(page))) break;
    }
    return EndJob(opened, d.aborted ? PrinterErrorAborted : 0);
}

// One page; 0 when the job ends with it.
int Printer::PrintPage(int page) {
    PrinterPrivate& d = Of(*this);
    d.page->SetPainter(&d.painter);
    const int more = PrinterExpose(PrinterExposeEvt(page));
    d.page->SetPainter(nullptr);
    return more && !d.aborted;
}

// Closes the document (dropping it after an error) and reports the error; 1 without one.
int Printer::EndJob(int opened, int error) {
    PrinterPrivate& d = Of(*this);
    d.state = PrinterPrivate::Ending; // an Abort from the error handler changes nothing now
    if (opened) d.target->Close(d.painter, error != 0);
    if (!error) return 1;
    PrinterError(PrinterErrorEvt(error));
    return 0;
}
