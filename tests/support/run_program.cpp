// Running a program of the machine from a test.
#include "tests/support/run_program.h"

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs a child process to its end and returns its exit status, collecting its standard output
// through a pipe when the caller wants it. RunProgram makes the pipe, Spawn starts the child with
// its descriptors redirected, and RunProgram reads to end of file before waiting. The child gets
// this process's environment.
extern char** environ;

namespace {

// Starts the program with no input, its output into the descriptor given (or nowhere) and its
// errors nowhere; -1 when it cannot start.
pid_t Spawn(const std::vector<std::string>& arguments, int outputFd) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (outputFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, outputFd, STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? pid : -1;
}

} // namespace

int RunProgram(const std::vector<std::string>& arguments, std::string* output) {
    int pipeFds[2] = {-1, -1};
    // Close-on-exec keeps the child from holding the pipe's own descriptors; the copy made by dup2
    // stays open as its standard output.
    if (output != nullptr && pipe2(pipeFds, O_CLOEXEC) != 0) {
        return -1;
    }
    const pid_t pid = Spawn(arguments, pipeFds[1]);
    if (output != nullptr) {
        // While this write end is open, the read loop would never see end of file.
        close(pipeFds[1]);
        char buffer[4096];
        ssize_t got = 0;
        // Draining before waitpid matters: a child blocked on a full pipe would never exit.
        while ((got = read(pipeFds[0], buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR)) {
            if (got > 0) {
                output->append(buffer, std::size_t(got));
            }
        }
        close(pipeFds[0]);
    }
    if (pid < 0) {
        return -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit status and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
