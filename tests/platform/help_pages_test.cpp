// The help pages compiled into the program: the pages the commands open exist, every page has a
// title and is reached from the contents, and every link leads to a page and a place on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "resources/help_pages.h"

namespace {

// The values of one attribute throughout a page.
std::vector<std::string> Attributes(std::string_view page, const char* attribute) {
    // The matches point into the text they were found in, so the page is copied to a string that
    // outlives the loop.
    const std::string text(page);
    const std::regex pattern(std::string(attribute) + "=\"([^\"]*)\"");
    std::vector<std::string> values;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
         it != std::sregex_iterator(); ++it) {
        // Group 1 is the text between the quotation marks, without the attribute's name or the
        // marks.
        values.push_back((*it)[1]);
    }
    return values;
}

// The page a link leads to, and the place on it (empty for its top).
std::pair<std::string, std::string> Target(const std::string& link, const std::string& from) {
    // From page "A", the link "B#keys" gives {"B", "keys"} and "#keys" gives {"A", "keys"}. "B"
    // has no hash, so the whole link is the page and the place is empty.
    const std::size_t hash = link.find('#');
    const std::string page = link.substr(0, hash);
    return {page.empty() ? from : page, hash == std::string::npos ? "" : link.substr(hash + 1)};
}

TEST(HelpPages, TheCommandsPagesExistWithATitle) {
    for (const std::string_view name : {resources::kHelpContentsPage, resources::kHelpOnHelpPage}) {
        EXPECT_NE(resources::HelpPage(name).find("<title>"), std::string_view::npos) << name;
    }
    // An unknown name gives an empty page rather than an error, and the link test below relies on
    // that to notice a link that leads nowhere.
    EXPECT_TRUE(resources::HelpPage("ZOVURID.HLP").empty());
    EXPECT_TRUE(resources::HelpPage("").empty());
}

TEST(HelpPages, EveryLinkLeadsToAPlaceOnAPage) {
    const std::vector<std::string_view> names = resources::HelpPageNames();
    // With no names the loop would check nothing and the test would pass.
    ASSERT_FALSE(names.empty());
    for (const std::string_view name : names) {
        const std::string_view page = resources::HelpPage(name);
        EXPECT_NE(page.find("<title>"), std::string_view::npos) << name;
        // Where char is signed, bytes above 127 are negative and fail the first comparison. A line
        // feed is the one control character let through before the space, so tabs and carriage
        // returns fail.
        EXPECT_TRUE(std::all_of(page.begin(), page.end(),
                                [](char c) { return c > 0 && (c >= ' ' || c == '\n'); }))
            << name << " holds a byte other than printable ASCII";
        for (const std::string& link : Attributes(page, "href")) {
            // The page's own name goes along so that a link holding just a place is looked up on
            // this same page.
            const auto [target, place] = Target(link, std::string(name));
            const std::string_view linked = resources::HelpPage(target);
            EXPECT_FALSE(linked.empty()) << name << " links to " << link;
            if (!place.empty()) {
                // A place is marked on its page by a name attribute, and the link must spell it
                // exactly.
                const std::vector<std::string> places = Attributes(linked, "name");
                EXPECT_NE(std::find(places.begin(), places.end(), place), places.end())
                    << name << " links to " << link;
            }
        }
    }
}

TEST(HelpPages, EveryPageIsReachedFromTheContents) {
    // The search starts from the contents page, which therefore counts as reached without any link
    // to it.
    std::set<std::string> reached{std::string(resources::kHelpContentsPage)};
    std::vector<std::string> waiting(reached.begin(), reached.end());
    while (!waiting.empty()) {
        const std::string name = waiting.back();
        waiting.pop_back();
        for (const std::string& link : Attributes(resources::HelpPage(name), "href")) {
            const std::string target = Target(link, name).first;
            // A page is queued the first time it is met and not again, so pages that link to each
            // other cannot keep the loop running for ever.
            if (reached.insert(target).second) {
                waiting.push_back(target);
            }
        }
    }
    for (const std::string_view name : resources::HelpPageNames()) {
        EXPECT_TRUE(reached.count(std::string(name)) == 1) << name;
    }
}

} // namespace
