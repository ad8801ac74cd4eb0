// The squad, player and ground details and the ratings tables as text and HTML, against golden
// files, and the cases the reports treat apart.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "data/state.h"
#include "data/text_field.h"
#include "reports/html/ground_details_html.h"
#include "reports/html/html_page.h"
#include "reports/html/player_details_html.h"
#include "reports/html/squad_details_html.h"
#include "reports/state.h"
#include "reports/text/ground_details_text.h"
#include "reports/text/line_output.h"
#include "reports/text/player_details_text.h"
#include "reports/text/ratings_text.h"
#include "reports/text/squad_details_text.h"
#include "tests/competition/averages_fixture.h"
#include "tests/reports/details_fixture.h"
#include "tests/support/fixtures.h"
#include "tests/support/temp_folder.h"

namespace {

// Runs the report writers on records held in global tables and compares the bytes they write.
// Writers take no file: they print to whatever output is open, so the two helpers open one, call
// the writer, close it and read the file back. For a page, the head and foot are cut away, leaving
// the writer's own part. The records are filled in anew before each test, so a test may change a
// table entry first and then call the writer.
class DetailsReport : public ::testing::Test {
  protected:
    void SetUp() override { SetUpDetailsRecords(); }

    // What the writer puts into a plain text file.
    std::string Text(const std::function<void()>& write) {
        const std::filesystem::path path = folder / "written.txt";
        EXPECT_EQ(OpenOutputFileNamed(path), 1);
        // The writer must run between the opening and the closing, as it prints to the output file
        // that is open at the time.
        write();
        // Closing comes before reading, or bytes still in the stream's buffer would be absent from
        // the result.
        CloseOutputFile();
        return ReadFileBytes(path);
    }

    // The body the writer puts into an HTML page, between the page's head and foot.
    std::string Html(const std::function<void()>& write) {
        // OpenHtmlPage has no path argument, so the name has to be in CurrentFileName before the
        // call.
        CurrentFileName = folder / "written.htm";
        EXPECT_EQ(OpenHtmlPage(), 1);
        // The position counts buffered bytes too, so it equals the length of the head. With a head
        // of 120 bytes and a writer adding 40, the cut is substr(120, 40); a writer that adds
        // nothing gives an empty string.
        const long start = std::ftell(OutputFile);
        write();
        const long end = std::ftell(OutputFile);
        CloseHtmlPage();
        return ReadFileBytes(folder / "written.htm")
            .substr(std::size_t(start), std::size_t(end - start));
    }

