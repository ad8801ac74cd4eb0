// A blocking TCP connection over POSIX sockets, every wait bounded by a time-out.
#include "platform/tcp_connection.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// Waits until the socket is ready for the events or the deadline has passed; true when ready.
bool WaitFor(int socket, short events, Clock::time_point deadline) {
    for (;;) {
        // Worked out afresh on each round, so a wait interrupted by a signal resumes with only the
        // time left, not the full time-out.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd watched{socket, events, 0};
        // A passed deadline gives 0, which still checks the socket once without waiting; a
        // negative value would make poll wait forever.
        const int ready = poll(&watched, 1, int(std::clamp<long long>(left.count(), 0, INT_MAX)));
        if (ready > 0) {
            return true;
        }
        if (ready == 0 || errno != EINTR) {
            return false;
        }
    }
}

// A socket of the address's kind that never blocks; -1 when none could be made.
int OpenSocket(const addrinfo& address) {
    // The time-outs rest on SOCK_NONBLOCK: connect, send and recv return at once, and the waiting
    // is done in WaitFor.
    return ::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                    address.ai_protocol);
}

// Connects the socket to the address within the time; true when connected.
bool ConnectWithin(int socket, const addrinfo& address, std::chrono::milliseconds timeout) {
    if (::connect(socket, address.ai_addr, address.ai_addrlen) == 0) {
        return true;
    }
    // After either of these errors the connection attempt goes on in the background, so its end is
    // awaited below.
    if (errno != EINPROGRESS && errno != EINTR) {
        return false;
    }
    if (!WaitFor(socket, POLLOUT, Clock::now() + timeout)) {
        return false;
    }
    // A refused connection also makes the socket ready, so readiness alone proves nothing;
    // SO_ERROR holds the outcome.
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

bool IsHostNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.';
}

} // namespace

TcpConnection::~TcpConnection() {
    close();
}

TcpStatus TcpConnection::connect(const std::string& host, std::uint16_t port,
                                 std::chrono::milliseconds timeout) {
    // An earlier connection is dropped first, so after a failed connect the object is closed.
    close();
    addrinfo hints{};
    // Accepts both IPv4 and IPv6 addresses.
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (host.empty() ||
        getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
        return TcpStatus::NoHost;
    }
    TcpStatus status = TcpStatus::NoSocket;
    for (const addrinfo* address = found; address != nullptr; address = address->ai_next) {
        const int socket = OpenSocket(*address);
        if (socket < 0) {
            continue;
        }
        // Each address gets the full time: three silent ones at 5 seconds each take 15 seconds.
        if (ConnectWithin(socket, *address, timeout)) {
            socket_ = socket;
            status = TcpStatus::Done;
            break;
        }
        ::close(socket);
        // Once one address has failed to connect, this status stays even if no socket can be made
        // for a later one.
        status = TcpStatus::ConnectFailed;
    }
    freeaddrinfo(found);
    return status;
}

TcpStatus TcpConnection::send(std::string_view bytes, std::chrono::milliseconds timeout) {
    while (!bytes.empty()) {
        if (socket_ < 0) {
            return TcpStatus::Failed;
        }
        // MSG_NOSIGNAL turns a write to a closed connection into EPIPE instead of a signal that
        // would end the process.
        const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            // The system may take only part: if 3000 of 5000 bytes go, the loop continues with the
            // other 2000.
            bytes.remove_prefix(std::size_t(sent));
        } else if (sent < 0 && errno == EINTR) {
            continue;
        } else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // The time starts anew at each wait, so a long send may last longer than the time-out
            // in total. On a time-out, part of the bytes may already have gone.
            if (!WaitFor(socket_, POLLOUT, Clock::now() + timeout)) {
                return TcpStatus::TimedOut;
            }
        } else {
            return errno == EPIPE ? TcpStatus::Closed : TcpStatus::Failed;
        }
    }
    return TcpStatus::Done;
}

TcpStatus TcpConnection::receive(std::string& bytes, std::chrono::milliseconds timeout) {
    if (socket_ < 0) {
        return TcpStatus::Failed;
    }
    // Unlike in send, one deadline covers the whole call.
    const Clock::time_point deadline = Clock::now() + timeout;
    for (;;) {
        char piece[4096];
        // Reading comes before waiting, so data already there is returned even with a time-out of
        // zero. One call appends at most 4096 bytes.
        const ssize_t got = ::recv(socket_, piece, sizeof piece, 0);
        if (got > 0) {
            bytes.append(piece, std::size_t(got));
            return TcpStatus::Done;
        }
        if (got == 0) {
            return TcpStatus::Closed;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            return TcpStatus::Failed;
        }
        if (!WaitFor(socket_, POLLIN, deadline)) {
            return TcpStatus::TimedOut;
        }
    }
}

void TcpConnection::close() {
    if (socket_ >= 0) {
        ::close(socket_);
        // Resetting to -1 makes a second close, such as the destructor's, harmless.
        socket_ = -1;
    }
}

std::uint16_t ServicePort(const char* service, std::uint16_t fallback) {
    servent entry{};
    servent* found = nullptr;
    char scratch[1024];
    // A null protocol matches an entry of any protocol. The _r form writes into the local buffers,
    // not into shared static storage.
    if (getservbyname_r(service, nullptr, &entry, scratch, sizeof scratch, &found) != 0 ||
        found == nullptr) {
        return fallback;
    }
    // The entry holds the port in network byte order; on a little-endian machine port 25 would
    // read as 6400 without the conversion.
    return ntohs(std::uint16_t(found->s_port));
}

std::string LocalHostName() {
    char name[256] = {};
    // The last byte is left out and stays zero, so even a cut-off name is terminated.
    if (gethostname(name, sizeof name - 1) != 0) {
        return "localhost";
    }
    const std::string host(name);
    // An empty name, or one with another character such as the underscore in "my_pc", is replaced
    // by "localhost".
    const bool usable = !host.empty() && std::all_of(host.begin(), host.end(), IsHostNameCharacter);
    return usable ? host : "localhost";
}

} // namespace platform
