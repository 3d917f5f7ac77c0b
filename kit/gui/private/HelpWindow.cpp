/*
 * Finds help pages in the resource registry and shows their HTML in a text browser. Opening a page
 * and following a link both end in ShowPage, and links use the same lookup with its fallback to
 * the index. Pages are kept by pointer, not copied, so the registry's pages must outlive the
 * window.
 */
#include "kit/gui/private/HelpWindow.h"

#include <QTextDocument>
#include <QUrl>
#include <cstring>

namespace {

constexpr const char* kIndexTopic = "HelpIndex";
const QSize kSize(520, 600);

// The page of a topic name; numbered pages have no name and are never found by one.
const HelpPageResource* FindTopic(const char* topic) {
    if (!*topic) return nullptr;
    const HelpPageResource* found = nullptr;
    ResourceRegistry::Instance().HelpPages().ForEach([&](const HelpPageResource& page) {
        // The first page with the name wins; ForEach still visits the rest.
        if (!found && std::strcmp(page.topic, topic) == 0) found = &page;
    });
    return found;
}

const HelpPageResource* IndexPage() {
    return FindTopic(kIndexTopic);
}

QString TitleOf(const HelpPageResource& page) {
    // The title is known only after the HTML is parsed, so a throwaway document does that. A page
    // without a title gives an empty string.
    QTextDocument document;
    document.setHtml(QString::fromUtf8(page.html));
    return document.metaInformation(QTextDocument::DocumentTitle);
}

} // namespace

namespace kit {

const HelpPageResource* FindHelpPage(int panel, const char* topic) {
    // A topic that is not null decides alone and the panel number is ignored.
    const HelpPageResource* page =
        topic ? FindTopic(topic) : ResourceRegistry::Instance().HelpPages().Find(panel);
    return page ? page : IndexPage();
}

} // namespace kit

HelpWindow::HelpWindow() {
    // Keeps the browser from loading the link target itself; the click still arrives through
    // anchorClicked.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) { FollowLink(link); });
    resize(kSize);
}

void HelpWindow::ShowPage(const HelpPageResource& page) {
    m_page = &page;
    // The text must be set before the caption is built, because Title reads the document. A page
    // titled "Printing" under an index titled "Manual" gives "Printing - Manual"; the index itself
    // shows its title alone.
    setHtml(QString::fromUtf8(page.html));
    const HelpPageResource* index = IndexPage();
    const QString book = index ? TitleOf(*index) : QString();
    setWindowTitle(index == &page || book.isEmpty() ? Title() : Title() + QStringLiteral(" - ") + book);
}

QString HelpWindow::Title() const {
    return document()->metaInformation(QTextDocument::DocumentTitle);
}

// A link names a page file: "index.html" or "<panel>.html"; other links lead nowhere.
void HelpWindow::FollowLink(const QUrl& link) {
    const QString name = link.path();
    if (!name.endsWith(QStringLiteral(".html"))) return;
    const QString stem = name.chopped(5);
    bool isNumber = false;
    // "12.html" leaves the stem "12" and opens panel 12; a stem that is no number opens the index
    // page.
    const int panel = stem.toInt(&isNumber);
    const HelpPageResource* page =
        isNumber ? kit::FindHelpPage(panel, nullptr) : kit::FindHelpPage(0, kIndexTopic);
    if (page) ShowPage(*page);
}
