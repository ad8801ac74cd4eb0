// The series' working copies: storing them, installing them in the spare slots, refusing bad data.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "data/series_copies.h"
#include "data/state.h"
#include "data/tables.h"

namespace {

// Checks how a series keeps its own copies of squads, players and grounds and puts teams into the
// spare table slots behind the database records. Each test fills the global tables, stores the
// teams into CurrentSeries, then changes something and installs. Current.useSeriesCopies selects
// whether the install reads the series' copies or the database. After an install
// CurrentSeries.squad points at the spare squads, kSquads for side 0 and kSquads + 1 for side 1.
// Refused operations must leave the series, player and squad tables byte for byte as they were.
constexpr int kPlayers = 80;
constexpr int kSquads = 4;
constexpr int kGrounds = 8;

class SeriesCopies : public ::testing::Test {
  protected:
    // The tests also call this directly to start each loop pass with newly initialised tables.
    void SetUp() override {
        ASSERT_EQ(ReallocateAndInitTables(NumberStructure{kPlayers, kSquads, kGrounds, 2, 1, 0, 0}),
                  1);
        Current.useSeriesCopies = 0;
    }

    // Squad s of n players: home players from 0, away players from 40; the last two of the
    // home side share a surname.
    static void BuildSquad(int s, int n) {
        SquadStructure& squad = SquadTable[s];
        std::snprintf(squad.name, sizeof squad.name, "Side %d", s);
        squad.playerCount = std::uint16_t(n);
        squad.groundCount = 6;
        for (int i = 0; i < n; ++i) {
            // Forty indices per side keep the largest side, 30 players, clear of the other: side 1
            // takes 40 to 69, within the 80 database players.
            const int index = 40 * s + i;
            PlayerStructure& player = PlayerTable[index];
            std::snprintf(player.surname, sizeof player.surname, "Bat%d_%02d", s, i);
            std::strcpy(player.initials, "A");
            player.battingSkill = std::uint8_t(10 + i);
            player.battingRating = 500;
            squad.players[i] = std::int16_t(index);
        }
        // The last two home players become "Twin" with initials A and B, so their display names
        // need the initials to tell them apart.
        if (s == 0) {
            std::strcpy(PlayerTable[n - 1].surname, "Twin");
            std::strcpy(PlayerTable[n - 2].surname, "Twin");
            std::strcpy(PlayerTable[n - 2].initials, "B");
        }
        for (int g = 0; g < 6; ++g) {
            squad.grounds[g] = std::int16_t(g);
        }
    }

    static void SetUpSeries(int players) {
        BuildSquad(0, players);
        BuildSquad(1, players);
        for (int g = 0; g < kGrounds; ++g) {
            std::snprintf(GroundTable[g].name, sizeof GroundTable[g].name, "Oval %d", g);
        }
        CurrentSeries.squad[0] = 0;
        CurrentSeries.squad[1] = 1;
        for (int t = 0; t < 6; ++t) {
            // Runs backwards, 5 for the first Test down to 0 for the sixth, while the squads list
            // their grounds as 0 to 5. A mix-up of the two orders therefore shows in the ground
            // names.
            CurrentSeries.testGround[t] = std::uint8_t(5 - t);
        }
    }

