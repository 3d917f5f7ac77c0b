// Printing devices over Qt's printer, and the print dialog.
#include "kit/gui/PrintingDevice.h"

#include "kit/gui/ServiceTestSeams.h"
#include "kit/gui/TestSeams.h"
#include "kit/gui/private/KitAccess.h"
#include "kit/gui/private/Modal.h"
#include "kit/gui/private/PrintTarget.h"
#include "kit/gui/private/PrintingDevicePrivate.h"
#include "kit/gui/private/RecordingPage.h"
#include "kit/gui/private/Text.h"
#include "kit/gui/private/WindowPrivate.h"

#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <optional>

namespace {

constexpr double kMetresPerInch = 0.0254;

// Set by the tests: the default device acts as on a machine without printers, with this folder.
std::optional<std::string>& FolderWithoutPrinter() {
    static std::optional<std::string> folder;
    return folder;
}

std::string DocumentsFolder() {
    // Qt gives an empty path when it cannot determine the location; the home folder then takes its
    // place.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    return folder.toStdString();
}

QWidget* ParentWidget(Window* parent) {
    // Without a parent, or with one that has no widget, the dialog opens with no owner window.
    if (!parent || !KitAccess::Of(*parent).Outer()) return nullptr;
    return KitAccess::Of(*parent).Outer()->window();
}

// The PDF file the set-up dialog proposes when the user prints to a file: the device's own
// file, else a new one where the default device would write it.
QString ProposedPdfFile(const PrintingDevicePrivate& d) {
    // Needs a QPrinter, which a recording device lacks, so SetUp tests for one before it calls
    // this.
    if (d.kind == PrintingDevicePrivate::PdfFile && !d.printer->outputFileName().isEmpty())
        return d.printer->outputFileName();
    const std::string folder = d.kind == PrintingDevicePrivate::PdfFolder ? d.folder : DocumentsFolder();
    return kit::NewPdfFileName(folder, d.printer->docName().toStdString());
}

// The folder a series of PDF files is proposed in: where the device wrote so far, or the
// nearest folder above it that exists (the documents folder is made only by the first job).
QString ProposedFolder(const PrintingDevicePrivate& d) {
    QString folder = QString::fromStdString(d.kind == PrintingDevicePrivate::PdfFolder ? d.folder : DocumentsFolder());
    const QString file = d.printer && d.kind == PrintingDevicePrivate::PdfFile ? d.printer->outputFileName() : QString();
    // The folder of the device's own file takes precedence; absolutePath also resolves a relative
    // file name.
    if (!file.isEmpty()) folder = QFileInfo(file).absolutePath();
    // Climbs until a folder exists: if /home/u/Documents is missing, /home/u is proposed. At the
    // root the parent equals the folder itself, and the test inside ends the loop.
    while (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
        const QString above = QFileInfo(folder).absolutePath();
        if (above == folder) break;
        folder = above;
    }
    return folder;
}

// Qt's print dialog fills its file field when it shows (with "print.pdf" in the working or
// home folder); the proposal goes in after that.
class FileFieldFiller : public QObject {
public:
    explicit FileFieldFiller(QString fileName) : m_fileName(std::move(fileName)) {}

protected:
    // Returns false on every path, so the dialog still receives its events.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        // The field is found by its object name inside Qt's dialog; where there is none, nothing
        // is filled in.
        if (auto* field = watched->findChild<QLineEdit*>(QStringLiteral("filename")))
            field->setText(m_fileName);
        return false;
    }

private:
    QString m_fileName;
};

} // namespace

// Decides the kind when the device is made, so a later change of the system's default printer does
// not alter it.
std::unique_ptr<PrintingDevicePrivate> PrintingDevicePrivate::Default() {
    std::unique_ptr<PrintingDevicePrivate> d(new PrintingDevicePrivate(SystemPrinter));
    d->printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    const bool hasPrinter = !FolderWithoutPrinter() && !QPrinterInfo::defaultPrinter().isNull();
    if (hasPrinter) return d;
    d->kind = PdfFolder;
    d->folder = FolderWithoutPrinter() ? *FolderWithoutPrinter() : DocumentsFolder();
    // No file name is set here; this kind keeps only the folder.
    d->printer->setOutputFormat(QPrinter::PdfFormat);
    return d;
}

