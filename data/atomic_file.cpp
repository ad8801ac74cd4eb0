// Writing a file in full beside the old one and renaming it over, so a failed save loses nothing.
#include "data/atomic_file.h"

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The permissions the new file gets: those of the file it replaces, else the usual ones.
mode_t PermissionsFor(const std::filesystem::path& target) {
    struct stat existing;
    if (stat(target.c_str(), &existing) == 0) {
        return existing.st_mode & 07777;
    }
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

} // namespace

AtomicFile::AtomicFile(std::filesystem::path target) : target_(std::move(target)) {}

AtomicFile::~AtomicFile() {
    discard();
}

bool AtomicFile::create() {
    std::string pattern = target_.string() + ".new-XXXXXX";
    const int descriptor = mkstemp(pattern.data());
    if (descriptor < 0) {
        return false;
    }
    fchmod(descriptor, PermissionsFor(target_));
    file_ = fdopen(descriptor, "wb");
    if (file_ == nullptr) {
        close(descriptor);
        std::remove(pattern.c_str());
        return false;
    }
    temporary_ = pattern;
    return true;
}

bool AtomicFile::write(const void* bytes, std::size_t size) {
    if (file_ == nullptr || failed_) {
        return false;
    }
    if (size != 0 && std::fwrite(bytes, 1, size, file_) != size) {
        failed_ = true;
    }
    return !failed_;
}

bool AtomicFile::commit() {
    if (file_ == nullptr || failed_) {
        discard();
        return false;
    }
    const bool flushed = std::fflush(file_) == 0 && fsync(fileno(file_)) == 0;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    std::error_code error;
    if (flushed && closed) {
        std::filesystem::rename(temporary_, target_, error);
        if (!error) {
            temporary_.clear();
            return true;
        }
    }
    discard();
    return false;
}

void AtomicFile::discard() {
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!temporary_.empty()) {
        std::error_code ignored;
        std::filesystem::remove(temporary_, ignored);
        temporary_.clear();
    }
}
