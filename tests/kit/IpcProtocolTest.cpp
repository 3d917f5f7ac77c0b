// The query server's framing: request lines cut from a byte stream, their parts, and the answers
// as the client reads them back.
#include "kit/base/IpcProtocol.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using kit::ipc::Answer;
using kit::ipc::AnswerReader;
using kit::ipc::RequestReader;

// Feeds chunks to a reader and collects what it gives: the lines, and "<too long>" once it fails.
std::vector<std::string> ReadRequests(const std::vector<std::string>& chunks) {
    // One reader serves all the chunks, so the start of a line left over from one chunk is joined
    // to the next.
    RequestReader reader;
    std::vector<std::string> seen;
    for (const std::string& chunk : chunks) {
        std::string_view input(chunk);
        std::string line;
        // A chunk may hold several lines: Take moves input past what it has used, and NeedMore
        // means that the chunk is used up.
        for (;;) {
            const RequestReader::Status status = reader.Take(input, line);
            if (status == RequestReader::NeedMore) break;
            seen.push_back(status == RequestReader::TooLong ? "<too long>" : line);
            if (status == RequestReader::TooLong) return seen;
        }
    }
    return seen;
}

// The second line feed leaves "DA", which "TA\ty\n" completes to "DATA\ty". The last chunk has no
// line feed, so its text is not given out.
TEST(RequestReader, CutsLinesAcrossChunksAndDropsTheCarriageReturn) {
    EXPECT_EQ(ReadRequests({"DATA\ta", "b;c\r\nDATA\tx\nDA", "TA\ty\n", "DATA\tno end"}),
              (std::vector<std::string>{"DATA\tab;c", "DATA\tx", "DATA\ty"}));
}

// The limit of 255 bytes leaves out the line end, be it one byte or two. The reader therefore has
// to let a carriage return through as byte 256 and refuse another character there.
TEST(RequestReader, TakesALineOfTheLimitAndRefusesOneByteMore) {
    const std::string full(255, 'a');
    EXPECT_EQ(ReadRequests({full + "\n"}), std::vector<std::string>{full});
    EXPECT_EQ(ReadRequests({full + "\r\n"}), std::vector<std::string>{full});
    EXPECT_EQ(ReadRequests({full + "a\n"}), std::vector<std::string>{"<too long>"});
    EXPECT_EQ(ReadRequests({full + "a\r\n"}), std::vector<std::string>{"<too long>"});
}

// After two chunks 400 bytes are waiting without a line feed. The failure comes then, so a sender
// that does not end its line cannot make the reader store more and more.
TEST(RequestReader, FailsOnALongLineBeforeItsEndArrivesAndStaysFailed) {
    EXPECT_EQ(ReadRequests({"ok\tfirst\n", std::string(200, 'a'), std::string(200, 'b'), "\nok\tsecond\n"}),
              (std::vector<std::string>{"ok\tfirst", "<too long>"}));
}

// For a line that is refused, parsed is 0 and the topic and item are not compared.
struct ParseCase {
    const char* name;
    std::string line;
    int parsed;
    std::string topic;
    std::string item;
};

class ParseRequestTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseRequestTest, SplitsAtTheFirstTab) {
    const ParseCase& c = GetParam();
    kit::ipc::Request request;
    ASSERT_EQ(kit::ipc::ParseRequest(c.line, request), c.parsed);
    if (!c.parsed) return;
    EXPECT_EQ(request.topic, c.topic);
    EXPECT_EQ(request.item, c.item);
}

