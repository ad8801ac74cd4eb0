// Saving a report from its dialog's File or HTML button through the Save As dialog.
#include "reports/saved_report.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "reports/file_choice.h"
#include "reports/file_run.h"
#include "reports/html/html_page.h"
#include "reports/state.h"
#include "reports/text/line_output.h"

namespace {

// False means either that no name was chosen, which shows no message, or that opening or closing
// failed, which does.
bool SaveReport(std::string_view defaultName, bool html, const std::function<void()>& writeReport) {
    if (ChooseFileName(defaultName, false) == 0) {
        return false;
    }
    // The path is copied before the writer runs, so the message names the file chosen here even if
    // CurrentFileName changes meanwhile.
    const std::filesystem::path path = CurrentFileName;
    const bool opened = (html ? OpenHtmlPage() : OpenOutputFile()) != 0;
    bool written = false;
    if (opened) {
        writeReport();
        // Success rests on the close call's result, and the close must match the kind of output
        // opened above.
        written = html ? CloseHtmlPage() : CloseOutputFile();
    }
    if (!written) {
        ShowUnwrittenFiles({path});
    }
    return written;
}

} // namespace

bool SaveReportAsText(std::string_view defaultName, const std::function<void()>& writeReport) {
    return SaveReport(defaultName, false, writeReport);
}

bool SaveReportAsHtml(std::string_view defaultName, const std::function<void()>& writeReport) {
    return SaveReport(defaultName, true, writeReport);
}
