#include "kit/base/IpcProtocol.h"

#include "kit/base/CodePage.h"

#include <charconv>

namespace kit::ipc {
namespace {

// The longest header line of an answer: the keyword and a reason or a number.
constexpr std::size_t kMaxHeader = 512;

constexpr std::string_view kData = "DATA ";
constexpr std::string_view kNoData = "NODATA";
constexpr std::string_view kError = "ERROR ";

bool isForbiddenControl(unsigned char byte) {
    return (byte < 0x20 && byte != '\t') || byte == 0x7F;
}

// Appends bytes of input up to a line feed to line; true when the line feed was reached (it is
// taken from input but not appended).
bool TakeLine(std::string_view& input, std::string& line) {
    const std::size_t end = input.find('\n');
    if (end == std::string_view::npos) {
        line.append(input);
        input = {};
        return false;
    }
    line.append(input.substr(0, end));
    input.remove_prefix(end + 1);
    return true;
}

} // namespace

RequestReader::Status RequestReader::Take(std::string_view& input, std::string& line) {
    if (m_failed) return TooLong;
    const std::size_t end = input.find('\n');
    const std::size_t count = end == std::string_view::npos ? input.size() : end;
    // One byte more than the limit may be a carriage return that belongs to the line end.
    if (m_line.size() + count > kMaxRequestLine + 1) {
        m_failed = true;
        m_line.clear();
        return TooLong;
    }
    if (!TakeLine(input, m_line)) return NeedMore;
    if (!m_line.empty() && m_line.back() == '\r') m_line.pop_back();
    if (m_line.size() > kMaxRequestLine) {
        m_failed = true;
        m_line.clear();
        return TooLong;
    }
    line = std::move(m_line);
    m_line.clear();
    return LineReady;
}

int ParseRequest(std::string_view line, Request& request) {
    for (const char c : line)
        if (isForbiddenControl(static_cast<unsigned char>(c))) return 0;
    if (!isWellFormedUtf8(line)) return 0;
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos || tab == 0) return 0;
    request.topic = Utf8ToCodePage(line.substr(0, tab));
    request.item = Utf8ToCodePage(line.substr(tab + 1));
    return 1;
}

std::string FormatRequest(std::string_view topic, std::string_view item) {
    std::string out;
    out.reserve(topic.size() + item.size() + 2);
    out.append(topic).append(1, '\t').append(item).append(1, '\n');
    return out;
}

std::string FormatDataAnswer(std::string_view text) {
    std::string out(kData);
    out.append(std::to_string(text.size())).append(1, '\n').append(text).append(1, '\n');
    return out;
}

std::string FormatNoDataAnswer() {
    return std::string(kNoData) + '\n';
}

std::string FormatErrorAnswer(std::string_view reason) {
    std::string out(kError);
    out.append(reason).append(1, '\n');
    return out;
}

AnswerReader::Status AnswerReader::Take(std::string_view& input, Answer& answer) {
    if (!m_inText) {
        const bool complete = TakeLine(input, m_header);
        if (m_header.size() > kMaxHeader) return Malformed;
        if (!complete) return NeedMore;
        const Status status = Header(answer);
        m_header.clear();
        if (status != NeedMore) return status;
    }
    const std::size_t wanted = m_textSize + 1 - m_text.size(); // the text and its line feed
    const std::size_t count = input.size() < wanted ? input.size() : wanted;
    m_text.append(input.substr(0, count));
    input.remove_prefix(count);
    if (m_text.size() < m_textSize + 1) return NeedMore;
    if (m_text.back() != '\n') return Malformed;
    m_text.pop_back();
    answer = {Answer::Data, std::move(m_text)};
    m_text.clear();
    m_inText = false;
    return Ready;
}

// Reads a complete header line: NODATA and ERROR answers are ready, a DATA header starts its
// text (NeedMore).
AnswerReader::Status AnswerReader::Header(Answer& answer) {
    const std::string_view header(m_header);
    if (header == kNoData) {
        answer = {Answer::NoData, {}};
        return Ready;
    }
    if (header.starts_with(kError)) {
        answer = {Answer::Error, std::string(header.substr(kError.size()))};
        return Ready;
    }
    if (!header.starts_with(kData)) return Malformed;
    const std::string_view number = header.substr(kData.size());
    std::size_t size = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), size);
    if (error != std::errc() || end != number.data() + number.size() || number.empty() ||
        size > kMaxAnswerText)
        return Malformed;
    m_inText = true;
    m_textSize = size;
    return NeedMore;
}

} // namespace kit::ipc
