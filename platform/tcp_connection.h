// A blocking TCP connection over POSIX sockets: host look-up, connect, sends and reads, each of
// which waits at most a given time and none of which raises SIGPIPE.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

enum class TcpStatus {
    Done,
    NoHost,        // the name does not resolve
    NoSocket,      // no socket could be made
    ConnectFailed, // no address of the host took the connection in time
    TimedOut,      // nothing could be sent or arrived in time
    Closed,        // the other side closed the connection
    Failed,        // the connection broke
};

class TcpConnection {
  public:
    TcpConnection() = default;
    ~TcpConnection();
    TcpConnection(const TcpConnection&) = delete;
    TcpConnection& operator=(const TcpConnection&) = delete;

    // Looks the host up and connects to the first of its addresses that answers, giving each
    // address the time allowed.
    TcpStatus connect(const std::string& host, std::uint16_t port,
                      std::chrono::milliseconds timeout);
    // Sends every byte, waiting at most the time allowed for each part the system takes.
    TcpStatus send(std::string_view bytes, std::chrono::milliseconds timeout);
    // Appends what has arrived, at least one byte, waiting at most the time allowed.
    TcpStatus receive(std::string& bytes, std::chrono::milliseconds timeout);
    void close();
    bool isOpen() const { return socket_ >= 0; }

  private:
    int socket_ = -1;
};

// The port of a service of the system's list of services, or the fallback when none is listed.
std::uint16_t ServicePort(const char* service, std::uint16_t fallback);

// This machine's name, as it greets a server.
std::string LocalHostName();

} // namespace platform
