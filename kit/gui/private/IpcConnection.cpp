#include "kit/gui/private/IpcConnection.h"

#include <QLocalSocket>

namespace {

// A client that sends nothing for this long loses its connection, so that silent clients
// cannot hold the server's few connections for ever.
constexpr int kSilenceLimitMs = 30000;
constexpr qint64 kChunk = 4096;

} // namespace

IpcConnection::IpcConnection(QLocalSocket* socket, Answerer answerer, QObject* parent)
    : QObject(parent), m_socket(socket), m_answerer(std::move(answerer)) {
    m_socket->setParent(this);
    m_silence.setSingleShot(true);
    m_silence.setInterval(kSilenceLimitMs);
    connect(&m_silence, &QTimer::timeout, this, [this] { m_socket->abort(); });
    connect(m_socket, &QLocalSocket::readyRead, this, [this] { Read(); });
    connect(m_socket, &QLocalSocket::disconnected, this, [this] { deleteLater(); });
    m_silence.start();
    Read(); // bytes may have arrived before the connection was set up
    if (m_socket->state() == QLocalSocket::UnconnectedState) deleteLater();
}

void IpcConnection::Read() {
    char chunk[kChunk];
    while (!m_closing) {
        const qint64 count = m_socket->read(chunk, kChunk);
        if (count <= 0) return;
        m_silence.start();
        if (!Serve(std::string_view(chunk, static_cast<std::size_t>(count)))) return;
    }
}

bool IpcConnection::Serve(std::string_view input) {
    std::string line;
    for (;;) {
        switch (m_reader.Take(input, line)) {
        case kit::ipc::RequestReader::NeedMore:
            return true;
        case kit::ipc::RequestReader::LineReady: {
            const std::string answer = m_answerer(line);
            m_socket->write(answer.data(), static_cast<qint64>(answer.size()));
            break;
        }
        case kit::ipc::RequestReader::TooLong:
            const std::string error = kit::ipc::FormatErrorAnswer(kit::ipc::ReasonTooLong);
            m_socket->write(error.data(), static_cast<qint64>(error.size()));
            Close();
            return false;
        }
    }
}

// Ends the connection once the answers written so far have left.
void IpcConnection::Close() {
    m_closing = true;
    m_silence.stop();
    m_socket->disconnectFromServer();
}
