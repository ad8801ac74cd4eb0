// The starter database: it imports cleanly and holds a league's worth of full squads and varied
// grounds.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/league_record.h"
#include "data/state.h"
#include "data/text_database_modes.h"
#include "data/text_database_writer.h"
#include "data/text_import.h"
#include "tests/data/text_database_fixture.h"
#include "tests/support/headless.h"
#include "tests/support/temp_folder.h"

namespace {

// Imports the sample database into the shared tables and checks what arrived. SetUp rebuilds the
// tables at their start-up counts before each test and then imports the file in Replace mode, so
// no test depends on what another left behind. The tests then read the global tables directly: one
// looks at messages and counts, one writes the tables out again and compares bytes, and two
// measure how varied the squads and grounds are.
const std::filesystem::path kStarterFile = std::filesystem::path(ZOVURID_SAMPLE_DIR) / "Data.txt";

class StarterDatabase : public ::testing::Test {
  protected:
    void SetUp() override {
        MakeTables(StartUpTableCounts());
        // The mode is a global rather than an argument, so it has to be set before the import
        // call.
        ImportMode = kImportReplace;
        ASSERT_EQ(ImportDatabaseText(kStarterFile), 1);
    }
};

TEST_F(StarterDatabase, ImportsInReplaceModeWithoutAMessage) {
    EXPECT_TRUE(Headless().shownBoxes.empty());
    EXPECT_EQ(TableCounts.squads, kMaxLeagueSquads);
    EXPECT_GE(TableCounts.grounds, 2 * kMaxLeagueSquads);
}

TEST_F(StarterDatabase, WritesBackAsTheSameFile) {
    TempFolder folder;
    MarkEverythingForExport();

    ASSERT_EQ(WriteDatabaseText(folder / "Data.txt"), 1);

    // A byte comparison also holds the sample to the writer's own layout, so a hand edit that
    // changes only spacing or line order fails here.
    EXPECT_EQ(ReadFileBytes(folder / "Data.txt"), ReadFileBytes(kStarterFile));
}

TEST_F(StarterDatabase, EverySquadHasOpenersAKeeperBatsmenAllRoundersAndEveryKindOfBowler) {
    std::set<int> playersInSquads;
    for (int s = 0; s < TableCounts.squads; ++s) {
        const SquadStructure& squad = SquadTable[s];
        SCOPED_TRACE(squad.name);
        EXPECT_GE(squad.playerCount, 16);
        int keepers = 0;
        int openers = 0;
        int batsmen = 0;
        int allRounders = 0;
        std::set<int> bowlingTypes;
        for (int i = 0; i < squad.playerCount; ++i) {
            const PlayerStructure& player = PlayerTable[squad.players[i]];
            playersInSquads.insert(squad.players[i]);
            keepers += player.fieldingType == 16;
            openers += player.battingClass == 1;
            // Openers count here too, so two openers already supply two of the five batsmen.
            batsmen += player.battingClass == 1 || player.battingClass == 2;
            // The whole condition adds 0 or 1, so a class 4 player who also has both skills at 25
            // is counted once.
            allRounders +=
                player.battingClass == 4 ||
                (player.battingSkill >= 25 && player.bowlingSkill >= 25 && player.bowlingType > 0);
            if (player.bowlingType > 0 && player.bowlingRole >= 16) {
                bowlingTypes.insert(player.bowlingType);
            }
        }
        EXPECT_GE(keepers, 1);
        EXPECT_GE(openers, 2);
        EXPECT_GE(batsmen, 5);
        EXPECT_GE(allRounders, 2);
        // Equality rejects an extra type as well as a missing one.
        EXPECT_EQ(bowlingTypes, (std::set<int>{1, 2, 4, 8, 16, 32, 64}));
        EXPECT_EQ(squad.groundCount, 6);
    }
    // Every player belongs to one squad.
    EXPECT_EQ(int(playersInSquads.size()), TableCounts.players);
}

TEST_F(StarterDatabase, GroundsDifferInEveryRating) {
    // Sets drop repeats, so each size is the number of different values.
    std::set<int> spin, medium, fast, size, pitch, bounce, start, sunset, sunny, rain;
    for (int g = 0; g < TableCounts.grounds; ++g) {
        const GroundStructure& ground = GroundTable[g];
        spin.insert(ground.help.offSpin);
        medium.insert(ground.help.medium);
        fast.insert(ground.help.fast);
        size.insert(ground.help.size);
        pitch.insert(ground.pitch);
        bounce.insert(ground.bounce);
        start.insert(ground.startOfPlay);
        sunset.insert(ground.sunset);
        sunny.insert(ground.weather.verySunny);
        rain.insert(ground.weather.rain);
    }
    for (const auto* ratings : {&spin, &medium, &fast, &size, &pitch, &bounce, &sunny, &rain}) {
        EXPECT_GE(ratings->size(), 5u);
    }
    EXPECT_GE(start.size(), 3u);
    EXPECT_GE(sunset.size(), 3u);
}

} // namespace
