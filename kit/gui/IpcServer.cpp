// The data server over a local socket: registration under the service's instance lock, the
// refusal of other users and of connections beyond the bound, and the answer to one request.
#include "kit/gui/IpcServer.h"

#include "kit/base/CodePage.h"
#include "kit/base/IpcEndpoint.h"
#include "kit/base/IpcProtocol.h"
#include "kit/gui/private/IpcConnection.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <algorithm>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t kMaxConnections = 8;
constexpr std::size_t kMaxErrorReason = 160;

std::string Utf8Answer(const IpcTopicData& data) {
    if (data.isError()) {
        // A client reads at most 512 bytes of an answer's first line; a character of the code
        // page takes at most three bytes in UTF-8.
        std::string reason =
            kit::CodePageToUtf8(std::string_view(data.ErrorText()).substr(0, kMaxErrorReason));
        std::erase_if(reason, [](char c) { return c == '\n' || c == '\r'; });
        return kit::ipc::FormatErrorAnswer(reason);
    }
    if (!data.hasData()) return kit::ipc::FormatNoDataAnswer();
    const std::string_view bytes(data.GetData(), data.GetLength());
    return kit::ipc::FormatDataAnswer(kit::CodePageToUtf8(bytes.substr(0, bytes.find('\0'))));
}

} // namespace

class IpcServerPrivate : public QObject {
public:
    IpcServerPrivate(IpcServer& owner, const char* serviceName);
    ~IpcServerPrivate() override;

    bool isListening() const { return m_server.isListening(); }
    IpcTopic* FindTopic(const std::string& name) const;
    long long WaitingBytes() const;

    std::vector<IpcTopic*> topics;

private:
    bool Register(const std::string& name);
    void Accept();
    void Refuse(QLocalSocket* socket, std::string_view reason);
    bool MakeRoom(std::size_t admittedNow);
    std::string Answer(const std::string& line);

    IpcServer& m_owner;
    std::unique_ptr<kit::ipc::InstanceLock> m_lock;
    QLocalServer m_server;
    // The connections that hold a place, the earliest admitted first; an evicted one leaves at
    // once, while it is still being taken down.
    std::vector<IpcConnection*> m_open;
};

IpcServerPrivate::IpcServerPrivate(IpcServer& owner, const char* serviceName) : m_owner(owner) {
    if (!Register(serviceName ? serviceName : "")) m_lock.reset();
    connect(&m_server, &QLocalServer::newConnection, this, [this] { Accept(); });
}

// The connections (the children) go first, while the list they leave is still there.
IpcServerPrivate::~IpcServerPrivate() {
    const QObjectList connections = children();
    qDeleteAll(connections);
}

// Under the instance lock no other server of the name runs, so a socket file that exists was
// left by one that has ended and may be replaced.
bool IpcServerPrivate::Register(const std::string& name) {
    const std::string path = kit::ipc::SocketPath(name);
    if (path.empty() || !kit::ipc::PrepareSocketDirectory(kit::ipc::SocketDirectory())) return false;
    m_lock = std::make_unique<kit::ipc::InstanceLock>(kit::ipc::LockPath(name));
    if (!m_lock->isHeld()) return false;
    const QString socketPath = QString::fromStdString(path);
    QLocalServer::removeServer(socketPath);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    return m_server.listen(socketPath);
}

// A connection admitted in this round has not yet had the chance to send its request, so only
// those admitted before it may give way to a newcomer.
void IpcServerPrivate::Accept() {
    std::size_t admittedNow = 0;
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        if (!kit::ipc::isPeerUser(static_cast<int>(socket->socketDescriptor()), getuid())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        if (m_open.size() >= kMaxConnections && !MakeRoom(admittedNow)) {
            Refuse(socket, kit::ipc::kReasonBusy);
            continue;
        }
        auto* connection = new IpcConnection(
            socket, [this](const std::string& line) { return Answer(line); }, this);
        m_open.push_back(connection);
        ++admittedNow;
        connect(connection, &QObject::destroyed, this,
                [this, connection] { std::erase(m_open, connection); });
    }
}

// Clients of the same user that trickle their requests or idle and reconnect at once must not
// keep the server shut: the connection that has waited longest for a complete request (or idled
// or stalled longest) is closed to admit the next one.
bool IpcServerPrivate::MakeRoom(std::size_t admittedNow) {
    const auto candidates = m_open.end() - static_cast<std::ptrdiff_t>(std::min(admittedNow, m_open.size()));
    const auto oldest =
        std::min_element(m_open.begin(), candidates, [](const IpcConnection* a, const IpcConnection* b) {
            return a->PhaseSince() < b->PhaseSince();
        });
    if (oldest == candidates) return false;
    IpcConnection* victim = *oldest;
    m_open.erase(oldest);
    victim->Evict(kit::ipc::FormatErrorAnswer(kit::ipc::kReasonBusy));
    return true;
}

void IpcServerPrivate::Refuse(QLocalSocket* socket, std::string_view reason) {
    const std::string error = kit::ipc::FormatErrorAnswer(reason);
    socket->write(error.data(), static_cast<qint64>(error.size()));
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    socket->disconnectFromServer();
}

std::string IpcServerPrivate::Answer(const std::string& line) {
    kit::ipc::Request request;
    if (!kit::ipc::ParseRequest(line, request))
        return kit::ipc::FormatErrorAnswer(kit::ipc::kReasonBadRequest);
    if (!FindTopic(request.topic)) return kit::ipc::FormatErrorAnswer(kit::ipc::kReasonUnknownTopic);
    return Utf8Answer(
        m_owner.DataRequest(IpcDataRequestEvt(std::move(request.topic), std::move(request.item))));
}

long long IpcServerPrivate::WaitingBytes() const {
    long long total = 0;
    for (const QObject* child : children())
        if (const auto* connection = dynamic_cast<const IpcConnection*>(child))
            total += connection->WaitingBytes();
    return total;
}

IpcTopic* IpcServerPrivate::FindTopic(const std::string& name) const {
    const auto it =
        std::find_if(topics.begin(), topics.end(), [&](const IpcTopic* t) { return name == t->GetName(); });
    return it == topics.end() ? nullptr : *it;
}

IpcServer::IpcServer(const char* serviceName) : m_d(std::make_unique<IpcServerPrivate>(*this, serviceName)) {}

IpcServer::~IpcServer() {
    for (IpcTopic* topic : m_d->topics)
        topic->m_server = nullptr;
}

int IpcServer::isValid() const {
    return m_d->isListening();
}

int IpcServer::AddTopic(IpcTopic* topic) {
    if (!topic || topic->m_server || m_d->FindTopic(topic->GetName())) return 0;
    m_d->topics.push_back(topic);
    topic->m_server = this;
    return 1;
}

IpcTopicData IpcServer::DataRequest(const IpcDataRequestEvt&) {
    return {};
}

void IpcServer::Forget(IpcTopic* topic) {
    std::erase(m_d->topics, topic);
}

long long kit::test::WaitingAnswerBytes(const IpcServer& server) {
    return server.m_d->WaitingBytes();
}

IpcTopic::IpcTopic(const char* name) : m_name(name ? name : "") {}

IpcTopic::~IpcTopic() {
    if (m_server) m_server->Forget(this);
}
