#pragma once
// What tests use to watch the kit's services without a person at the screen: the help window,
// and (for printing) a recording printing device and the default device of a machine without
// printers. The seams of the display half are in TestSeams.h.
#include "kit/base/Geometry.h"

#include <memory>
#include <string>
#include <vector>

class PrintingDevice;

namespace kit::test {

// The help window of a help file: whether it is on the screen, the panel of its page (0 for the
// index page), the page's title and the window's caption. All empty while there is no window.
struct HelpView {
    int visible = 0;
    int panel = -1;
    std::string title;
    std::string caption;
};
HelpView ShownHelp(const char* helpFileName);
// Follows a link of the page shown, as a click on it would; 0 when the file has no window.
int FollowHelpLink(const char* helpFileName, const char* link);

// What a recording printing device saw of a job: each page with its drawing in the program's
// own terms (device units, texts in the internal code page).
struct PrintedItem {
    enum Kind { Text, Line, Fill, Picture };
    Kind kind = Text;
    std::string text; // a text
    Point from;       // a text's bottom-left corner, a line's first end
    Point to;         // a line's other end
    Rectangle area;   // a filled rectangle, a picture's place
    int pointSize = 0;
    Rectangle clip;   // the clip it was drawn in (the page's area when the program set none)
};

struct PrintedPage {
    int number = 0; // as the page handler was given it
    std::vector<PrintedItem> items;
    // The texts of the page in the order they were printed.
    std::vector<std::string> Texts() const;
};

struct PrintRecord {
    std::string jobName;
    std::vector<PrintedPage> pages;
    int aborted = 0; // the job was ended by Printer::Abort
};

// A printing device that records its jobs instead of printing them: the printable area of a
// page in device units and the device's resolution.
std::unique_ptr<PrintingDevice> MakeRecordingDevice(Dimension page, int dotsPerInch);
// The same with another horizontal resolution than the vertical one: FontResolution gives the
// vertical dots per inch, PelsPerMetre the horizontal resolution.
std::unique_ptr<PrintingDevice> MakeRecordingDevice(Dimension page, int dotsPerInchX, int dotsPerInchY);
// The last job of a recording device (empty for other devices, and before the first job).
const PrintRecord& RecordOf(const PrintingDevice& device);
// The default printing device behaves as on a machine without printers and writes its PDF files
// into folder; null lets it look for the system's printers again.
void PrintWithoutSystemPrinter(const char* folder);

} // namespace kit::test
