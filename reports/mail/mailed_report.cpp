// Mailing a report: its text written to a temporary file of its own, sent and removed.
#include "reports/mail/mailed_report.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

#include "data/state.h"
#include "data/text_field.h"
#include "reports/mail/new_mail_box.h"
#include "reports/state.h"

namespace {

// Creates a file of a name nobody else has in the temporary folder and makes it the output
// stream; the empty path when none could be made.
std::filesystem::path OpenMailTextFile() {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (error) {
        folder = "/tmp";
    }
    std::string name = (folder / "zovurid-mail-XXXXXX").string();
    const int file = mkstemp(name.data());
    if (file < 0) {
        return {};
    }
    OutputFile = fdopen(file, "w");
    if (OutputFile == nullptr) {
        close(file);
        std::filesystem::remove(name, error);
        return {};
    }
    return name;
}

// Closes the output stream; false when anything written did not reach the file.
bool CloseMailTextFile() {
    const bool written = std::fflush(OutputFile) == 0 && std::ferror(OutputFile) == 0;
    const bool closed = std::fclose(OutputFile) == 0;
    OutputFile = nullptr;
    return written && closed;
}

} // namespace

void MailReportText(std::string_view subject, const std::function<void()>& writeReport) {
    std::filesystem::path file = OpenMailTextFile();
    if (!file.empty()) {
        writeReport();
        if (!CloseMailTextFile()) {
            std::error_code error;
            std::filesystem::remove(file, error);
            file.clear();
        }
    }
    SetTextField(Mail.subject, subject);
    MailReportFile = file;
    RunNewMailBox();
    MailReportFile.clear();
    if (!file.empty()) {
        std::error_code error;
        std::filesystem::remove(file, error);
    }
}