std::unique_ptr<PrintingDevicePrivate> PrintingDevicePrivate::ToPdfFile(const std::string& fileName) {
    std::unique_ptr<PrintingDevicePrivate> d(new PrintingDevicePrivate(PdfFile));
    d->printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Set explicitly, because Qt derives the PDF format only from a name that ends in ".pdf".
    d->printer->setOutputFormat(QPrinter::PdfFormat);
    d->printer->setOutputFileName(QString::fromStdString(fileName));
    return d;
}

// Makes no QPrinter: printer stays null for this kind, so code that serves all kinds must test
// recording or printer before it uses the latter. The page is given the same record that RecordOf
// returns.
std::unique_ptr<PrintingDevicePrivate> PrintingDevicePrivate::ToRecording(QSize page, int dotsPerInch) {
    std::unique_ptr<PrintingDevicePrivate> d(new PrintingDevicePrivate(Recording));
    d->recording = std::make_unique<RecordingPage>(page, dotsPerInch, d->record);
    return d;
}

PrintingDevicePrivate::PrintingDevicePrivate(Kind k) : kind(k) {}

PrintingDevicePrivate::~PrintingDevicePrivate() = default;

// Reads the kind back from what the dialog left in the QPrinter. PDF format together with a file
// name means a file, anything else a printer, so a device that wrote into a folder does not stay
// of that kind.
void PrintingDevicePrivate::TakeDialogChoice() {
    const bool toFile =
        printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty();
    kind = toFile ? PdfFile : SystemPrinter;
}

int PrintingDevicePrivate::Resolution() const {
    return recording ? recording->Resolution() : printer->resolution();
}

int PrintingDevicePrivate::HorizontalResolution() const {
    return recording ? recording->HorizontalResolution() : Resolution();
}

QSize PrintingDevicePrivate::PageSize() const {
    // The paint rectangle leaves out the margins: a printable area of 7.5 by 10 inches at 600 dots
    // per inch gives 4500 by 6000.
    return recording ? recording->Size()
                     : printer->pageLayout().paintRectPixels(printer->resolution()).size();
}

PrintingDevice::PrintingDevice() : m_d(PrintingDevicePrivate::Default()) {}

// A null name is taken as an empty one, for which isValid returns 0.
PrintingDevice::PrintingDevice(const char* pdfFileName)
    : m_d(PrintingDevicePrivate::ToPdfFile(pdfFileName ? pdfFileName : "")) {}

PrintingDevice::PrintingDevice(std::unique_ptr<PrintingDevicePrivate> d) : m_d(std::move(d)) {}

// Defined here because the header only declares PrintingDevicePrivate, and unique_ptr needs the
// complete type to delete it.
PrintingDevice::~PrintingDevice() = default;

int PrintingDevice::isValid() const {
    switch (m_d->kind) {
    case PrintingDevicePrivate::SystemPrinter:
        return m_d->printer->isValid();
    case PrintingDevicePrivate::PdfFile:
        return !m_d->printer->outputFileName().isEmpty();
    // PDF folders and recording devices need neither a system printer nor a file name, so they are
    // valid as they are.
    default:
        return 1;
    }
}

int PrintingDevice::SetUp(Window* parent) {
    kit::ModalScope scope;
    // Worked out before the dialog exists, since both the test request and the field filler use
    // it.
    const QString proposal = m_d->printer ? ProposedPdfFile(*m_d) : QString();
    kit::test::ModalRequest request(kit::test::ModalRequest::PrintSetUp, std::string(),
                                    proposal.toStdString());
    // A handler's answer replaces the dialog, and TakeDialogChoice is not reached. An unanswered
    // request counts as cancelled. This comes before the printer test so that a recording device
    // can be driven this way too.
    if (kit::AnswerByHandler(request)) return request.isAnswered() ? request.Result() : 0;
    if (!m_d->printer) return 0;
    QPrintDialog dialog(m_d->printer.get(), ParentWidget(parent));
    FileFieldFiller filler(proposal);
    dialog.installEventFilter(&filler);
    if (dialog.exec() != QDialog::Accepted) return 0;
    // The dialog works on the QPrinter itself, so after acceptance only the kind has to be brought
    // into line with it.
    m_d->TakeDialogChoice();
    return 1;
}

