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
#include "tests/support/fixtures.h"
#include "tests/support/temp_folder.h"

namespace {

// Career squad slots: Wade (a full career), Xavier (a keeper who never bowled), Young & Co (a
// bowler), Zeller (no Test yet).
constexpr std::uint16_t kWade = 20;
constexpr std::uint16_t kXavier = 21;
constexpr std::uint16_t kYoung = 22;
constexpr std::uint16_t kZeller = 23;

void SetRatings(PlayerStructure& player, int batting, int bowling, int fielding, int startBatting,
                int startBowling, int startFielding, int highestBatting, int highestBowling,
                int highestFielding) {
    player.battingRating = std::int16_t(batting);
    player.bowlingRating = std::int16_t(bowling);
    player.fieldingRating = std::int16_t(fielding);
    player.battingRatingHistory[0] = std::uint16_t(startBatting);
    player.bowlingRatingHistory[0] = std::uint16_t(startBowling);
    player.fieldingRatingHistory[0] = std::uint16_t(startFielding);
    player.highestBattingRating = std::int16_t(highestBatting);
    player.highestBowlingRating = std::int16_t(highestBowling);
    player.highestFieldingRating = std::int16_t(highestFielding);
}

void SetTypes(PlayerStructure& player, int battingClass, int rate, int bowlingType, int role,
              int fieldingType, int position, int battingSkill, int bowlingSkill, int fieldingSkill,
              int morale) {
    player.battingClass = std::uint8_t(battingClass);
    player.scoringRate = std::uint8_t(rate);
    player.bowlingType = std::int8_t(bowlingType);
    player.bowlingRole = std::uint8_t(role);
    player.fieldingType = std::uint8_t(fieldingType);
    player.battingPosition = std::uint8_t(position);
    player.battingSkill = std::uint8_t(battingSkill);
    player.bowlingSkill = std::uint8_t(bowlingSkill);
    player.fieldingSkill = std::uint8_t(fieldingSkill);
    player.morale = std::int8_t(morale);
}

class DetailsReport : public ::testing::Test {
  protected:
    void SetUp() override {
        SetUpAveragesSquads();
        SetTypes(PlayerTable[kWade], 1, 55, 2, 8, 4, 1, 88, 22, 7, 5);
        SetRatings(PlayerTable[kWade], 612, 140, 230, 615, 140, 221, 700, 155, 230);
        SetTypes(PlayerTable[kXavier], 8, 39, -1, 1, 16, 7, 41, 60, 20, 9);
        SetRatings(PlayerTable[kXavier], 310, 0, 402, 290, 0, 402, 330, 0, 410);
        SetTypes(PlayerTable[kYoung], 16, 60, 64, 128, 1, 11, 12, 61, 2, -1);
        SetRatings(PlayerTable[kYoung], 80, 655, 90, 80, 640, 99, 95, 662, 112);
        SetTypes(PlayerTable[kZeller], 2, 45, 0, 1, 2, 3, 60, 0, 5, 3);
        SquadTable[kCareerSquad].results = {4, 3, 1, 0, 0};
        GroundStructure& ground = GroundTable[0];
        SetTextField(ground.name, "Lord's & <Oval>");
        ground.results = {3, 1, 0, 2, 0};
    }

    // What the writer puts into a plain text file.
    std::string Text(const std::function<void()>& write) {
        const std::filesystem::path path = folder / "written.txt";
        EXPECT_EQ(OpenOutputFileNamed(path), 1);
        write();
        CloseOutputFile();
        return ReadFileBytes(path);
    }

    // The body the writer puts into an HTML page, between the page's head and foot.
    std::string Html(const std::function<void()>& write) {
        CurrentFileName = folder / "written.htm";
        EXPECT_EQ(OpenHtmlPage(), 1);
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
    SetUpAveragesLeague();
    const struct {
        const char* golden;
        std::function<void()> write;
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
    const std::function<void()> writers[] = {
        [] { WriteSquadDetailsText(65535, kHighestRatingsTable); },
        [] { WriteSquadDetailsHtml(65535, kCurrentRatingsTable); },
        [] { WritePlayerDetailsText(65535); },
        [] { WritePlayerDetailsHtml(65535); },
        [] { WriteGroundDetailsText(65535); },
        [] { WriteGroundDetailsHtml(65535); },
        [] { WriteGroundDetailsText(1); }, // beyond the table
    };
    for (const auto& write : writers) {
        EXPECT_EQ(Text(write), "");
        EXPECT_EQ(Html(write), "");
    }
}

TEST_F(DetailsReport, AGroundWithoutTestsShowsItsNameAloneAndSharesFollowTheCounts) {
    GroundTable[0].results = {0, 0, 0, 0, 0};
    EXPECT_EQ(Text([] { WriteGroundDetailsText(0); }),
              std::string(31, ' ') + "Lord's & <Oval>\n\n");
    EXPECT_EQ(Html([] { WriteGroundDetailsHtml(0); }), "<h3>Lord's &amp; &lt;Oval&gt;</h3>\n");
    SquadTable[kCareerSquad].results = {3, 1, 2, 0, 0};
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
        EXPECT_EQ(std::vector<std::string>(std::begin(row.values), std::end(row.values)), c.values);
        EXPECT_EQ(std::vector<std::string>(std::begin(row.changes), std::end(row.changes)),
                  c.changes);
    }
    SquadTable[kUnusedSquad].playerCount = 0;
    SetTextField(SquadTable[kUnusedSquad].name, "Empty");
    EXPECT_EQ(Text([] { WriteCurrentRatingsText(kUnusedSquad); }),
              std::string(27, ' ') + "Current Ratings - Empty\n\nPlayer" + std::string(29, ' ') +
                  "Batting        Bowling        Fielding\n");
}

} // namespace
