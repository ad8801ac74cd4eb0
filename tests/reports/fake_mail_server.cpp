// A mail server inside the tests, playing a script of replies to one client.
#include "tests/reports/fake_mail_server.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// No test talks to the server for longer.
constexpr auto kLongestSession = std::chrono::seconds(10);

// Plays a scripted mail session over a loopback socket on a thread of its own. The constructor is
// listening before the thread starts, so a client can connect at once and wait to be accepted. The
// thread takes one client, then alternates between reading up to a line end and acting out the
// next turn. What arrives gathers in received_ under a lock, and transcript() joins the thread
// before handing it over. Waiting is done in short polls, so that stopping_ or the time limit can
// end it.
void SendBytes(int client, const std::string& bytes) {
    std::size_t sent = 0;
    // send may take only part of the bytes, so the rest is offered again from where it stopped.
    while (sent < bytes.size()) {
        // Without MSG_NOSIGNAL, writing to a client that has gone could end the whole test process
        // with SIGPIPE.
        const ssize_t n = send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return;
        }
        sent += std::size_t(n);
    }
}

bool Readable(int socket) {
    pollfd watched{socket, POLLIN, 0};
    // Waits up to 50 ms. A hang-up also counts as readable, which lets the following recv report
    // it.
    return poll(&watched, 1, 50) > 0;
}

} // namespace

ServerTurn Reply(std::string text) {
    return {ServerTurn::Kind::Reply, std::move(text)};
}

ServerTurn ReplyByteByByte(std::string text) {
    return {ServerTurn::Kind::ReplyByteByByte, std::move(text)};
}

ServerTurn CloseConnection() {
    return {ServerTurn::Kind::Close, {}};
}

ServerTurn Silence() {
    return {ServerTurn::Kind::Silence, {}};
}

std::vector<ServerTurn> AcceptingServer() {
    // The fifth reply begins with 354, so the sixth waits for the end of the mail instead of a
    // single line.
    return {Reply("220 fake.example.org ESMTP ready\r\n"),
            Reply("250 fake.example.org\r\n"),
            Reply("250 2.1.0 Sender OK\r\n"),
            Reply("250 2.1.5 Recipient OK\r\n"),
            Reply("354 End data with <CR><LF>.<CR><LF>\r\n"),
            Reply("250 2.0.0 Queued as 42\r\n"),
            Reply("221 2.0.0 Bye\r\n")};
}

FakeMailServer::FakeMailServer(std::vector<ServerTurn> turns) : turns_(std::move(turns)) {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port stays zero, so bind picks a free one and getsockname then tells which.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(listener_, 1) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        throw std::runtime_error("the fake mail server cannot listen");
    }
    port_ = ntohs(address.sin_port);
    // Started last, because serve uses the listener and the turns at once.
    thread_ = std::thread([this] { serve(); });
}

FakeMailServer::~FakeMailServer() {
    // The flag ends the thread's polling loops; the listener is closed only after the join, while
    // nothing uses it any more.
    stopping_ = true;
    if (thread_.joinable()) {
        thread_.join();
    }
    close(listener_);
}

bool FakeMailServer::connected() const {
    pollfd watched{listener_, POLLIN, 0};
    // The poll returns at once and finds a client that is queued but not yet accepted.
    return connected_ || poll(&watched, 1, 0) > 0;
}

std::string FakeMailServer::transcript() {
    // A thread can be joined only once, so a second call goes straight to the bytes.
    if (thread_.joinable()) {
        thread_.join();
    }
    const std::lock_guard<std::mutex> lock(receivedLock_);
    return received_;
}

void FakeMailServer::serve() {
    const Clock::time_point deadline = Clock::now() + kLongestSession;
    while (!stopping_ && Clock::now() < deadline && !Readable(listener_)) {
    }
    if (stopping_ || Clock::now() >= deadline) {
        return;
    }
    const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) {
        return;
    }
    connected_ = true;
    const int noDelay = 1;
    // Keeps the system from holding back small pieces and merging them, which would defeat the
    // byte-by-byte replies.
    setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
    bool gone = false;
    for (std::size_t i = 0; i < turns_.size() && !gone; ++i) {
        if (i > 0) {
            // rfind from position 0 tests only whether the previous reply starts with 354.
            const bool mail = turns_[i - 1].text.rfind("354", 0) == 0;
            if (!readUntil(client, mail ? "\r\n.\r\n" : "\r\n")) {
                gone = true;
                break;
            }
        }
        const ServerTurn& turn = turns_[i];
        switch (turn.kind) {
        case ServerTurn::Kind::Reply:
            SendBytes(client, turn.text);
            break;
        case ServerTurn::Kind::ReplyByteByByte:
            for (const char byte : turn.text) {
                SendBytes(client, std::string(1, byte));
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            break;
        case ServerTurn::Kind::Close:
            shutdown(client, SHUT_RDWR);
            gone = true;
            break;
        case ServerTurn::Kind::Silence:
            // Reading goes on during the silence, so the transcript still holds what the client
            // sends.
            readUntilGone(client);
            gone = true;
            break;
        }
    }
    if (!gone) {
        readUntilGone(client);
    }
    close(client);
}

bool FakeMailServer::take(int client) {
    if (!Readable(client)) {
        // Nothing arrived yet, but the client is still there; callers simply try again.
        return true;
    }
    char piece[4096];
    const ssize_t got = recv(client, piece, sizeof piece, 0);
    if (got <= 0) {
        return false;
    }
    const std::lock_guard<std::mutex> lock(receivedLock_);
    received_.append(piece, std::size_t(got));
    return true;
}

bool FakeMailServer::readUntil(int client, const std::string& mark) {
    const Clock::time_point deadline = Clock::now() + kLongestSession;
    for (;;) {
        {
            // The lock must end with this block, because take locks the same mutex.
            const std::lock_guard<std::mutex> lock(receivedLock_);
            // Searching from read_ lets commands that arrive together serve separate turns: in
            // "A\r\nB\r\n" the first search moves read_ to 3, the second to 6.
            const std::size_t found = received_.find(mark, read_);
            if (found != std::string::npos) {
                read_ = found + mark.size();
                return true;
            }
        }
        if (stopping_ || Clock::now() >= deadline || !take(client)) {
            return false;
        }
    }
}

void FakeMailServer::readUntilGone(int client) {
    const Clock::time_point deadline = Clock::now() + kLongestSession;
    while (!stopping_ && Clock::now() < deadline && take(client)) {
    }
}
