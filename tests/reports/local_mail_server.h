// A real SMTP server on the loopback address for the tests: Debian's aiosmtpd, started on a free
// port with a mailbox folder of its own and stopped at the end.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

class LocalMailServer {
  public:
    // Starts the server keeping its mail under the folder and waits until it takes connections;
    // started() says whether it did.
    explicit LocalMailServer(const std::filesystem::path& folder);
    ~LocalMailServer();
    LocalMailServer(const LocalMailServer&) = delete;
    LocalMailServer& operator=(const LocalMailServer&) = delete;

    bool started() const { return started_; }
    std::uint16_t port() const { return port_; }
    // What the server printed, for a test that fails.
    std::string log() const;
    // Every message the server has kept, headers and body, oldest first; waits a few seconds
    // for the first.
    std::vector<std::string> messages() const;

  private:
    void stop();

    std::filesystem::path folder_;
    pid_t process_ = -1;
    std::uint16_t port_ = 0;
    bool started_ = false;
};
