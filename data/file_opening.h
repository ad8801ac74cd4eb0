// Opening the game's files safely: new files never follow a link, loads read only regular files
// of a size their format allows.
#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>

// What a file being created does with a regular file that already has its name.
enum class ExistingFile {
    Taken,    // the name is taken: the call fails
    Replaced, // the file is emptied and written anew
    Appended, // the file keeps what it holds and is written at its end
};

// Creates a file for writing ("w" or "wb" alike: bytes go out as they are) without following a
// link at its name: a link there, dangling or not, a pipe, a device or a folder counts as taken,
// and so does a regular file unless it is to be replaced or appended to. Null when the name is
// taken or the file cannot be made; nothing is written anywhere then.
std::FILE* CreateFileNoFollow(const std::filesystem::path& path, ExistingFile existing);

enum class LoadOpening {
    Opened,
    Missing, // nothing of that name
    Refused, // a folder, a pipe, a device, a file larger than allowed, or one that cannot be read
};

// Whether a load reads through a link at its name; refused, a link there counts as Refused.
enum class LinkAtName { Followed, Refused };

// Opens a file for loading when it is a regular file of at most maxBytes, without ever waiting
// on a pipe or a device; the stream is then at the file's start and *size holds its size.
std::FILE* OpenFileForLoading(const std::filesystem::path& path, std::size_t maxBytes,
                              std::size_t* size, LoadOpening* result,
                              LinkAtName link = LinkAtName::Followed);

// Reads the whole of a file that OpenFileForLoading accepts into bytes.
LoadOpening ReadFileForLoading(const std::filesystem::path& path, std::size_t maxBytes,
                               std::string& bytes);
