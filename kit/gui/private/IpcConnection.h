#pragma once
// One client connection of the data server: it cuts what the client writes into request lines,
// has the server answer each one in turn, and writes the answers back. An over-long request line
// is answered with an error and ends the connection; so does a client that stays silent too long.
#include "kit/base/IpcProtocol.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <string>
#include <string_view>

class QLocalSocket;

class IpcConnection : public QObject {
public:
    // The server's answer (the bytes to write) to one request line.
    using Answerer = std::function<std::string(const std::string& line)>;

    // Takes the socket over; the connection deletes itself once the client has gone.
    IpcConnection(QLocalSocket* socket, Answerer answerer, QObject* parent);

private:
    void Read();
    // Answers the complete lines of input; false once the connection is closing.
    bool Serve(std::string_view input);
    void Close();

    QLocalSocket* m_socket;
    Answerer m_answerer;
    kit::ipc::RequestReader m_reader;
    QTimer m_silence;
    bool m_closing = false;
};
