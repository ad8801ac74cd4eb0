// A fresh folder for a test's files, removed afterwards.
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

// Creates a uniquely named folder under the system's temporary directory and holds its path until
// the destructor deletes it with its contents. The free functions read and write whole files in
// binary mode.
TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zovurid-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern then holds the real name.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error_code overload reports failure without throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
    unsetenv("XDG_CONFIG_HOME");
}

void TempFolder::useAsConfigHome() const {
    setenv("XDG_CONFIG_HOME", path_.c_str(), 1);
}

std::string ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), std::streamsize(bytes.size()));
}
