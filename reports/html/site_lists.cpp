// The ratings and record lists of the records and play-by-mail sites.
#include "reports/html/site_lists.h"

#include <optional>
#include <string>

#include "data/state.h"
#include "reports/file_run.h"
#include "reports/formatted.h"
#include "reports/html/html_page.h"
#include "reports/html/record_lists_html.h"

namespace {

// One table describes the rating and record pages of two sites, and both the index links and the
// pages come from walking it. PageName turns an entry and a site into a file name, or into an
// empty string when that site has no such page; links and pages both ask it, so they agree. An
// entry's group decides the heading it is linked under and the prefix of its file name. Fixed
// lists are written from the records table, ranked ones through the ranking call.
enum class ListGroup { Ratings, Batting, Bowling, Fielding };

// One list page: its label on the index, its list and its page number on each site (0 for a
// list the play-by-mail site leaves out); a ratings list's page is "rating", a record's "record".
struct SiteList {
    // Goes to WriteHtmlLink as it stands and not through Formatted, so the percent sign in one
    // label needs no doubling.
    const char* label;
    ListGroup group;
    // Holds a value for a fixed list and is empty for a ranked one; WriteList chooses the writer
    // by it.
    std::optional<FixedList> fixed;
    // Read only when fixed is empty. Fixed() puts MostRuns here merely to fill the member.
    RankedList ranked;
    // Ratings and records are numbered apart, so rating01.htm and record01.htm can both exist.
    // Within one prefix a number must not repeat, or two lists would claim the same file.
    int recordsPage;
    // Runs on without gaps past the lists left out: Most Runs in Tests is 6 on the records site
    // but 5 here, because Most Runs in a Series has 0.
    int playByMailPage;
};

constexpr SiteList Ranked(const char* label, ListGroup group, RankedList list, int records,
                          int playByMail) {
    return {label, group, std::nullopt, list, records, playByMail};
}

constexpr SiteList Fixed(const char* label, ListGroup group, FixedList list, int records,
                         int playByMail) {
    return {label, group, list, RankedList::MostRuns, records, playByMail};
}

using enum ListGroup;
// The order of entries is the order of links within a group and the order in which pages are
// written. Page numbers are spelled out and not taken from the position, so moving an entry does
// not rename its page. As it stands the table gives 31 pages on the records site and 27 on the
// play-by-mail site.
const SiteList kSiteLists[] = {
    Ranked("Current Batting", Ratings, RankedList::BattingRating, 1, 1),
    Ranked("Current Bowling", Ratings, RankedList::BowlingRating, 2, 2),
    Ranked("Current Fielding", Ratings, RankedList::FieldingRating, 3, 3),
    Ranked("Highest Batting", Ratings, RankedList::HighestBattingRating, 4, 4),
    Ranked("Highest Bowling", Ratings, RankedList::HighestBowlingRating, 5, 5),
    Ranked("Highest Fielding", Ratings, RankedList::HighestFieldingRating, 6, 6),
    Fixed("Highest Innings", Batting, FixedList::HighestInnings, 1, 1),
    Fixed("Lowest Innings", Batting, FixedList::LowestInnings, 2, 2),
    Fixed("Highest Scores", Batting, FixedList::HighestScores, 3, 3),
    Fixed("Highest Partnerships", Batting, FixedList::HighestPartnerships, 4, 4),
    Fixed("Most Runs in a Series", Batting, FixedList::MostRunsSeries, 5, 0),
    Ranked("Most Runs in Tests", Batting, RankedList::MostRuns, 6, 5),
    Ranked("Highest Average in Tests", Batting, RankedList::BattingAverage, 7, 6),
    Ranked("Most Hundreds", Batting, RankedList::MostHundreds, 8, 7),
    Ranked("Scoring Rate per 100 Balls", Batting, RankedList::ScoringRate, 9, 8),
    Ranked("% Innings of 50 or more", Batting, RankedList::FiftiesPercent, 10, 9),
    Fixed("Most Wickets in an Innings", Bowling, FixedList::BestBowlingInnings, 11, 10),
    Fixed("Most Wickets in a Test", Bowling, FixedList::BestBowlingTest, 12, 11),
    Fixed("Most Wickets in a Series", Bowling, FixedList::MostWicketsSeries, 13, 0),
    Ranked("Most Wickets in Tests", Bowling, RankedList::MostWickets, 14, 12),
    Ranked("Best Bowling Average in Tests", Bowling, RankedList::BowlingAverage, 15, 13),
    Ranked("Wicket Strike Rate", Bowling, RankedList::BowlingStrikeRate, 16, 14),
    Ranked("Economy Rate", Bowling, RankedList::EconomyRate, 17, 15),
    Fixed("Most Dismissals in an Innings", Fielding, FixedList::MostDismissalsInnings, 18, 16),
    Fixed("Most Dismissals in a Test", Fielding, FixedList::MostDismissalsTest, 19, 17),
    Fixed("Most Dismissals in a Series", Fielding, FixedList::MostDismissalsSeries, 20, 0),
    Ranked("Most Dismissals in Tests", Fielding, RankedList::MostDismissals, 21, 18),
    Fixed("Most Catches in an Innings", Fielding, FixedList::MostCatchesInnings, 22, 19),
    Fixed("Most Catches in a Test", Fielding, FixedList::MostCatchesTest, 23, 20),
    Fixed("Most Catches in a Series", Fielding, FixedList::MostCatchesSeries, 24, 0),
    Ranked("Most Catches in Tests", Fielding, RankedList::MostCatches, 25, 21),
};

// The order of the headings on the index. A group without a row here would still get its pages,
// but no links to them.
constexpr struct {
    ListGroup group;
    const char* heading;
} kGroupHeadings[] = {
    {Ratings, "<p>Player Ratings</p>\n"},
    {Batting, "<p>Batting Records</p>\n"},
    {Bowling, "<p>Bowling Records</p>\n"},
    {Fielding, "<p>Fielding Records</p>\n"},
};

// The list's page on the site, empty when the site has none.
std::string PageName(const SiteList& list, ListSite site) {
    const int number = site == ListSite::Records ? list.recordsPage : list.playByMailPage;
    if (number == 0) {
        return {};
    }
    // Two digits, padded with a zero: Highest Innings is record01.htm on both sites, while Economy
    // Rate is record17.htm on the records site and record15.htm on the other.
    return Formatted(list.group == Ratings ? "rating%02d.htm" : "record%02d.htm", number);
}

void WriteList(const SiteList& list) {
    if (list.fixed) {
        WriteFixedListHtml(*list.fixed, RecordsTable, TableCounts.records);
    } else {
        // A rate list works out rates of its own for the page.
        WriteRankedListHtml(list.ranked, 1);
    }
}

} // namespace

void WriteSiteListLinks(ListSite site) {
    for (const auto& [group, heading] : kGroupHeadings) {
        WriteHtmlText(heading);
        WriteHtmlText("<ul>\n");
        // The whole table is searched again for each heading, so entries of one group need not
        // stand together.
        for (const SiteList& list : kSiteLists) {
            const std::string page = PageName(list, site);
            if (list.group == group && !page.empty()) {
                WriteHtmlLink(page, list.label);
            }
        }
        WriteHtmlText("</ul>\n");
    }
}

void WriteSiteListPages(ListSite site, FileRun& run, std::string_view backLink) {
    for (const SiteList& list : kSiteLists) {
        const std::string page = PageName(list, site);
        // The empty name is tested first, so a list the site leaves out never reaches openPage. A
        // page that cannot be opened is passed over and the rest are still written.
        if (!page.empty() && run.openPage(page)) {
            WriteList(list);
            WriteHtmlText(backLink);
            run.close();
        }
    }
}
