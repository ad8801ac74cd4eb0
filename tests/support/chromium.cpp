// Headless Chromium for the tests, each run its own process, waited for and given a time limit.
#include "tests/support/chromium.h"

#include <sstream>
#include <unistd.h>

#include "tests/support/fixtures.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

namespace {

// Runs the installed browser as a child process and turns what it leaves behind, a picture file or
// a dumped document, into results for the tests. Screenshot and WalkSite both go through
// RunChromium and ignore its return value, judging the run by its output instead. For a walk, the
// dumped document is cut down to its records by WalkRecords, split into lines, and each line is
// split by Fields and sorted into a map keyed by page.
constexpr const char* kChromium = "/usr/bin/chromium";
// Far longer than a run takes; a browser that hangs is stopped.
constexpr const char* kTimeLimit = "120";
// Time the walker's page may take in the browser's own clock, which runs ahead while it idles.
constexpr const char* kWalkBudget = "--virtual-time-budget=600000";

// Runs the browser headless with a profile of its own; the sandbox needs a user other than root.
int RunChromium(std::vector<std::string> arguments, std::string* output) {
    TempFolder profile;
    // The order matters: timeout takes its limit first, then the program, and passes the rest on
    // to that program.
    std::vector<std::string> command = {"timeout",
                                        kTimeLimit,
                                        kChromium,
                                        "--headless",
                                        "--disable-gpu",
                                        "--no-first-run",
                                        "--user-data-dir=" + profile.path().string()};
    if (geteuid() == 0) {
        command.push_back("--no-sandbox");
    }
    command.insert(command.end(), arguments.begin(), arguments.end());
    return RunProgram(command, output);
}

// Turns %XX back into one byte, so "a%20b" becomes "a b". A percent sign with fewer than two
// characters after it is copied as it stands.
std::string PercentDecoded(const std::string& field) {
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '%' && i + 2 < field.size()) {
            text += char(std::stoi(field.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            text += field[i];
        }
    }
    return text;
}

// Splits at tabs before decoding, so a %09 inside a field becomes a tab without starting a new
// field. A tab at the end of the line adds no empty field.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream stream(line);
    for (std::string field; std::getline(stream, field, '\t');) {
        fields.push_back(PercentDecoded(field));
    }
    return fields;
}

// The walker's records, between its block's tags in the dumped document.
std::string WalkRecords(const std::string& dom) {
    const std::string open = "<pre id=\"walk\">";
    const std::size_t start = dom.find(open);
    const std::size_t end = dom.find("</pre>", start);
    // Without the finished title the records may be partial, so none are returned and WalkSite
    // gives an empty map.
    if (start == std::string::npos || end == std::string::npos ||
        dom.find("<title>walked</title>") == std::string::npos) {
        return {};
    }
    return dom.substr(start + open.size(), end - start - open.size());
}

} // namespace

bool ChromiumInstalled() {
    return access(kChromium, X_OK) == 0;
}

std::string FileUrl(const std::filesystem::path& file) {
    return "file://" + std::filesystem::absolute(file).lexically_normal().string();
}

bool Screenshot(const std::filesystem::path& page, const std::filesystem::path& picture, int width,
                int height) {
    std::error_code ignored;
    // An old picture must go first, or the check at the end could take it for the result of this
    // run.
    std::filesystem::remove(picture, ignored);
    RunChromium({"--hide-scrollbars", "--screenshot=" + picture.string(),
                 "--window-size=" + std::to_string(width) + "," + std::to_string(height),
                 FileUrl(page)},
                nullptr);
    // The kind of file is tested first because file_size throws when the file does not exist.
    return std::filesystem::is_regular_file(picture) && std::filesystem::file_size(picture) > 0;
}

std::map<std::string, WalkedPage> WalkSite(const std::vector<std::filesystem::path>& starts) {
    std::string query;
    for (const std::filesystem::path& start : starts) {
        query += (query.empty() ? "?start=" : "&start=") + FileUrl(start);
    }
    std::string dom;
    RunChromium({"--allow-file-access-from-files", kWalkBudget, "--dump-dom",
                 FileUrl(FixturePath("chromium/walk_site.htm")) + query},
                &dom);
    std::map<std::string, WalkedPage> pages;
    std::stringstream records(WalkRecords(dom));
    for (std::string line; std::getline(records, line);) {
        const std::vector<std::string> fields = Fields(line);
        if (fields.size() < 3) {
            continue;
        }
        // The lookup creates the page on its first record, so its records add up in whatever order
        // they come.
        WalkedPage& page = pages[fields[1]];
        if (fields[0] == "PAGE") {
            page.opened = fields[2] == "1";
        } else if (fields[0] == "TAGS") {
            std::stringstream tags(fields[2]);
            for (std::string tag; tags >> tag;) {
                page.tags.insert(tag);
            }
        } else if (fields[0] == "HEADING" && fields.size() == 4) {
            page.headings.emplace_back(fields[2], fields[3]);
        } else if (fields[0] == "ANCHOR") {
            page.anchors.insert(fields[2]);
        } else if (fields[0] == "LINK" && fields.size() == 4) {
            page.links.push_back({fields[2], fields[3]});
        }
    }
    return pages;
}
