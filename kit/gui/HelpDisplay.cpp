// Help displays share one window per help file, kept while any display of the file lives.
#include "kit/gui/HelpDisplay.h"

#include "kit/gui/ServiceTestSeams.h"
#include "kit/gui/private/HelpWindow.h"

#include <QApplication>
#include <QPointer>
#include <QUrl>
#include <map>

namespace {

struct HelpBook {
    int displays = 0;
    QPointer<HelpWindow> window;
};

std::map<std::string, HelpBook>& Books() {
    static std::map<std::string, HelpBook> books;
    return books;
}

// The window of a book, made when needed. While a modal dialog runs the window belongs to it, so
// that the dialog does not block it (it then goes when the dialog goes, and a later Show makes a
// new one).
HelpWindow& WindowOf(HelpBook& book) {
    if (!book.window) book.window = new HelpWindow;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != book.window && book.window->parentWidget() != modal)
        book.window->setParent(modal, Qt::Window);
    return *book.window;
}

} // namespace

HelpDisplay::HelpDisplay(const char* helpFileName) : m_fileName(helpFileName ? helpFileName : "") {
    ++Books()[m_fileName].displays;
}

HelpDisplay::~HelpDisplay() {
    const auto it = Books().find(m_fileName);
    if (--it->second.displays > 0) return;
    delete it->second.window.data();
    Books().erase(it);
}

int HelpDisplay::Show(int panel) {
    return ShowPage(panel, nullptr);
}

int HelpDisplay::Show(const char* topic) {
    return ShowPage(0, topic ? topic : "");
}

int HelpDisplay::ShowPage(int panel, const char* topic) {
    const HelpPageResource* page = kit::FindHelpPage(panel, topic);
    if (!page) return 0;
    HelpWindow& window = WindowOf(Books()[m_fileName]);
    window.ShowPage(*page);
    window.show();
    window.activateWindow(); // the desktop brings the active window to the front
    return 1;
}

namespace kit::test {

HelpView ShownHelp(const char* helpFileName) {
    const auto it = Books().find(helpFileName ? helpFileName : "");
    if (it == Books().end() || !it->second.window || !it->second.window->Page()) return {};
    const HelpWindow& window = *it->second.window;
    return {window.isVisible() ? 1 : 0, window.Page()->id, window.Title().toStdString(),
            window.windowTitle().toStdString()};
}

int FollowHelpLink(const char* helpFileName, const char* link) {
    const auto it = Books().find(helpFileName ? helpFileName : "");
    if (it == Books().end() || !it->second.window) return 0;
    it->second.window->FollowLink(QUrl(QString::fromUtf8(link)));
    return 1;
}

} // namespace kit::test
