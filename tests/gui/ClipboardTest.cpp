// The clipboard's text item between the program and the desktop: the internal code page, the
// limit, the cleaning of what other programs put there, and Clear leaving others' content alone.
#include "kit/gui/DexClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The string is built from the count that Retrieve returns, not up to a NUL, so a stray zero byte
// in the copied text would show in a comparison.
std::string RetrieveAll() {
    std::vector<char> buffer(static_cast<std::size_t>(DexClipboard::GetItemSize(ClipboardFormatText)));
    const int count = DexClipboard::Retrieve(buffer.data(), static_cast<int>(buffer.size()));
    return std::string(buffer.data(), static_cast<std::size_t>(count));
}

class ClipboardTest : public testing::Test {
protected:
    // The clipboard belongs to the application object and outlives the fixture, so text left here
    // would reach the next test.
    void TearDown() override { QGuiApplication::clipboard()->clear(); }
};

TEST_F(ClipboardTest, ATextOfTheInternalPageMakesTheRoundTrip) {
    const std::string text = "Caf\xE9\tM\xFCller\n12,50 \x80";
    ASSERT_EQ(DexClipboard::Insert(text.c_str()), 1);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("Café\tMüller\n12,50 €"));
    // The size counts bytes of the internal page without a terminating NUL: é, ü and € take one
    // byte each, where UTF-8 needs two or three.
    EXPECT_EQ(DexClipboard::GetItemSize(ClipboardFormatText), static_cast<int>(text.size()));
    EXPECT_EQ(RetrieveAll(), text);
    EXPECT_EQ(DexClipboard::GetItemSize(ClipboardFormatText + 1), 0); // no other format
}

TEST_F(ClipboardTest, AnotherProgramsTextIsCutToTheLimitAndCleaned) {
    QGuiApplication::clipboard()->setText(QString(40000, u'x'));
    EXPECT_EQ(DexClipboard::GetItemSize(), 31999);
    EXPECT_EQ(RetrieveAll(), std::string(31999, 'x'));

    // The length is passed because the embedded U+0000 would otherwise end the string. Of the six
    // characters the two control codes are dropped and the ideograph, which the page lacks,
    // becomes "?".
    QGuiApplication::clipboard()->setText(QString::fromUtf16(u"a\u0000b\u0001c\u4E2D", 6));
    EXPECT_EQ(RetrieveAll(), "abc?");
}

TEST_F(ClipboardTest, RetrieveCopiesNoMoreThanAsked) {
    ASSERT_EQ(DexClipboard::Insert("0123456789"), 1);
    char buffer[4];
    EXPECT_EQ(DexClipboard::Retrieve(buffer, 4), 4);
    EXPECT_EQ(std::string(buffer, 4), "0123");
    EXPECT_EQ(DexClipboard::Retrieve(buffer, 0), 0);
}

TEST_F(ClipboardTest, AProgramTextOverTheLimitIsCutOnTheWayOut) {
    // Insert still reports 1 although the last 501 characters are lost.
    ASSERT_EQ(DexClipboard::Insert(std::string(32500, 'y').c_str()), 1);
    EXPECT_EQ(QGuiApplication::clipboard()->text().size(), 31999);
}

TEST_F(ClipboardTest, ClearEmptiesOnlyWhatTheProgramPutThere) {
    ASSERT_EQ(DexClipboard::Insert("ours"), 1);
    EXPECT_EQ(DexClipboard::Clear(), 1);
    EXPECT_EQ(DexClipboard::GetItemSize(), 0);

    ASSERT_EQ(DexClipboard::Insert("ours"), 1);
    // Setting the text through Qt takes the clipboard from DexClipboard even within one process,
    // so Clear must then refuse.
    QGuiApplication::clipboard()->setText("copied in another program");
    EXPECT_EQ(DexClipboard::Clear(), 0);
    EXPECT_EQ(RetrieveAll(), "copied in another program");
}

} // namespace
