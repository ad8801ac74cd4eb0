// The lock that lets one copy of the program run at a time.
#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// The lock file: in $XDG_RUNTIME_DIR, else in the temporary folder with the user id in its name.
std::filesystem::path SingleInstanceLockPath(std::string_view name);

// Takes the named lock for the life of the process; false when another process (or an earlier
// call) holds it or the lock file cannot be opened.
bool AcquireSingleInstanceLock(std::string_view name);
void ReleaseSingleInstanceLock();

} // namespace platform
