// The record lists as text reports and HTML pages: the fixed lists of a small records table and
// the ranked lists of its players against golden files, the columns of their figures, the lists
// that have no entries, and the rates a rate list works with.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "competition/state.h"
#include "data/state.h"
#include "data/text_field.h"
#include "platform/desktop.h"
#include "reports/html/record_lists_html.h"
#include "reports/text/line_output.h"
#include "reports/text/record_lists_text.h"
#include "tests/competition/record_lists_fixture.h"
#include "tests/support/fixtures.h"
#include "tests/support/headless.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr int kFixedLists = 16;
constexpr int kRankedLists = 19;

std::string Golden(const std::string& name) {
    return ReadFileBytes(FixturePath("reports/" + name));
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

class RecordListsReport : public ::testing::Test {
  protected:
    void SetUp() override { SetUpRecordListsFixture(); }

    // What the writer puts into a plain output file.
    std::string Written(const std::function<void()>& write) {
        const std::filesystem::path path = folder / "written";
        EXPECT_EQ(OpenOutputFileNamed(path), 1);
        write();
        CloseOutputFile();
        return ReadFileBytes(path);
    }

    std::string FixedText(FixedList list, std::int16_t rows) {
        return Written([=] { WriteFixedListText(list, RecordsTable, rows); });
    }

    std::string RankedText(RankedList list) {
        return Written([=] { WriteRankedListText(list, 1); });
    }

    TempFolder folder;
};

TEST_F(RecordListsReport, TheFixedListsAsText) {
    EXPECT_EQ(Written([] {
                  for (int list = 0; list < kFixedLists; ++list) {
                      WriteFixedListText(FixedList(list), RecordsTable, TableCounts.records);
                  }
              }),
              Golden("record_lists_fixed.txt"));
}

TEST_F(RecordListsReport, TheFixedListsAsHtmlWithTheirLinesEscaped) {
    EXPECT_EQ(Written([] {
                  for (int list = 0; list < kFixedLists; ++list) {
                      WriteFixedListHtml(FixedList(list), RecordsTable, TableCounts.records);
                  }
              }),
              Golden("record_lists_fixed.htm"));
}

TEST_F(RecordListsReport, TheRankedListsAsText) {
    EXPECT_EQ(Written([] {
                  for (int list = 0; list < kRankedLists; ++list) {
                      WriteRankedListText(RankedList(list), 1);
                  }
              }),
              Golden("record_lists_ranked.txt"));
}

TEST_F(RecordListsReport, TheRankedListsAsHtml) {
    EXPECT_EQ(Written([] {
                  for (int list = 0; list < kRankedLists; ++list) {
                      WriteRankedListHtml(RankedList(list), 1);
                  }
              }),
              Golden("record_lists_ranked.htm"));
}

// The named writers the boxes' buttons call write the same lists; a ranked list is ranked under
// the sorting cursor.
TEST_F(RecordListsReport, TheNamedWritersWriteTheirLists) {
    Headless().cursorShapes.clear();
    Written([] { WriteMostHundredsText(); });
    EXPECT_EQ(Headless().cursorShapes,
              (std::vector<platform::CursorShape>{platform::CursorShape::Sorting,
                                                  platform::CursorShape::Arrow}));
    EXPECT_EQ(Written([] { WriteMostWicketsSeriesText(RecordsTable, TableCounts.records); }),
              FixedText(FixedList::MostWicketsSeries, TableCounts.records));
    EXPECT_EQ(Written([] { WriteHighestFieldingRatingsHtml(); }),
              Written([] { WriteRankedListHtml(RankedList::HighestFieldingRating, 0); }));
    EXPECT_EQ(Written([] { WriteEconomyRateText(1); }), RankedText(RankedList::EconomyRate));
}

TEST_F(RecordListsReport, PlacesEachFigureInItsColumns) {
    struct Case {
        std::string report;
        const char* lineStart; // after its leading blanks
        std::size_t column;
        const char* expected;
    };
    const std::int16_t rows = TableCounts.records;
    const Case cases[] = {
        // 452 for 7: "452-" ends in column 20, the wickets start in 21.
        {FixedText(FixedList::HighestInnings, rows), "452-7", 17, "452-7     NTH"},
        // A not-out 150: the star in column 10, just right of the head "Runs".
        {FixedText(FixedList::HighestScores, rows), "150*", 7, "150*  A Reid"},
        // A player without initials: his surname starts the player column.
        {FixedText(FixedList::HighestScores, rows), "99", 13, "Lowe"},
        {FixedText(FixedList::BestBowlingInnings, rows), "7-45", 5, "7-45"},
        // 200 balls are 33.2 overs; the ten-wicket Tests end the 78-column line.
        {FixedText(FixedList::MostWicketsSeries, rows), "25", 46,
         "33.2   7  410  16.40  7-45  2  1"},
        // Never out in the series: no average before the highest score.
        {FixedText(FixedList::MostRunsSeries, rows), "80", 57, "           40*"},
        {RankedText(RankedList::MostRuns), "2890  B.C. Khan", 59, "  150     5   10"},
        // A not-out highest score is starred in the column after it.
        {RankedText(RankedList::MostRuns), "2890  A Reid", 61, "201*"},
        // A best of 7 for 61: "7-" in columns 66 and 67, the runs from 68.
        {RankedText(RankedList::MostWickets), "98", 66, "7-61"},
        {RankedText(RankedList::BattingRating), "612  [+14]", 26, "2  [+14]   A Reid"},
        {RankedText(RankedList::BattingRating), "612  [-18]", 26, "2  [-18]   B.C. Khan"},
        {RankedText(RankedList::HighestBattingRating), "640  [+28]", 37, "A Reid"},
        {RankedText(RankedList::EconomyRate), "2.50", 52, "20.0       50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lineStart);
        std::string found;
        for (const std::string& line : Lines(c.report)) {
            const std::size_t start = line.find_first_not_of(' ');
            if (start != std::string::npos &&
                line.compare(start, std::strlen(c.lineStart), c.lineStart) == 0) {
                found = line;
                break;
            }
        }
        ASSERT_FALSE(found.empty());
        EXPECT_EQ(found.substr(std::min(c.column, found.size()), std::strlen(c.expected)),
                  c.expected);
    }
    // The lines of the wickets in a series fill all 78 columns.
    for (const std::string& line : Lines(FixedText(FixedList::MostWicketsSeries, rows))) {
        if (line.find("Wkts") != std::string::npos || line.find("Park") != std::string::npos) {
            EXPECT_EQ(line.size(), 78u) << line;
        }
    }
}

// Without entries a list has its title and heads; the stands have every wicket's heading.
TEST_F(RecordListsReport, AListWithoutEntriesHasItsTitleAndHeadsOnly) {
    for (int list = 0; list < kFixedLists; ++list) {
        SCOPED_TRACE(list);
        const std::vector<std::string> lines = Lines(FixedText(FixedList(list), 0));
        const bool stands = FixedList(list) == FixedList::HighestPartnerships;
        const bool twoHeadLines = FixedList(list) == FixedList::MostWicketsSeries;
        ASSERT_EQ(lines.size(), stands ? 31u : twoHeadLines ? 4u : 3u);
        EXPECT_EQ(lines[1], "");
        if (stands) {
            EXPECT_EQ(lines[2].substr(lines[2].find_first_not_of(' ')), "1st Wicket");
            EXPECT_EQ(lines[29].substr(lines[29].find_first_not_of(' ')), "10th Wicket");
        }
        const std::string page =
            Written([=] { WriteFixedListHtml(FixedList(list), RecordsTable, -3); });
        EXPECT_EQ(page.rfind("<h3>", 0), 0u);
        EXPECT_EQ(Lines(page).size(), stands ? 1u + 10 * 3 : twoHeadLines ? 4u : 3u);
    }
    // A database whose players have no names ranks nobody.
    for (int player = 0; player < TableCounts.players; ++player) {
        SetTextField(PlayerTable[player].surname, "");
    }
    for (int list = 0; list < kRankedLists; ++list) {
        SCOPED_TRACE(list);
        const bool twoHeadLines = RankedList(list) == RankedList::MostWickets ||
                                  RankedList(list) == RankedList::BowlingAverage;
        EXPECT_EQ(Lines(RankedText(RankedList(list))).size(), twoHeadLines ? 4u : 3u);
    }
}

// A rate list written from its box works with the box's rates; a page of a site works them out
// in its own block and leaves the box's alone.
TEST_F(RecordListsReport, ARateListUsesTheRatesItsCallerHoldsOrItsOwn) {
    const std::string own = RankedText(RankedList::BowlingStrikeRate);
    EXPECT_TRUE(RateArray.empty());
    RateArray.assign(std::size_t(TableCounts.players), -1.0f);
    EXPECT_EQ(Written([] { WriteBowlingStrikeRateText(0); }), own);
    EXPECT_FLOAT_EQ(RateArray[kPark], 30.0f);
    EXPECT_FLOAT_EQ(RateArray[kShaw], 99999.0f);
    RateArray[kPark] = -1.0f;
    EXPECT_EQ(Written([] { WriteBowlingStrikeRateHtml(1); }),
              Written([] { WriteRankedListHtml(RankedList::BowlingStrikeRate, 0); }));
    RateArray[kPark] = -1.0f;
    Written([] { WriteBowlingStrikeRateHtml(1); });
    EXPECT_FLOAT_EQ(RateArray[kPark], -1.0f);
    EXPECT_EQ(RateArray.size(), std::size_t(TableCounts.players));
}

} // namespace
