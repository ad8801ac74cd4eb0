// Opening the game's files safely: new files never follow a link, loads read only regular files
// of a size their format allows.
#include "data/file_opening.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Takes back the no-wait flag the file was opened with, now that it is known to be regular.
bool ClearNonBlocking(int descriptor) {
    // F_SETFL replaces the status flags as a set, so the current ones are read first; otherwise
    // append mode would be lost.
    const int flags = fcntl(descriptor, F_GETFL);
    return flags != -1 && fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != -1;
}

bool IsRegular(int descriptor, struct stat* status) {
    // Asks about the open descriptor, not the path, so the answer holds for the file in use even
    // if the name changes meanwhile.
    return fstat(descriptor, status) == 0 && S_ISREG(status->st_mode);
}

} // namespace

std::FILE* CreateFileNoFollow(const std::filesystem::path& path, ExistingFile existing) {
    // O_NONBLOCK keeps open from waiting on a pipe with no reader. O_TRUNC is left out because
    // emptying has to wait until the file is known to be regular.
    int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    if (existing == ExistingFile::Taken) {
        flags |= O_EXCL;
    } else if (existing == ExistingFile::Appended) {
        flags |= O_APPEND;
    }
    const int descriptor = open(path.c_str(), flags, 0666);
    if (descriptor < 0) {
        return nullptr;
    }
    struct stat status;
    // The tests run left to right, so truncation comes last; a file just created has size 0 and
    // skips it.
    if (!IsRegular(descriptor, &status) || !ClearNonBlocking(descriptor) ||
        (existing != ExistingFile::Appended && status.st_size != 0 &&
         ftruncate(descriptor, 0) != 0)) {
        close(descriptor);
        return nullptr;
    }
    std::FILE* file = fdopen(descriptor, existing == ExistingFile::Appended ? "ab" : "wb");
    if (file == nullptr) {
        // fdopen takes over the descriptor only on success, so after a failure it is closed here.
        close(descriptor);
    }
    return file;
}

std::FILE* OpenFileForLoading(const std::filesystem::path& path, std::size_t maxBytes,
                              std::size_t* size, LoadOpening* result, LinkAtName link) {
    const int flags =
        O_RDONLY | O_NONBLOCK | O_CLOEXEC | (link == LinkAtName::Refused ? O_NOFOLLOW : 0);
    const int descriptor = open(path.c_str(), flags);
    if (descriptor < 0) {
        *result = errno == ENOENT || errno == ENOTDIR ? LoadOpening::Missing : LoadOpening::Refused;
        return nullptr;
    }
    struct stat status;
    std::FILE* file = nullptr;
    if (IsRegular(descriptor, &status) && std::uintmax_t(status.st_size) <= maxBytes &&
        ClearNonBlocking(descriptor)) {
        file = fdopen(descriptor, "rb");
    }
    // Null means that a test failed or that fdopen did; the descriptor is still open in both
    // cases.
    if (file == nullptr) {
        close(descriptor);
        *result = LoadOpening::Refused;
        return nullptr;
    }
    *size = std::size_t(status.st_size);
    *result = LoadOpening::Opened;
    return file;
}

LoadOpening ReadFileForLoading(const std::filesystem::path& path, std::size_t maxBytes,
                               std::string& bytes) {
    std::size_t size = 0;
    LoadOpening result = LoadOpening::Refused;
    std::FILE* file = OpenFileForLoading(path, maxBytes, &size, &result);
    if (file == nullptr) {
        return result;
    }
    // One byte more than the size shows a file that grew since it was measured.
    std::string read(size + 1, '\0');
    const std::size_t got = std::fread(read.data(), 1, read.size(), file);
    // With a size of 100 the buffer holds 101 bytes: reading 101 means the file grew and is
    // refused, while 100 or fewer is accepted.
    const bool failed = std::ferror(file) != 0 || got > size;
    std::fclose(file);
    if (failed) {
        return LoadOpening::Refused;
    }
    // Cuts off the spare byte, and more if the file shrank after it was measured.
    read.resize(got);
    // The caller's string is set only here, so a failure leaves it unchanged.
    bytes = std::move(read);
    return LoadOpening::Opened;
}
