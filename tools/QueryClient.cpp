/*
 * Turns a service name into the path of a local socket, connects to it, sends one request and
 * collects the bytes that come back until they form one whole answer. The peer's user is checked
 * between connecting and sending, so a foreign server never sees the request. Whatever fails
 * leaves a one-line reason in error, and the socket is closed in one place after the exchange,
 * whichever way it ended.
 */
#include "tools/QueryClient.h"

#include "kit/base/IpcEndpoint.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A connected socket to path, or -1 when nothing listens there.
int Connect(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path needs room for its closing zero, which the copy below includes. Where sun_path has
    // 108 bytes, 107 characters is the longest path that passes.
    if (path.empty() || path.size() >= sizeof address.sun_path) return -1;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    // On success the caller owns the descriptor and must close it.
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
    close(fd);
    return -1;
}

bool SendAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a connection closed by the server into an error return, where SIGPIPE
        // would end the program.
        const ssize_t sent = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        // A send may take only part of the bytes; the rest goes out on the next turn.
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

QueryClient::Result Fail(std::string& error, const char* text) {
    error = text;
    return QueryClient::Refused;
}

// Sends the request and reads the one answer.
QueryClient::Result Exchange(int fd, const std::string& request, kit::ipc::Answer& answer,
                             std::string& error) {
    // A server that has refused the request may close before the whole request is sent; its
    // answer is read all the same.
    SendAll(fd, request);
    // The reader lives outside the loop because an answer may arrive in several chunks.
    kit::ipc::AnswerReader reader;
    char chunk[4096];
    for (;;) {
        pollfd wait{fd, POLLIN, 0};
        // The time limit starts anew on every turn, so it bounds each silence and not the whole
        // exchange.
        const int ready = poll(&wait, 1, QueryClient::TimeoutMs);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return Fail(error, "the program did not answer");
        const ssize_t count = recv(fd, chunk, sizeof chunk, 0);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return Fail(error, "the connection ended before the answer");
        std::string_view input(chunk, static_cast<std::size_t>(count));
        const kit::ipc::AnswerReader::Status status = reader.Take(input, answer);
        if (status == kit::ipc::AnswerReader::Malformed) return Fail(error, "the answer is malformed");
        if (status == kit::ipc::AnswerReader::Ready) break;
    }
    // A well-framed answer can still be a refusal, and its text then becomes the error.
    if (answer.kind != kit::ipc::Answer::Error) return QueryClient::Answered;
    error = answer.text;
    return QueryClient::Refused;
}

} // namespace

QueryClient::Result QueryClient::Ask(std::string_view topic, std::string_view item, kit::ipc::Answer& answer,
                                     std::string& error) const {
    const std::string path = kit::ipc::SocketPath(m_serviceName);
    if (path.empty()) {
        error = kit::ipc::isValidServiceName(m_serviceName)
                    ? "service name too long: the socket's path would not fit a socket address"
                    : "invalid service name: 1 to 64 letters, digits, '_', '-' or '.', not starting with '.'";
        return InvalidService;
    }
    const int fd = Connect(path);
    if (fd < 0) {
        error = "no program is running";
        return NotRunning;
    }
    // Only a server of this user gets the request: another user's socket in its place is no
    // Lumera of ours.
    const Result result = kit::ipc::isPeerUser(fd, getuid())
                              ? Exchange(fd, kit::ipc::FormatRequest(topic, item), answer, error)
                              : Fail(error, "the server runs as another user");
    close(fd);
    return result;
}
