// A real SMTP server on the loopback address for the tests, started and stopped by its process.
#include "tests/reports/local_mail_server.h"

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "platform/tcp_connection.h"
#include "tests/support/temp_folder.h"

// Runs aiosmtpd as a child process and reads back what it leaves on disk. The constructor picks a
// port, spawns the server with its output sent to a log file, and polls until a connection
// succeeds, the child ends or the time is up. process_ records whether there is a child to stop:
// it is -1 before a spawn, after a failed one and once the child has been reaped.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Debian's own interpreter, the one its aiosmtpd package belongs to.
constexpr const char* kPython = "/usr/bin/python3";
// A fresh machine starts the interpreter and the server well within this.
constexpr auto kStartTime = std::chrono::seconds(20);

// A port nobody listens on now, as the system hands one out.
std::uint16_t FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    std::uint16_t port = 0;
    // Port 0 in the zeroed address lets the system choose; getsockname then reads the choice back.
    // If a step fails the port stays 0, which the constructor takes as failure.
    if (probe >= 0 && bind(probe, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
        port = ntohs(address.sin_port);
    }
    if (probe >= 0) {
        close(probe);
    }
    return port;
}

bool HasEnded(pid_t process) {
    int status = 0;
    // With WNOHANG the call returns 0 while the child runs. Once it returns the id the child is
    // reaped and the id may be reused, so callers set process_ to -1 afterwards.
    return waitpid(process, &status, WNOHANG) == process;
}

} // namespace

LocalMailServer::LocalMailServer(const std::filesystem::path& folder) : folder_(folder) {
    port_ = FreePort();
    if (port_ == 0) {
        return;
    }
    // These strings must outlive the spawn, since the argument list holds pointers into them.
    const std::string mailbox = (folder_ / "mailbox").string();
    const std::string listen = "127.0.0.1:" + std::to_string(port_);
    const std::string logFile = (folder_ / "server.log").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The actions run in the order added: standard output is the log file by now, so errors join
    // it there.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const char* arguments[] = {
        kPython,         "-m", "aiosmtpd",     "-n",   "-c", "aiosmtpd.handlers.Mailbox",
        mailbox.c_str(), "-l", listen.c_str(), nullptr};
    const int spawned = posix_spawn(&process_, kPython, &actions, nullptr,
                                    const_cast<char* const*>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        // After a failed spawn the id is unspecified, and stop() must not signal it.
        process_ = -1;
        return;
    }
    const Clock::time_point deadline = Clock::now() + kStartTime;
    while (Clock::now() < deadline) {
        // A server that ends early stops the waiting at once. Running out of time leaves process_
        // set, so the destructor still ends the child.
        if (HasEnded(process_)) {
            process_ = -1;
            return;
        }
        platform::TcpConnection probe;
        if (probe.connect("127.0.0.1", port_, std::chrono::milliseconds(500)) ==
            platform::TcpStatus::Done) {
            started_ = true;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

LocalMailServer::~LocalMailServer() {
    stop();
}

void LocalMailServer::stop() {
    if (process_ < 0) {
        return;
    }
    kill(process_, SIGTERM);
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(5);
    while (!HasEnded(process_)) {
        if (Clock::now() >= deadline) {
            // SIGKILL cannot be caught, so the wait without WNOHANG comes to an end and reaps the
            // child.
            kill(process_, SIGKILL);
            waitpid(process_, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    process_ = -1;
}

std::string LocalMailServer::log() const {
    return ReadFileBytes(folder_ / "server.log");
}

std::vector<std::string> LocalMailServer::messages() const {
    const std::filesystem::path arrived = folder_ / "mailbox" / "new";
    std::vector<std::filesystem::path> files;
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(5);
    do {
        std::error_code error;
        // Given an error code, the iterator is simply empty while the folder does not exist yet,
        // instead of throwing.
        for (const auto& entry : std::filesystem::directory_iterator(arrived, error)) {
            files.push_back(entry.path());
        }
        if (!files.empty()) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (Clock::now() < deadline);
    // A directory is listed in no set order; Maildir names begin with the delivery time.
    std::sort(files.begin(), files.end());
    std::vector<std::string> texts;
    for (const std::filesystem::path& file : files) {
        texts.push_back(ReadFileBytes(file));
    }
    return texts;
}
