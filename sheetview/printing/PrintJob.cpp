/*
 * Gathers what a print job needs from its frame, with a fallback for a null frame, and shows the
 * error box.
 */
#include "sheetview/printing/PrintJob.h"

#include "kit/base/StringTable.h"
#include "kit/gui/MessBox.h"
#include "resources/strings/StringIds.h"
#include "shell/MainWindow.h"

namespace {

constexpr unsigned kJobNameLimit = 64;

} // namespace

std::string PrintJobName() {
    // A shorter name stays whole; the limit counts chars, so a multibyte letter counts more than
    // once.
    return std::string(kit::ResourceString(kStrPrintJobName)).substr(0, kJobNameLimit);
}

PrintingDevice* PrintingDeviceOf(MainWindow* frame) {
    return frame ? frame->GetPrintingDevice() : nullptr;
}

String PrintFaceNameOf(MainWindow* frame) {
    return frame ? frame->GetSettings().FontName() : String();
}

void ShowPrinterError(Window* parent) {
    kit::MessBox(parent, kit::ResourceString(kStrErrorCaption), kit::ResourceString(kStrPrinterError), MessBoxOk);
}
