// A fresh folder for a test's files, removed afterwards, and the per-user program folder in it.
#pragma once

#include <filesystem>
#include <string>

class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // Points the per-user configuration at this folder, so the program folder lies inside it.
    void useAsConfigHome() const;

  private:
    std::filesystem::path path_;
};

// A file's whole contents.
std::string ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);
