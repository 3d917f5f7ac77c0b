#pragma once
// What a print job of the program takes from the frame it prints for: the name the printing
// device shows for the job (the job name string, cut to the length a job name may have), the
// frame's printing device and the face name of the frame's fonts. Without a frame there is no
// device and the face name is empty. The grid window's and the labels' printers start from them,
// and tell a failed job with the same box.
#include "core/text/String.h"

#include <string>

class MainWindow;
class PrintingDevice;
class Window;

std::string PrintJobName();
PrintingDevice* PrintingDeviceOf(MainWindow* frame);
String PrintFaceNameOf(MainWindow* frame);
// The box "Error" / "Printer" over the parent, waiting for its OK.
void ShowPrinterError(Window* parent);
