#pragma once
// The program's help: HTML pages of the resources, one per help panel and an index page (the
// topic "HelpIndex"), shown in a small help window of the kit. An unknown panel or topic shows
// the index page. All help displays on the same help file share one window, which lives as long
// as one of them does; links between the pages are followed inside it. While a modal dialog runs,
// the window stays usable beside it.
#include <string>

class HelpDisplay {
public:
    // The help file names the book of pages; the program's one book is in its resources.
    explicit HelpDisplay(const char* helpFileName);
    HelpDisplay(const HelpDisplay&) = delete;
    HelpDisplay& operator=(const HelpDisplay&) = delete;
    ~HelpDisplay();

    // Shows the page of a panel and brings the help window to the front; 0 when the resources
    // hold no help pages at all.
    int Show(int panel);
    // The same for a topic name.
    int Show(const char* topic);

private:
    int ShowPage(int panel, const char* topic);

    std::string m_fileName;
};
