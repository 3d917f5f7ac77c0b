#pragma once
// The client side of the local query server: connects to the socket of a running program's
// service, sends one request and reads its answer (framing in kit/base/IpcProtocol.h).
#include "kit/base/IpcProtocol.h"

#include <string>
#include <string_view>

class QueryClient {
public:
    // What asking gave; the numbers are the exit statuses of the command-line client.
    enum Result { Answered = 0, Refused = 1, NotRunning = 2, InvalidService = 64 };

    explicit QueryClient(std::string serviceName) : m_serviceName(std::move(serviceName)) {}

    // Answered: answer holds the data or no data. Refused: the server answered with an error,
    // broke the framing, did not answer in time or runs as another user; error tells which.
    // NotRunning: no server of the service listens. InvalidService: the service name cannot name
    // a socket (wrong usage); error gives the reason in one line.
    Result Ask(std::string_view topic, std::string_view item, kit::ipc::Answer& answer,
               std::string& error) const;

    // How long the client waits for the server to answer.
    static constexpr int TimeoutMs = 15000;

private:
    std::string m_serviceName;
};
