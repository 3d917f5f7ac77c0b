#pragma once
// What tests use to watch the kit's services without a person at the screen: the help window,
// and (for printing) a recording printing device and the default device of a machine without
// printers. The seams of the display half are in TestSeams.h.
#include <string>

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

} // namespace kit::test