    // Spare players follow the database, 30 slots to a side: side 1, slot 2 is 80 + 30 + 2 = 112.
    static PlayerStructure& SparePlayer(int side, int slot) {
        return PlayerTable[kPlayers + 30 * side + slot];
    }
};

TEST_F(SeriesCopies, SidesOf11_20And30PlayersInstallFromTheirCopiesAfterTheDatabaseChanged) {
    for (const int n : {11, 20, 30}) {
        SCOPED_TRACE(n);
        SetUp();
        SetUpSeries(n);
        // Marks the spare slots with a byte that no built player has as batting skill (those run
        // from 10 to 39), so written and untouched slots can be told apart.
        std::memset(&PlayerTable[kPlayers], 0x5A, kSparePlayerSlots * sizeof(PlayerStructure));
        ASSERT_TRUE(StoreSeriesTeams());
        // Renames a home player, the away squad and the first Test's ground after storing, so the
        // old names can only come from the copies.
        std::strcpy(PlayerTable[0].surname, "Renamed");
        std::strcpy(SquadTable[1].name, "Renamed");
        std::strcpy(GroundTable[5].name, "Renamed");

        Current.useSeriesCopies = 1;
        ASSERT_TRUE(InstallSeriesTeams());
        ASSERT_EQ(CurrentSeries.squad[0], kSquads);
        ASSERT_EQ(CurrentSeries.squad[1], kSquads + 1);
        const SquadStructure& home = SquadTable[kSquads];
        const SquadStructure& away = SquadTable[kSquads + 1];
        EXPECT_STREQ(home.name, "Side 0");
        EXPECT_STREQ(away.name, "Side 1");
        EXPECT_EQ(home.playerCount, n);
        EXPECT_EQ(home.players[0], kPlayers);
        // With 11 players the last away player is in slot 80 + 30 + 10 = 120.
        EXPECT_EQ(away.players[n - 1], kPlayers + 30 + n - 1);
        EXPECT_STREQ(SparePlayer(0, 0).surname, "Bat0_00");
        EXPECT_EQ(SparePlayer(1, n - 1).battingSkill, 10 + n - 1);
        EXPECT_EQ(SparePlayer(0, 0).battingRating, 0); // ratings are not part of a copy
        EXPECT_STREQ(home.displayNames[0], "Bat0_00");
        // The shared surname gets its initials added, whereas the unique "Bat0_00" above stays as
        // it is.
        EXPECT_STREQ(home.displayNames[n - 1], "Twin A");
        EXPECT_STREQ(home.displayNames[n - 2], "Twin B");
        EXPECT_STREQ(GroundTable[kGrounds].name, "Oval 5");
        EXPECT_EQ(home.grounds[0], kGrounds);
        // For 30 players, slot n of side 0 would be slot 0 of side 1, which the install has
        // filled, so the check applies to shorter sides only.
        if (n < 30) {
            EXPECT_EQ(SparePlayer(0, n).battingSkill, 0x5A); // slots past the side untouched
        }

        Current.useSeriesCopies = 1;
        // CurrentSeries.squad already names the spare squads here. Installing from the copies
        // again must still work and overwrite the change.
        std::strcpy(SparePlayer(0, 0).surname, "Scribble");
        ASSERT_TRUE(InstallSeriesTeams());
        EXPECT_STREQ(SparePlayer(0, 0).surname, "Bat0_00");
    }
}

TEST_F(SeriesCopies, InstallingFromTheDatabaseWorksOnTheDatabasePlayers) {
    SetUpSeries(11);
    ASSERT_TRUE(StoreSeriesTeams());
    Current.useSeriesCopies = 0;
    ASSERT_TRUE(InstallSeriesTeams());
    const SquadStructure& home = SquadTable[CurrentSeries.squad[0]];
    EXPECT_EQ(CurrentSeries.squad[0], kSquads);
    // The squad keeps the database index 3, not 83, although spare slot 3 is filled too. That slot
    // has the rating 500, which an install from the copies leaves at 0.
    EXPECT_EQ(home.players[3], 3);
    EXPECT_STREQ(SparePlayer(0, 3).surname, "Bat0_03");
    EXPECT_EQ(SparePlayer(0, 3).battingRating, 500);
    // Ground 5 is the first Test's ground, while the spare ground holds "Oval 0", the first in the
    // home squad's own list.
    EXPECT_EQ(home.grounds[0], 5);
    EXPECT_STREQ(GroundTable[kGrounds].name, "Oval 0");
}

TEST_F(SeriesCopies, BadCountsAndIndicesAreRefusedWithNothingCopied) {
    struct BadCase {
        const char* name;
        void (*spoil)();
        bool (*operation)();
        std::uint16_t useCopies;
    };
    // Counts are one past the limit: 31 players for 30 slots, 7 grounds for 6. Some indices, such
    // as squad kSquads or player kPlayers + 3, fall in the spare slots, which exist in memory but
    // are no database records, and must be refused as well.
    const BadCase cases[] = {
        {"store: no squad", [] { CurrentSeries.squad[1] = -1; }, StoreSeriesTeams, 0},
        {"store: squad past the count", [] { CurrentSeries.squad[0] = kSquads; }, StoreSeriesTeams,
         0},
        {"store: 31 players", [] { SquadTable[1].playerCount = 31; }, StoreSeriesTeams, 0},
        {"store: 7 grounds", [] { SquadTable[0].groundCount = 7; }, StoreSeriesTeams, 0},
        {"store: player past the count", [] { SquadTable[1].players[4] = kPlayers; },
         StoreSeriesTeams, 0},
        {"store: ground past the count", [] { SquadTable[0].grounds[2] = kGrounds; },
         StoreSeriesTeams, 0},
        {"install: copy of 31 players", [] { CurrentSeries.squadCopy[1].playerCount = 31; },
         InstallSeriesTeams, 1},
        {"install: copy of 7 grounds", [] { CurrentSeries.squadCopy[0].groundCount = 7; },
         InstallSeriesTeams, 1},
        {"install: squad 65535", [] { CurrentSeries.squad[0] = -1; }, InstallSeriesTeams, 0},
        {"install: squad past the count", [] { CurrentSeries.squad[1] = kSquads + 1; },
         InstallSeriesTeams, 0},
        {"install: copied player past the count",
         [] { CurrentSeries.squadCopy[0].players[2] = kPlayers + 3; }, InstallSeriesTeams, 0},
        {"install: copy longer than the database squad",
         [] {
             // The copy still has 11 players while the database squad now has 5, so copy entries 5
             // to 10 have no counterpart left.
             SquadTable[0].playerCount = 5;
             for (int i = 5; i < 30; ++i) {
                 SquadTable[0].players[i] = -1;
             }
         },
         InstallSeriesTeams, 0},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        SetUpSeries(11);
        ASSERT_TRUE(StoreSeriesTeams());
        c.spoil();
        Current.useSeriesCopies = c.useCopies;
        // The snapshots are taken after the spoiling and the flag change, so that only what the
        // operation itself writes can make a difference.
        auto series = std::make_unique<SeriesStructure>(CurrentSeries);
        // Includes the spare slots, since an install that stopped halfway would show there first.
        const std::size_t tableBytes =
            std::size_t(kPlayers + kSparePlayerSlots) * sizeof(PlayerStructure);
        auto players = std::make_unique<std::uint8_t[]>(tableBytes);
        std::memcpy(players.get(), PlayerTable, tableBytes);
        auto squads = std::make_unique<SquadStructure[]>(kSquads + kSpareSquadSlots);
        std::memcpy(squads.get(), SquadTable,
                    (kSquads + kSpareSquadSlots) * sizeof(SquadStructure));

        EXPECT_FALSE(c.operation());
        EXPECT_EQ(std::memcmp(series.get(), &CurrentSeries, sizeof CurrentSeries), 0);
        EXPECT_EQ(std::memcmp(players.get(), PlayerTable, tableBytes), 0);
        EXPECT_EQ(std::memcmp(squads.get(), SquadTable,
                              (kSquads + kSpareSquadSlots) * sizeof(SquadStructure)),
                  0);
    }
}

// A Test's ground byte of 255 means none, also in a database of more grounds than that.
TEST_F(SeriesCopies, ATestWithoutAGroundKeepsItsCopyWhateverTheNumberOfGrounds) {
    // With 300 grounds, 255 is also a valid index, so a range check alone would take "Oval 255"
    // for the third Test's ground.
    ASSERT_EQ(ReallocateAndInitTables(NumberStructure{kPlayers, kSquads, 300, 2, 1, 0, 0}), 1);
    SetUpSeries(11);
    std::strcpy(GroundTable[255].name, "Oval 255");
    CurrentSeries.testGround[2] = 255;
    std::strcpy(CurrentSeries.groundCopy[2].name, "Kept");
    // Neither source would give 7 here: the home squad lists ground 2 in this place, and the usual
    // Test ground would be 3.
    CurrentSeries.squadCopy[0].grounds[2] = 7;
    ASSERT_TRUE(StoreSeriesTeams());
    EXPECT_STREQ(CurrentSeries.groundCopy[2].name, "Kept");
    EXPECT_EQ(CurrentSeries.squadCopy[0].grounds[2], 7);
    // The Test after the one without a ground is still copied, from ground 5 - 3 = 2.
    EXPECT_STREQ(CurrentSeries.groundCopy[3].name, "Oval 2");
}

TEST_F(SeriesCopies, NothingIsCopiedWithoutTables) {
    // SetUp allocates the tables again before the next test, so freeing them here does not carry
    // over.
    FreeTables();
    EXPECT_FALSE(StoreSeriesTeams());
    EXPECT_FALSE(InstallSeriesTeams());
}

} // namespace
