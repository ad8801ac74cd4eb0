// The pages of the program's help: HTML of its own, compiled into the program.
#include "resources/help_pages.h"

namespace resources {

namespace {

struct HelpPageEntry {
    std::string_view name;
    std::string_view text;
};

// The pages of resources/help, written out as arrays when the program is built.
#include "help_page_data.inc"

} // namespace

std::string_view HelpPage(std::string_view name) {
    for (const HelpPageEntry& page : kHelpPages) {
        if (page.name == name) {
            return page.text;
        }
    }
    return {};
}

std::vector<std::string_view> HelpPageNames() {
    std::vector<std::string_view> names;
    for (const HelpPageEntry& page : kHelpPages) {
        names.push_back(page.name);
    }
    return names;
}

} // namespace resources
