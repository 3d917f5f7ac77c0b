#pragma once
// The framing of the local query server, shared by the server (the kit's IpcServer) and its
// command-line client in tools/.
//
// A client connects to the server's socket and writes requests, one per line: the topic, one
// TAB, the item, and a line feed (a carriage return just before it is dropped). A request line
// holds at most 255 bytes before its line feed, and no control byte other than the TAB. Texts
// on the wire are UTF-8, well formed: a request with an overlong form, a surrogate or a sequence
// cut short is refused (ERROR bad request). The server converts texts to and from the internal
// code page.
//
// The server answers every request, in the order of the requests, with one of:
//
//     DATA <n>\n<n bytes of text>\n    the program's answer (n is 0 for an empty text)
//     NODATA\n                         the program has no data for the item
//     ERROR <reason>\n                 the request was refused; reason is a short English text
//
// After an answer the client may send its next request on the same connection. A request line
// longer than the limit is answered with ERROR and the server closes the connection, as it does
// for a connection beyond the server's bound (ERROR busy, before any request is read). The
// server's limits on a connection (a request's deadline, the idle limit, the cap on answers
// waiting to be read) are in IpcConnectionDeadline.h.
#include <cstddef>
#include <string>
#include <string_view>

namespace kit::ipc {

inline constexpr std::size_t kMaxRequestLine = 255;
// The largest text a DATA answer may announce; a longer announcement is malformed.
inline constexpr std::size_t kMaxAnswerText = 1 << 20;

// The reasons of the server's ERROR answers.
inline constexpr std::string_view kReasonTooLong = "request too long";
inline constexpr std::string_view kReasonBadRequest = "bad request";
inline constexpr std::string_view kReasonUnknownTopic = "unknown topic";
inline constexpr std::string_view kReasonBusy = "busy";

// Cuts the bytes of a connection into request lines, keeping at most one line's worth of bytes.
class RequestReader {
public:
    enum Status { NeedMore, LineReady, TooLong };

    // Takes bytes from the front of input. LineReady: line holds the next request (without its
    // line feed and carriage return) and input starts after it. NeedMore: all of input was taken
    // into the unfinished line. TooLong: the line passed the limit; the reader takes nothing
    // from now on and the connection is to be closed.
    Status Take(std::string_view& input, std::string& line);

    // 1 while the reader holds the start of a request whose line feed has not come.
    int isInLine() const { return m_line.empty() ? 0 : 1; }

private:
    std::string m_line;
    bool m_failed = false;
};

// A request split into its parts, in the internal code page.
struct Request {
    std::string topic;
    std::string item;
};

// Splits a request line at its first TAB; 0 when there is none, the topic is empty, the line
// holds another control byte, or it is not well-formed UTF-8.
int ParseRequest(std::string_view line, Request& request);

// The bytes of a request and of the three answers; texts are given in UTF-8.
std::string FormatRequest(std::string_view topic, std::string_view item);
std::string FormatDataAnswer(std::string_view text);
std::string FormatNoDataAnswer();
std::string FormatErrorAnswer(std::string_view reason);

struct Answer {
    enum Kind { Data, NoData, Error };
    Kind kind = NoData;
    std::string text; // the data (UTF-8), or the reason of an error
};

// Reads one answer from the bytes a client receives.
class AnswerReader {
public:
    enum Status { NeedMore, Ready, Malformed };

    // Takes bytes from the front of input. Ready: answer is complete and input starts after it.
    // NeedMore: all of input was taken. Malformed: the bytes are no answer of this framing.
    Status Take(std::string_view& input, Answer& answer);

private:
    Status Header(Answer& answer);

    std::string m_header;
    bool m_inText = false;
    std::size_t m_textSize = 0;
    std::string m_text;
};

} // namespace kit::ipc