int PrintingDevice::WritesFiles() const {
    return m_d->kind == PrintingDevicePrivate::PdfFile || m_d->kind == PrintingDevicePrivate::PdfFolder;
}

int PrintingDevice::ChooseFolder(Window* parent, const char* caption) {
    // Reports success without asking, so that a caller can start its series in the same way on a
    // printer.
    if (!WritesFiles()) return 1;
    kit::ModalScope scope;
    const QString proposal = ProposedFolder(*m_d);
    kit::test::ModalRequest request(kit::test::ModalRequest::ChooseFolder, caption ? caption : "",
                                    proposal.toStdString());
    QString folder;
    if (kit::AnswerByHandler(request))
        folder = QString::fromStdString(request.FileName());
    else
        folder = QFileDialog::getExistingDirectory(ParentWidget(parent), kit::ToQString(caption), proposal,
                                                   QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    // An empty result means cancelled; leaving here keeps the kind and folder unchanged.
    if (folder.isEmpty()) return 0;
    // A device for a single file becomes a folder device as well. Its old file name may remain in
    // the QPrinter, but ProposedFolder ignores it once the kind has changed.
    m_d->kind = PrintingDevicePrivate::PdfFolder;
    m_d->folder = folder.toStdString();
    return 1;
}

int PrintingDevice::FontResolution() const {
    return m_d->Resolution();
}

int PrintingDevice::PelsPerMetre() const {
    // Dots per inch divided by metres per inch, rounded: 600 / 0.0254 = 23622.05 gives 23622.
    return qRound(m_d->HorizontalResolution() / kMetresPerInch);
}

Dimension PrintingDevice::PageSize() const {
    const QSize size = m_d->PageSize();
    return {size.width(), size.height()};
}

std::string PrintingDevice::OutputFileName() const {
    return m_d->lastOutput;
}

namespace kit::test {

std::unique_ptr<PrintingDevice> MakeRecordingDevice(Dimension page, int dotsPerInch) {
    return std::make_unique<PrintingDevice>(
        PrintingDevicePrivate::ToRecording(QSize(page.Width(), page.Height()), dotsPerInch));
}

// Builds the page with the vertical resolution, then replaces the horizontal one. With 300 across
// and 600 down, PelsPerMetre gives 11811, from the 300.
std::unique_ptr<PrintingDevice> MakeRecordingDevice(Dimension page, int dotsPerInchX, int dotsPerInchY) {
    std::unique_ptr<PrintingDevice> device = MakeRecordingDevice(page, dotsPerInchY);
    if (RecordingPage* recording = PrintingDeviceAccess::Of(*device).recording.get())
        recording->SetHorizontalResolution(dotsPerInchX);
    return device;
}

// The reference points into the device and is valid only as long as the device lives.
const PrintRecord& RecordOf(const PrintingDevice& device) {
    return PrintingDeviceAccess::Of(device).record;
}

// Affects only default devices made afterwards, because Default reads the setting once. Null
// brings back the system's own printer lookup.
void PrintWithoutSystemPrinter(const char* folder) {
    if (folder)
        FolderWithoutPrinter() = folder;
    else
        FolderWithoutPrinter().reset();
}

// Copies the text items in the order of the page's items and skips every other kind.
std::vector<std::string> PrintedPage::Texts() const {
    std::vector<std::string> texts;
    for (const PrintedItem& item : items)
        if (item.kind == PrintedItem::Text) texts.push_back(item.text);
    return texts;
}

} // namespace kit::test
