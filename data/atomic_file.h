// Writing a file in full beside the old one and renaming it over, so a failed save loses nothing.
// A target that is a link stays one: the file it points to is the one replaced.
#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>

class AtomicFile {
  public:
    explicit AtomicFile(std::filesystem::path target);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the new file beside the file to replace, first removing the new files that earlier
    // saves of it left when they were killed midway; false when it cannot be created.
    bool create();
    // Appends bytes; false when they could not all be written (the file then will not replace
    // the target).
    bool write(const void* bytes, std::size_t size);
    // Flushes, closes and renames the new file over the target; false, with the target as it
    // was, when any of that fails.
    bool commit();

  private:
    void discard();

    std::filesystem::path target_;
    std::filesystem::path replaced_;
    std::filesystem::path temporary_;
    std::FILE* file_ = nullptr;
    bool failed_ = false;
};
