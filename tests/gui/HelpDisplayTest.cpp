// The help display: pages by panel and by topic, the index for anything unknown, links between
// the pages, and the one window that the displays of a help file share.
#include "kit/gui/HelpDisplay.h"
#include "kit/base/Resources.h"
#include "kit/gui/ServiceTestSeams.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using kit::test::ShownHelp;

constexpr const char* kFile = "Lumhelp.hlp";

TEST(HelpDisplayTest, APanelShowsItsPageAndAnUnknownOneTheIndex) {
    HelpDisplay help(kFile);
    ASSERT_EQ(help.Show(2407), 1);
    EXPECT_EQ(ShownHelp(kFile).visible, 1);
    EXPECT_EQ(ShownHelp(kFile).panel, 2407);
    EXPECT_EQ(ShownHelp(kFile).title, "Keys");
    EXPECT_EQ(ShownHelp(kFile).caption, "Keys - Lumera Help");

    ASSERT_EQ(help.Show(9999), 1);
    EXPECT_EQ(ShownHelp(kFile).panel, 0);
    EXPECT_EQ(ShownHelp(kFile).caption, "Lumera Help");
}

TEST(HelpDisplayTest, TopicsAreFoundByNameAndAnUnknownOneShowsTheIndex) {
    HelpDisplay help(kFile);
    ASSERT_EQ(help.Show(2035), 1);
    ASSERT_EQ(help.Show("HelpIndex"), 1);
    EXPECT_EQ(ShownHelp(kFile).panel, 0);
    ASSERT_EQ(help.Show(2035), 1);
    ASSERT_EQ(help.Show("NoSuchTopic"), 1);
    EXPECT_EQ(ShownHelp(kFile).panel, 0);
}

TEST(HelpDisplayTest, LinksOpenTheirPagesInTheSameWindow) {
    HelpDisplay help(kFile);
    ASSERT_EQ(help.Show("HelpIndex"), 1);
    ASSERT_EQ(kit::test::FollowHelpLink(kFile, "2407.html"), 1);
    EXPECT_EQ(ShownHelp(kFile).panel, 2407);
    ASSERT_EQ(kit::test::FollowHelpLink(kFile, "index.html"), 1);
    EXPECT_EQ(ShownHelp(kFile).panel, 0);
    ASSERT_EQ(kit::test::FollowHelpLink(kFile, "https://example.org/"), 1);
    EXPECT_EQ(ShownHelp(kFile).panel, 0); // no page of the book: nothing happens
}

TEST(HelpDisplayTest, TheDisplaysOfAFileShareOneWindowWhileOneOfThemLives) {
    auto frame = std::make_unique<HelpDisplay>(kFile);
    {
        HelpDisplay dialog(kFile);
        ASSERT_EQ(dialog.Show(2150), 1);
        ASSERT_EQ(frame->Show(2035), 1); // the same window turns to the other page
        EXPECT_EQ(ShownHelp(kFile).panel, 2035);
    }
    EXPECT_EQ(ShownHelp(kFile).visible, 1);
    frame.reset();
    EXPECT_EQ(ShownHelp(kFile).panel, -1); // the window went with the last display
}

// Every page the index links to exists and has a title, so that no entry leads to the index.
TEST(HelpDisplayTest, EveryLinkOfTheIndexLeadsToAPageWithATitle) {
    const HelpPageResource* index = ResourceRegistry::Instance().HelpPages().Find(0);
    ASSERT_NE(index, nullptr);
    const std::string html = index->html;
    const std::string link = "href=\"";
    int links = 0;
    HelpDisplay help(kFile);
    for (std::size_t at = html.find(link); at != std::string::npos; at = html.find(link, at + 1)) {
        const int panel = std::atoi(html.c_str() + at + link.size());
        if (panel == 0) continue; // a link to the index itself
        ++links;
        ASSERT_EQ(help.Show(panel), 1);
        EXPECT_EQ(ShownHelp(kFile).panel, panel);
        EXPECT_FALSE(ShownHelp(kFile).title.empty()) << panel;
    }
    EXPECT_GT(links, 0);
}

} // namespace