// An empty item is accepted but an empty topic is not, and a second tab belongs to the item. A
// well-formed character that the page lacks becomes '?', while an ill-formed sequence refuses the
// whole line. The delimiter is written \001 because \x01b would be read as one hex escape.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParseRequestTest,
    testing::Values(
        ParseCase{"Plain", "DATA\tbook;Accounts;3;AMOUNT", 1, "DATA", "book;Accounts;3;AMOUNT"},
        ParseCase{"EmptyItem", "DATA\t", 1, "DATA", ""},
        ParseCase{"TabInItem", "DATA\ta\tb", 1, "DATA", "a\tb"},
        ParseCase{"Utf8ToInternalPage", "DATA\tCaf\xC3\xA9=\xE2\x82\xAC", 1, "DATA", "Caf\xE9=\x80"},
        ParseCase{"NoTab", "DATA book", 0, "", ""}, ParseCase{"EmptyTopic", "\titem", 0, "", ""},
        ParseCase{"ZeroByte", std::string("DATA\ta\0b", 8), 0, "", ""},
        ParseCase{"SegmentDelimiter", "DATA\ta\001b", 0, "", ""},
        // Only well-formed UTF-8 passes: an overlong '/' must not reach the program
        // as a path separator, nor a cut or invalid sequence as '?'.
        ParseCase{"BeyondThePageIsAQuestionMark", "DATA\t\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF", 1, "DATA", "??"},
        ParseCase{"OverlongSlash", "DATA\ta\xC0\xAF", 0, "", ""},
        ParseCase{"OverlongThreeBytes", "DATA\t\xE0\x80\xAF", 0, "", ""},
        ParseCase{"OverlongFourBytes", "DATA\t\xF0\x8F\xBF\xBF", 0, "", ""},
        ParseCase{"Surrogate", "DATA\t\xED\xA0\x80", 0, "", ""},
        ParseCase{"BeyondUnicode", "DATA\t\xF4\x90\x80\x80", 0, "", ""},
        ParseCase{"NoCharacterHasThisLead", "DATA\t\xFF", 0, "", ""},
        ParseCase{"LoneContinuation", "DATA\t\x80", 0, "", ""},
        ParseCase{"CutAtTheEnd", "DATA\tx\xE2\x82", 0, "", ""},
        ParseCase{"CutInTheMiddle", "DATA\t\xE2\x82x", 0, "", ""},
        ParseCase{"CutInTheTopic", "D\xC3\tx", 0, "", ""}),
    [](const testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

// Reads answers from bytes given in pieces of a size.
std::vector<Answer> ReadAnswers(const std::string& bytes, std::size_t piece, AnswerReader::Status& last) {
    // The reader keeps a half-read answer between pieces, as the Answer passed to it is a new one
    // for each piece.
    AnswerReader reader;
    std::vector<Answer> answers;
    last = AnswerReader::NeedMore;
    for (std::size_t at = 0; at < bytes.size() && last != AnswerReader::Malformed; at += piece) {
        // substr shortens the last piece when fewer bytes than asked for are left.
        std::string_view input = std::string_view(bytes).substr(at, piece);
        Answer answer;
        while (!input.empty() && (last = reader.Take(input, answer)) == AnswerReader::Ready)
            answers.push_back(answer);
        // A piece that ends exactly with an answer leaves Ready behind. It is turned into NeedMore
        // so that the caller sees the same final status however the bytes were cut.
        if (last == AnswerReader::Ready) last = AnswerReader::NeedMore;
    }
    return answers;
}

// Pieces of one byte cut inside the header, the text and the closing line feed. The text
// "two\nlines" holds a line feed of its own, so its end has to come from the length in the header.
// Empty data and no data stay two different kinds.
TEST(AnswerReader, ReadsEveryKindOfAnswerWhateverTheChunks) {
    const std::string bytes = kit::ipc::FormatDataAnswer("two\nlines") + kit::ipc::FormatDataAnswer("") +
                              kit::ipc::FormatNoDataAnswer() + kit::ipc::FormatErrorAnswer("unknown topic");
    for (const std::size_t piece : {std::size_t(1), std::size_t(3), bytes.size()}) {
        AnswerReader::Status last;
        const std::vector<Answer> answers = ReadAnswers(bytes, piece, last);
        ASSERT_EQ(answers.size(), 4u) << "pieces of " << piece;
        EXPECT_EQ(answers[0].kind, Answer::Data);
        EXPECT_EQ(answers[0].text, "two\nlines");
        EXPECT_EQ(answers[1].kind, Answer::Data);
        EXPECT_EQ(answers[1].text, "");
        EXPECT_EQ(answers[2].kind, Answer::NoData);
        EXPECT_EQ(answers[3].kind, Answer::Error);
        EXPECT_EQ(answers[3].text, "unknown topic");
        EXPECT_EQ(last, AnswerReader::NeedMore);
    }
}

// In "DATA 3\nabcd" the d stands where the closing line feed is due. The huge length is refused at
// once instead of waiting for that many bytes, and so is a header of 600 bytes that has no end.
TEST(AnswerReader, RefusesWhatIsNoAnswer) {
    for (const std::string& bytes :
         std::vector<std::string>{"HELLO\n", "DATA x\n", "DATA -1\n", "DATA 3\nabcd", "DATA 99999999999\n",
                                  std::string(600, 'D')}) {
        AnswerReader::Status last;
        EXPECT_TRUE(ReadAnswers(bytes, bytes.size(), last).empty()) << bytes;
        EXPECT_EQ(last, AnswerReader::Malformed) << bytes;
    }
}

// The 5 counts the bytes of "12,50" and leaves out the line feed after them.
TEST(IpcFraming, ARequestIsTopicTabItemLineFeed) {
    EXPECT_EQ(kit::ipc::FormatRequest("DATA", "a;b"), "DATA\ta;b\n");
    EXPECT_EQ(kit::ipc::FormatDataAnswer("12,50"), "DATA 5\n12,50\n");
}

} // namespace
