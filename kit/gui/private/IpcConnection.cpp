#include "kit/gui/private/IpcConnection.h"

#include "kit/base/Clock.h"

#include <QLocalSocket>
#include <algorithm>
#include <climits>

namespace {

constexpr qint64 kChunk = 4096;

using Phase = kit::ipc::ConnectionDeadline::Phase;

} // namespace

IpcConnection::IpcConnection(QLocalSocket* socket, Answerer answerer, QObject* parent)
    : QObject(parent), m_socket(socket), m_answerer(std::move(answerer)),
      m_limits(kit::ipc::CurrentConnectionLimits()), m_deadline(m_limits, kit::MonotonicMilliseconds()) {
    m_socket->setParent(this);
    m_socket->setReadBufferSize(kChunk);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] { CheckDeadline(); });
    connect(m_socket, &QLocalSocket::readyRead, this, [this] { Read(); });
    connect(m_socket, &QLocalSocket::bytesWritten, this, [this] { AnswersLeft(); });
    connect(m_socket, &QLocalSocket::disconnected, this, [this] { deleteLater(); });
    Read(); // bytes may have arrived before the connection was set up
    if (m_socket->state() == QLocalSocket::UnconnectedState) deleteLater();
}

long long IpcConnection::WaitingBytes() const {
    return m_socket->bytesToWrite();
}

// The deadline is looked at whenever bytes come as well as by the timer, so that a client that
// keeps sending is cut as soon as its time is up.
void IpcConnection::Read() {
    if (m_deadline.phase() == Phase::Closing) return;
    if (m_deadline.isExpired(kit::MonotonicMilliseconds())) {
        Cut();
        return;
    }
    while (ServeInput() && ReadChunk()) {
    }
    ArmTimer();
}

bool IpcConnection::ReadChunk() {
    m_input.resize(kChunk);
    const qint64 count = m_socket->read(m_input.data(), kChunk);
    m_input.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
    m_inputAt = 0;
    return count > 0;
}

// One line at a time, so that the cap is looked at before each request is answered.
bool IpcConnection::ServeInput() {
    std::string line;
    while (m_deadline.phase() != Phase::Closing) {
        if (WaitingBytes() >= static_cast<long long>(m_limits.waitingBytes)) {
            m_deadline.Enter(Phase::Stalled, kit::MonotonicMilliseconds());
            return false;
        }
        if (m_inputAt == m_input.size()) return true;
        std::string_view input = std::string_view(m_input).substr(m_inputAt);
        const std::size_t before = input.size();
        const kit::ipc::RequestReader::Status status = m_reader.Take(input, line);
        m_inputAt += before - input.size();
        switch (status) {
        case kit::ipc::RequestReader::NeedMore:
            if (m_reader.isInLine()) m_deadline.Enter(Phase::InRequest, kit::MonotonicMilliseconds());
            return true;
        case kit::ipc::RequestReader::LineReady:
            Write(m_answerer(line));
            m_deadline.Enter(Phase::Idle, kit::MonotonicMilliseconds());
            break;
        case kit::ipc::RequestReader::TooLong:
            Write(kit::ipc::FormatErrorAnswer(kit::ipc::kReasonTooLong));
            Close();
            return false;
        }
    }
    return false;
}

void IpcConnection::Write(const std::string& bytes) {
    m_socket->write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// A stalled connection goes on once the client has taken enough of its answers.
void IpcConnection::AnswersLeft() {
    if (m_deadline.phase() != Phase::Stalled) return;
    if (WaitingBytes() >= static_cast<long long>(m_limits.waitingBytes)) return;
    m_deadline.Enter(Phase::Idle, kit::MonotonicMilliseconds());
    Read();
}

void IpcConnection::ArmTimer() {
    const std::uint64_t remaining = m_deadline.Remaining(kit::MonotonicMilliseconds());
    m_timer.start(static_cast<int>(std::min<std::uint64_t>(remaining, INT_MAX)));
}

// The timer is armed for the time left when the phase began; it looks again at the clock, as the
// phase may have changed since.
void IpcConnection::CheckDeadline() {
    if (m_deadline.isExpired(kit::MonotonicMilliseconds()))
        Cut();
    else
        ArmTimer();
}

// Ends the connection once the answers written so far have left; a client that does not take
// them loses the connection at the idle limit.
void IpcConnection::Close() {
    m_deadline.Enter(Phase::Closing, kit::MonotonicMilliseconds());
    ArmTimer();
    m_socket->disconnectFromServer();
}

void IpcConnection::Evict(const std::string& answer) {
    Write(answer);
    m_socket->flush();
    Cut();
}

void IpcConnection::Cut() {
    m_timer.stop();
    m_socket->abort();
    if (m_socket->state() == QLocalSocket::UnconnectedState) deleteLater();
}
