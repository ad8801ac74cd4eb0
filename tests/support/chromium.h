// Headless Chromium for the tests: pages as the browser opens them, pictures of them, and a walk
// over every link of a site.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

// Whether the browser is there to run; the test command installs it.
bool ChromiumInstalled();

// A picture of the page in a window of the size given; false when none was made.
bool Screenshot(const std::filesystem::path& page, const std::filesystem::path& picture,
                int width = 1024, int height = 768);

// What the browser made of one page of a walk.
struct WalkedLink {
    std::string target; // the link resolved, a file: URL with any fragment
    std::string text;   // what the link shows
};
struct WalkedPage {
    bool opened = false;
    std::set<std::string> tags;                                // the elements the page holds
    std::vector<std::pair<std::string, std::string>> headings; // element and text
    std::set<std::string> anchors;                             // ids and anchor names
    std::vector<WalkedLink> links;
};

// Opens the start pages and every page reached from them by links in the browser, each once; the
// pages by their file: URLs. Empty when the browser did not run.
std::map<std::string, WalkedPage> WalkSite(const std::vector<std::filesystem::path>& starts);

// The file: URL of a file.
std::string FileUrl(const std::filesystem::path& file);
