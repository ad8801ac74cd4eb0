// The batting and bowling averages as text and HTML, against golden files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "competition/averages_source.h"
#include "data/state.h"
#include "reports/html/averages_html.h"
#include "reports/html/html_page.h"
#include "reports/state.h"
#include "reports/text/averages_text.h"
#include "reports/text/line_output.h"
#include "tests/competition/averages_fixture.h"
#include "tests/support/fixtures.h"
#include "tests/support/temp_folder.h"

namespace {

std::string Golden(const std::string& name) {
    return ReadFileBytes(FixturePath("reports/" + name));
}

class AveragesReport : public ::testing::Test {
  protected:
    void SetUp() override { SetUpAveragesSquads(); }

    // What the writer puts into a plain output file.
    std::string Written(void (*write)()) {
        const std::filesystem::path path = folder / "written";
        EXPECT_EQ(OpenOutputFileNamed(path), 1);
        write();
        CloseOutputFile();
        return ReadFileBytes(path);
    }

    TempFolder folder;
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The first line that begins with the text.
std::string LineOf(const std::string& text, const std::string& start) {
    for (const std::string& line : Lines(text)) {
        if (line.rfind(start, 0) == 0) {
            return line;
        }
    }
    return {};
}

TEST_F(AveragesReport, SeriesAveragesOfBothSidesAsText) {
    EXPECT_EQ(Written([] { WriteSeriesAveragesText(); }), Golden("averages_series.txt"));
}

TEST_F(AveragesReport, SeriesAveragesOfBothSidesAsHtmlWithAnchorsAndEscapedNames) {
    EXPECT_EQ(Written([] { WriteSeriesAveragesHtml(); }), Golden("averages_series.htm"));
}

TEST_F(AveragesReport, CareerAveragesOfASquadAsText) {
    EXPECT_EQ(Written([] { WriteSquadAveragesText(kCareerSquad, kCareerAverages); }),
              Golden("averages_career.txt"));
}

TEST_F(AveragesReport, CareerAveragesOfASquadAsAnHtmlPage) {
    CurrentFileName = folder / "Averages.htm";
    ASSERT_EQ(OpenHtmlPage(), 1);
    WriteSquadAveragesHtml(kCareerSquad, kCareerAverages);
    CloseHtmlPage();
    EXPECT_EQ(ReadFileBytes(folder / "Averages.htm"), Golden("averages_career.htm"));
}

TEST_F(AveragesReport, PlacesEachFigureInItsColumns) {
    const std::string text = Written([] { WriteSeriesAveragesText(); });
    const std::size_t bowlingStart = text.find("Series Bowling Averages - Northland");
    const std::string batting = text.substr(0, bowlingStart);
    const std::string bowling = text.substr(bowlingStart);
    struct Case {
        const std::string& table;
        const char* player;
        std::size_t column;
        const char* expected;
    };
    const Case cases[] = {
        // A highest score of 45 not out: the digits in columns 56 and 57, the star in 58.
        {batting, "Khan", 55, " 45* "},
        // Never out: no average before the highest score.
        {batting, "Lowe", 47, "         20*"},
        // Catches in the field and behind the stumps together, then the stumpings.
        {batting, "Ross (wk)", 70, "   8   2"},
        // 100 balls are 16.4 overs, ending before column 37.
        {bowling, "Khan", 32, " 16.4 "},
        // A best of 5 for 37: the dash in column 67.
        {bowling, "Khan", 65, " 5-37 "},
        // No wicket: the average's place stays blank.
        {bowling, "Lowe", 52, "    0         0-25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player);
        const std::string line = LineOf(c.table, c.player);
        EXPECT_EQ(line.substr(std::min(c.column, line.size()), std::strlen(c.expected)),
                  c.expected);
    }
}

TEST_F(AveragesReport, LeagueAveragesComeFromTheSquadsOwnCellOfTheLeague) {
    SetUpAveragesLeague();
    EXPECT_EQ(Written([] { WriteSquadAveragesText(kCareerSquad, kLeagueAverages); }),
              Golden("averages_league.txt"));
}

TEST_F(AveragesReport, ASquadOutsideTheLeagueHasNoTables) {
    SetUpAveragesLeague();
    EXPECT_EQ(Written([] { WriteSquadAveragesText(kUnusedSquad, kLeagueAverages); }), "\n\n\n\n");
    EXPECT_EQ(Written([] { WriteSquadAveragesHtml(kUnusedSquad, kLeagueAverages); }), "");
    CurrentLeague.kind = 0;
    EXPECT_EQ(Written([] { WriteSquadAveragesHtml(kCareerSquad, kLeagueAverages); }), "");
}

} // namespace
