// The lock that lets one copy of the program run at a time: a file held with flock.
#include "platform/single_instance.h"

#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

namespace {
// Holds the descriptor of the locked file, or -1 while no lock is held. The lock belongs to the
// open file, so the descriptor stays open until release, and the system drops the lock if the
// process ends first.
int lockFile = -1;
}

std::filesystem::path SingleInstanceLockPath(std::string_view name) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && runtime[0] != '\0') {
        return std::filesystem::path(runtime) / (std::string(name) + ".lock");
    }
    std::error_code error;
    std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (error) {
        folder = "/tmp";
    }
    return folder / (std::string(name) + "-" + std::to_string(getuid()) + ".lock");
}

bool AcquireSingleInstanceLock(std::string_view name) {
    if (lockFile >= 0) {
        return false;
    }
    // O_CLOEXEC keeps a program started from this one from inheriting the descriptor and holding
    // the lock on.
    const int file = open(SingleInstanceLockPath(name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0) {
        return false;
    }
    // LOCK_NB makes a lock held elsewhere fail at once instead of waiting for it.
    if (flock(file, LOCK_EX | LOCK_NB) != 0) {
        close(file);
        return false;
    }
    lockFile = file;
    return true;
}

void ReleaseSingleInstanceLock() {
    if (lockFile >= 0) {
        flock(lockFile, LOCK_UN);
        close(lockFile);
        lockFile = -1;
    }
}

} // namespace platform
