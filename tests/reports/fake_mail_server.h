// A mail server inside the tests: it listens on the loopback address, plays a script of replies
// to the commands of one client and keeps every byte the client sent.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// One turn of the server. Every turn but the first waits for the client's next command (after a
// 354 reply, the whole mail up to its end line) before it acts.
struct ServerTurn {
    enum class Kind {
        Reply,           // sends the text at once
        ReplyByteByByte, // sends the text a byte at a time
        Close,           // closes the connection
        Silence,         // says nothing until the client goes
    };
    Kind kind = Kind::Reply;
    std::string text;
};

ServerTurn Reply(std::string text);
ServerTurn ReplyByteByByte(std::string text);
ServerTurn CloseConnection();
ServerTurn Silence();

// The replies of a server that takes a mail: greeting, HELO, MAIL FROM, RCPT TO, DATA, the mail's
// end, QUIT.
std::vector<ServerTurn> AcceptingServer();

class FakeMailServer {
  public:
    explicit FakeMailServer(std::vector<ServerTurn> turns);
    ~FakeMailServer();
    FakeMailServer(const FakeMailServer&) = delete;
    FakeMailServer& operator=(const FakeMailServer&) = delete;

    std::uint16_t port() const { return port_; }

    // Waits until the client has gone (a few seconds at most) and gives every byte it sent.
    std::string transcript();
    // Whether a client connected or is waiting to.
    bool connected() const;

  private:
    void serve();
    // Takes what the client sent within a moment; false when it has gone.
    bool take(int client);
    // Reads from the client until the bytes not yet read hold the mark; false when it went.
    bool readUntil(int client, const std::string& mark);
    void readUntilGone(int client);

    std::vector<ServerTurn> turns_;
    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> connected_ = false;
    std::atomic<bool> stopping_ = false;
    std::mutex receivedLock_;
    std::string received_;
    std::size_t read_ = 0; // the bytes of received_ the turns have read
    std::thread thread_;
};
