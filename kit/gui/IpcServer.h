#pragma once
// The inter-program data server: other programs of the same user ask it for data by topic and
// item, and the program answers through DataRequest. It is served on a local socket named after
// the service in a private folder (see kit/base/IpcEndpoint.h for where, and
// kit/base/IpcProtocol.h for the framing); requests arrive with the other events of the message
// loop and are answered at once, on the program's thread.
//
// Only one server of a name runs at a time: a second one does not register (isValid 0) and
// leaves the running server's socket alone. A socket left behind by a server that has ended is
// replaced. Connections of other users are refused, and the server serves a bounded number of
// connections at a time, each within the limits of kit/base/IpcConnectionDeadline.h: a bounded
// amount of answers waiting, a deadline for each request, an idle limit.
#include "kit/gui/IpcTopic.h"

#include <memory>

class IpcServer;
class IpcServerPrivate;

namespace kit::test {

// The bytes of answers that wait to be sent to the clients of a server, over all its
// connections.
long long WaitingAnswerBytes(const IpcServer& server);

} // namespace kit::test

class IpcServer {
public:
    explicit IpcServer(const char* serviceName);
    IpcServer(const IpcServer&) = delete;
    IpcServer& operator=(const IpcServer&) = delete;
    virtual ~IpcServer();

    // 1 when the server is registered and listening.
    int isValid() const;
    // Serves a topic from now on (not owned). 0 for null, or when a topic of that name or this
    // topic was added already.
    int AddTopic(IpcTopic* topic);

protected:
    // A client asks for an item of an added topic; requests for other topics are refused by the
    // kit. The default answers with no data.
    virtual IpcTopicData DataRequest(const IpcDataRequestEvt& event);

private:
    friend class IpcServerPrivate;
    friend long long kit::test::WaitingAnswerBytes(const IpcServer& server);
    friend class IpcTopic;
    void Forget(IpcTopic* topic);

    std::unique_ptr<IpcServerPrivate> m_d;
};
