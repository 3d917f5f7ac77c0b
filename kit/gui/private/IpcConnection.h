#pragma once
// One client connection of the data server: it cuts what the client writes into request lines,
// has the server answer each one in turn, and writes the answers back, within the limits of
// kit/base/IpcConnectionDeadline.h, so that no client can grow the program's memory or hold a
// connection for ever:
// - it keeps at most one chunk of request bytes that it has read and not yet served (and Qt's
//   read buffer of the socket is bounded as well, so a client that is not served waits in the
//   system's socket buffer);
// - while the answers waiting to be sent reach the cap, it reads no further request, and goes on
//   once the client has taken enough of them;
// - the connection is cut when the phase it is in (idle, inside a request, stalled, closing)
//   lasts past its limit.
// An over-long request line is answered with an error and ends the connection. A full server
// makes room for a new client by evicting the connection whose phase began first: it is told
// that the server is busy and cut at once.
#include "kit/base/IpcConnectionDeadline.h"
#include "kit/base/IpcProtocol.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <string>

class QLocalSocket;

class IpcConnection : public QObject {
public:
    // The server's answer (the bytes to write) to one request line.
    using Answerer = std::function<std::string(const std::string& line)>;

    // Takes the socket over; the connection deletes itself once the client has gone.
    IpcConnection(QLocalSocket* socket, Answerer answerer, QObject* parent);

    // The bytes of answers that wait to be sent.
    long long WaitingBytes() const;
    // When the connection began to wait for a complete request, to idle or to stall.
    std::uint64_t PhaseSince() const { return m_deadline.Since(); }
    // Ends the connection at once with a last answer that the system takes without waiting.
    void Evict(const std::string& answer);

private:
    void Read();
    bool ReadChunk();
    // Serves the request lines of the bytes read so far; false when no more may be read now
    // (stalled or closing).
    bool ServeInput();
    void Write(const std::string& bytes);
    void AnswersLeft();
    void ArmTimer();
    void CheckDeadline();
    void Close();
    void Cut();

    QLocalSocket* m_socket;
    Answerer m_answerer;
    kit::ipc::RequestReader m_reader;
    kit::ipc::ConnectionLimits m_limits;
    kit::ipc::ConnectionDeadline m_deadline;
    std::string m_input; // the chunk read last; bytes before m_inputAt are served
    std::size_t m_inputAt = 0;
    QTimer m_timer;
};
