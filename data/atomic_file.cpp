// Writing a file in full beside the old one and renaming it over, so a failed save loses nothing.
#include "data/atomic_file.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The new file's name is the target's with this and six characters of mkstemp's after it.
constexpr std::string_view kTemporaryMark = ".new-";
constexpr std::size_t kTemporaryRandomLength = 6;
// As many links as the system itself follows before it gives up.
constexpr int kMostLinksFollowed = 40;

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

// The file a save over the path writes: the path itself, or the file its chain of links ends at,
// so the links stay links. Empty when the chain does not end.
std::filesystem::path FileToReplace(std::filesystem::path path) {
    for (int followed = 0; followed <= kMostLinksFollowed; ++followed) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) {
            return path;
        }
        const std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (error) {
            return {};
        }
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return {};
}

bool IsTemporaryNameOf(std::string_view name, std::string_view target) {
    if (name.size() != target.size() + kTemporaryMark.size() + kTemporaryRandomLength ||
        name.substr(0, target.size()) != target ||
        name.substr(target.size(), kTemporaryMark.size()) != kTemporaryMark) {
        return false;
    }
    for (char c : name.substr(target.size() + kTemporaryMark.size())) {
        const bool alphanumeric =
            (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!alphanumeric) {
            return false;
        }
    }
    return true;
}

// Removes the new files that earlier saves of the target left when they were killed midway.
void RemoveLeftTemporaries(const std::filesystem::path& target) {
    const std::string name = target.filename().string();
    std::error_code error;
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code ignored;
        if (IsTemporaryNameOf(entry->path().filename().string(), name) &&
            entry->symlink_status(ignored).type() == std::filesystem::file_type::regular) {
            std::filesystem::remove(entry->path(), ignored);
        }
    }
}

} // namespace

AtomicFile::AtomicFile(std::filesystem::path target) : target_(std::move(target)) {}

AtomicFile::~AtomicFile() {
    discard();
}

bool AtomicFile::create() {
    const std::filesystem::path target = FileToReplace(target_);
    if (target.empty()) {
        return false;
    }
    RemoveLeftTemporaries(target);
    std::string pattern = target.string();
    pattern += kTemporaryMark;
    pattern.append(kTemporaryRandomLength, 'X');
    const int descriptor = mkstemp(pattern.data());
    if (descriptor < 0) {
        return false;
    }
    fchmod(descriptor, PermissionsFor(target));
    file_ = fdopen(descriptor, "wb");
    if (file_ == nullptr) {
        close(descriptor);
        std::remove(pattern.c_str());
        return false;
    }
    replaced_ = target;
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
        std::filesystem::rename(temporary_, replaced_, error);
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
