// The files one command writes beside the database and those that could not be written.
#include "reports/file_run.h"

#include "data/folders.h"
#include "platform/message_box.h"
#include "reports/html/html_page.h"
#include "reports/state.h"
#include "reports/text/line_output.h"

namespace {

// More names than this make the box too tall; the rest are counted.
constexpr std::size_t kNamedFiles = 8;

} // namespace

void ShowUnwrittenFiles(const std::vector<std::filesystem::path>& files) {
    if (files.empty()) {
        return;
    }
    std::string text;
    if (files.size() == 1) {
        text = "Unable to write the file " + files.front().string() + ".";
    } else {
        text = "Unable to write the files:";
        for (std::size_t i = 0; i < files.size() && i < kNamedFiles; ++i) {
            text += "\n" + files[i].string();
        }
        // With ten files, eight are named and the last line reads "and 2 more."
        if (files.size() > kNamedFiles) {
            text += "\nand " + std::to_string(files.size() - kNamedFiles) + " more.";
        }
    }
    platform::ShowMessageBox(text, "Quillmont - Error", platform::MessageButtons::Ok,
                             platform::MessageIcon::Error);
}

FileRun::FileRun() : folder_(DatabaseFolder()) {}

bool FileRun::openText(std::string_view name) {
    return open(name, false);
}

bool FileRun::openPage(std::string_view name) {
    return open(name, true);
}

bool FileRun::open(std::string_view name, bool page) {
    // The earlier file has to be closed before page_ is replaced, because close() picks the way of
    // closing from page_ and notes a failure under the name in open_.
    close();
    page_ = page;
    const bool opened =
        (page ? OpenNamedHtmlPage(folder_ / name) : OpenOutputFileNamed(folder_ / name)) != 0;
    // The name as opened: a page's in lower case.
    open_ = CurrentFileName;
    if (!opened) {
        // An empty open_ stands for no open file, so the name is noted first and then cleared;
        // otherwise the next close() would try to close a file that never opened.
        unwritten_.push_back(open_);
        open_.clear();
    }
    return opened;
}

void FileRun::close() {
    if (open_.empty()) {
        return;
    }
    const bool written = page_ ? CloseHtmlPage() : CloseOutputFile();
    if (!written) {
        unwritten_.push_back(open_);
    }
    open_.clear();
}

// Tests the link itself and not its target, so a link to a missing file counts as present. The
// error code keeps a failed lookup from throwing a filesystem_error.
bool FileRun::exists(std::string_view name) const {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(folder_ / name, error));
}

// Does not close anything: a file still open has its write failures noted only in close(), so call
// that first.
bool FileRun::reportUnwritten() const {
    ShowUnwrittenFiles(unwritten_);
    return unwritten_.empty();
}
