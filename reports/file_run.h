// The files one command writes beside the database, each checked as it is closed, and an error
// box naming those that could not be written.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Shows "Unable to write the file ..." for the files given.
void ShowUnwrittenFiles(const std::vector<std::filesystem::path>& files);

class FileRun {
  public:
    // The files go to the database's folder.
    FileRun();

    // Opens a text file or an HTML page of the program's naming in that folder as the output;
    // false, noted as unwritten, when it cannot be opened.
    bool openText(std::string_view name);
    bool openPage(std::string_view name);
    // Closes the open file, with the foot for a page; noted when not all of it was written.
    void close();

    // Whether a file of that name is in the folder.
    bool exists(std::string_view name) const;

    bool allWritten() const { return unwritten_.empty(); }
    // Names the files that could not be written in an error box; true when there were none.
    bool reportUnwritten() const;

  private:
    bool open(std::string_view name, bool page);

    std::filesystem::path folder_;
    std::filesystem::path open_;
    bool page_ = false;
    std::vector<std::filesystem::path> unwritten_;
};
