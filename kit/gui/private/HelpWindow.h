#pragma once
// The help window: a browser of the help pages with the page's title in its caption. Links to
// "index.html" and "<panel>.html" open those pages inside the window.
#include "kit/base/Resources.h"

#include <QTextBrowser>

class QUrl;

class HelpWindow : public QTextBrowser {
public:
    HelpWindow();

    void ShowPage(const HelpPageResource& page);
    const HelpPageResource* Page() const { return m_page; }
    QString Title() const;
    void FollowLink(const QUrl& link);

private:
    const HelpPageResource* m_page = nullptr;
};

namespace kit {

// The page of a panel, of a topic name (when topic is not null), or else the index page; null
// when the resources hold no help pages.
const HelpPageResource* FindHelpPage(int panel, const char* topic);

} // namespace kit