    TempFolder folder;
};

std::string Golden(const std::string& name) {
    return ReadFileBytes(FixturePath("reports/" + name));
}

TEST_F(DetailsReport, EachReportIsLaidOutAsItsGoldenFile) {
    // Only this test adds the averages league to the details records, and it must do so before the
    // first writer runs.
    SetUpAveragesLeague();
    const struct {
        const char* golden;
        std::function<void()> write;
        // Picks the helper that runs the writer, so it must agree with the form the writer
        // produces and with the golden file.
        bool html;
    } reports[] = {
        {"squad_details.txt", [] { WriteSquadDetailsText(kCareerSquad, kHighestRatingsTable); },
         false},
        {"squad_details.htm", [] { WriteSquadDetailsHtml(kCareerSquad, kHighestRatingsTable); },
         true},
        {"current_ratings.txt", [] { WriteCurrentRatingsText(kCareerSquad); }, false},
        {"player_details.txt", [] { WritePlayerDetailsText(kWade); }, false},
        {"player_details.htm", [] { WritePlayerDetailsHtml(kWade); }, true},
        {"keeper_details.txt", [] { WritePlayerDetailsText(kXavier); }, false},
        {"new_player_details.txt", [] { WritePlayerDetailsText(kZeller); }, false},
        {"new_player_details.htm", [] { WritePlayerDetailsHtml(kZeller); }, true},
        {"ground_details.txt", [] { WriteGroundDetailsText(0); }, false},
        {"ground_details.htm", [] { WriteGroundDetailsHtml(0); }, true},
    };
    for (const auto& report : reports) {
        SCOPED_TRACE(report.golden);
        EXPECT_EQ(report.html ? Html(report.write) : Text(report.write), Golden(report.golden));
    }
}

TEST_F(DetailsReport, NoSubjectWritesNothingInEitherForm) {
    // 65535, the highest 16-bit value, stands for no subject in each kind of report.
    const std::function<void()> writers[] = {
        [] { WriteSquadDetailsText(65535, kHighestRatingsTable); },
        [] { WriteSquadDetailsHtml(65535, kCurrentRatingsTable); },
        [] { WritePlayerDetailsText(65535); },
        [] { WritePlayerDetailsHtml(65535); },
        [] { WriteGroundDetailsText(65535); },
        [] { WriteGroundDetailsHtml(65535); },
        [] { WriteGroundDetailsText(1); }, // beyond the table
    };
    // Every writer goes through both helpers whatever its own form, since either one only supplies
    // an open output.
    for (const auto& write : writers) {
        EXPECT_EQ(Text(write), "");
        EXPECT_EQ(Html(write), "");
    }
}

TEST_F(DetailsReport, AGroundWithoutTestsShowsItsNameAloneAndSharesFollowTheCounts) {
    GroundTable[0].results = {0, 0, 0, 0, 0};
    // The 15-character name after 31 spaces has its middle at 38.5, as does the 23-character
    // ratings title after 27 spaces further down: both are centred on the same column.
    EXPECT_EQ(Text([] { WriteGroundDetailsText(0); }),
              std::string(31, ' ') + "Lord's & <Oval>\n\n");
    // The same record text is escaped in the page but stands unchanged in the text file.
    EXPECT_EQ(Html([] { WriteGroundDetailsHtml(0); }), "<h3>Lord's &amp; &lt;Oval&gt;</h3>\n");
    // Three Tests with one won and two lost: 1/3 gives 33.3% and 2/3 gives 66.7%. A count of zero
    // is shown as 0%, without a decimal.
    SquadTable[kCareerSquad].results = {3, 1, 2, 0, 0};
    // With 0 in place of a ratings table, the report must leave out the ratings heading checked
    // below.
    const std::string squad = Text([] { WriteSquadDetailsText(kCareerSquad, 0); });
    EXPECT_NE(squad.find("Won        1  [33.3%]\n"), std::string::npos) << squad;
    EXPECT_NE(squad.find("Lost       2  [66.7%]\n"), std::string::npos) << squad;
    EXPECT_NE(squad.find("Drawn      0     [0%]\n"), std::string::npos) << squad;
    EXPECT_EQ(squad.find("Current Ratings"), std::string::npos);
    EXPECT_EQ(squad.find("League"), std::string::npos);
}

TEST_F(DetailsReport, ARatingsRowShowsWhatThePlayerHasDone) {
    const struct {
        std::uint16_t player;
        RatingsTable table;
        // Both lists run batting, bowling, fielding. In the Highest row of kWade the changes equal
        // the distance from his Current row: 700 - 612 = 88 and 155 - 140 = 15, while 230 - 230 =
        // 0 is left blank.
        std::vector<std::string> values, changes;
    } cases[] = {
        // Batted and bowled: all three, a fall of 3, no change, a rise of 9.
        {kWade, RatingsTable::Current, {"612", "140", "230"}, {"[-3]", "", "[+9]"}},
        {kWade, RatingsTable::Highest, {"700", "155", "230"}, {"[+88]", "[+15]", ""}},
        // Never bowled a ball: no bowling column.
        {kXavier, RatingsTable::Current, {"310", "", "402"}, {"[+20]", "", ""}},
        // No Test yet: the name alone.
        {kZeller, RatingsTable::Highest, {"", "", ""}, {"", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.player);
        const RatingsRowTexts row = RatingsRowOf(std::int16_t(c.player), c.table);
        // The row's arrays are copied into vectors so that one comparison covers all the columns
        // and a failure prints them.
        EXPECT_EQ(std::vector<std::string>(std::begin(row.values), std::end(row.values)), c.values);
        EXPECT_EQ(std::vector<std::string>(std::begin(row.changes), std::end(row.changes)),
                  c.changes);
    }
    // A squad without players still gets its title and column headings, with no rows after them.
    SquadTable[kUnusedSquad].playerCount = 0;
    SetTextField(SquadTable[kUnusedSquad].name, "Empty");
    EXPECT_EQ(Text([] { WriteCurrentRatingsText(kUnusedSquad); }),
              std::string(27, ' ') + "Current Ratings - Empty\n\nPlayer" + std::string(29, ' ') +
                  "Batting        Bowling        Fielding\n");
}

} // namespace
