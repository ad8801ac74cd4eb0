// The rankers of the career, rating and rate lists: their orders at ties and at the values that
// stand for none (never out, no wicket, no ball faced), the players they leave out, and tables
// of more players than the order once held.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "competition/ranked_lists.h"
#include "competition/state.h"
#include "data/state.h"
#include "data/tables.h"
#include "data/text_field.h"
#include "tests/competition/averages_fixture.h"
#include "tests/support/headless.h"

namespace {

// Replaces the tables with freshly constructed ones for that many players. The counts must be set
// first, because AllocateTables takes no arguments and sizes the tables from them. The count is
// stored in 16 signed bits, so it may not pass 32767.
void MakePlayers(int count) {
    TableCounts = NumberStructure{std::int16_t(count), 1, 1, 1, 1, 0, 0};
    AllocateTables();
    ConstructTables();
}

// The reference points into PlayerTable, so it has to be fetched again after MakePlayers has
// rebuilt the tables.
PlayerStats& Career(int player) {
    return PlayerTable[player].career;
}

// Copies the head of SortIndex, which the rankers fill with player numbers, first place first.
// SortIndex must hold at least count entries.
std::vector<std::uint16_t> Ranked(int count) {
    return std::vector<std::uint16_t>(SortIndex.begin(), SortIndex.begin() + count);
}

// One ranking to check: the setup fills in the players, the ranker sorts them and returns how many
// it ranked, and the resulting SortIndex is compared with the order.
struct RankCase {
    const char* what;
    int (*rank)();
    std::function<void()> setUp; // of players 0 to 4
    std::vector<std::uint16_t> order;
};

// The setups run when a case is reached, not when this table is built, so they work on the tables
// made for that case. Players a setup does not touch have played no Test.
const RankCase kCareerCases[] = {
    {"equal runs: the fewer Tests first, then the lower average; no Test last",
     RankRunsTests,
     [] {
         SetBatting(Career(0), {60, 100, 0, 5000, 150, 0, 10, 20, 9000});
         SetBatting(Career(1), {50, 100, 10, 4050, 150, 0, 10, 20, 9000});
         // SetBatting works out the average from the runs it is given, here 4050 / 90 = 45.
         // Raising the runs afterwards makes players 0, 1 and 2 equal at 5000 runs while their
         // averages stay at 50, 45 and 40, so the average can decide between players 1 and 2.
         Career(1).batting.runs = 5000;
         SetBatting(Career(2), {50, 100, 0, 4000, 150, 0, 10, 20, 9000});
         Career(2).batting.runs = 5000;
         SetBatting(Career(4), {1, 1, 0, 10, 10, 0, 0, 0, 12});
     },
     {2, 1, 0, 4, 3}},
    {"players equal in runs, Tests and average change places at every pass",
     RankRunsTests,
     [] {
         // Players 0, 1, 2 and 4 are equal. The expected order is what five full passes over
         // neighbours give when equal neighbours are swapped too: 1 2 3 4 0, then 2 3 4 0 1, 3 4 0
         // 1 2, 3 0 1 2 4 and at last 3 1 2 4 0. A stable sort, or one that stops early, would end
         // differently.
         for (int player = 0; player < 3; ++player) {
             SetBatting(Career(player), {5, 10, 5, 100, 30, 0, 0, 0, 200});
         }
         SetBatting(Career(3), {5, 10, 2, 200, 30, 0, 0, 0, 300});
         SetBatting(Career(4), {5, 10, 5, 100, 30, 0, 0, 0, 200});
     },
     {3, 1, 2, 4, 0}},
    {"never out after every real average, among themselves by their runs",
     RankBattingAverage,
     [] {
         // Players 1 and 2 both average 40 (400 / 10 and 800 / 20), and the one with more runs
         // goes first. Players 0 and 4 were not out in each innings, so they have no average and
         // follow by runs, 500 before 300.
         SetBatting(Career(0), {5, 5, 5, 300, 90, 1, 0, 2, 500});
         SetBatting(Career(1), {8, 11, 1, 400, 90, 0, 0, 2, 700});
         SetBatting(Career(2), {9, 21, 1, 800, 90, 0, 1, 4, 1500});
         SetBatting(Career(3), {7, 11, 1, 550, 90, 0, 1, 3, 900});
         SetBatting(Career(4), {6, 6, 6, 500, 90, 1, 0, 3, 800});
     },
     {3, 2, 1, 4, 0}},
    {"equal hundreds: the fewer Tests first",
     RankHundreds,
     [] {
         SetBatting(Career(0), {20, 30, 0, 900, 120, 0, 3, 2, 1500});
         SetBatting(Career(1), {15, 25, 0, 800, 120, 0, 3, 2, 1500});
         SetBatting(Career(3), {10, 20, 0, 500, 101, 0, 1, 2, 900});
         // Player 4 has a Test but no hundred and still comes before player 2, who has no Test.
         SetBatting(Career(4), {1, 2, 0, 5, 5, 0, 0, 0, 9});
     },
     {1, 0, 3, 4, 2}},
    {"wickets are counted whole past 32767; equal wickets: fewer Tests, then the lower average",
     RankWickets,
     [] {
         SetBowling(Career(0), {30, 6000, 100, 2500, 100, 6, 40});
         SetBowling(Career(1), {30, 6000, 100, 2200, 100, 6, 40});
         SetBowling(Career(2), {25, 6000, 100, 3000, 100, 6, 40});
         // 40000 wickets would be negative if read as a signed 16-bit number and would sink to the
         // end. Below it, player 2 leads the three on 100 wickets with 25 Tests, then player 1 at
         // 22 a wicket goes before player 0 at 25.
         SetBowling(Career(3), {200, 900000, 9000, 400000, 40000, 9, 10});
         SetBowling(Career(4), {3, 100, 0, 80, 0, 0, 80});
     },
     {3, 2, 1, 0, 4}},
    {"equal averages: the more wickets first; no wicket after, no Test last",
     RankBowlingAverage,
     [] {
         // Players 0 and 1 both average 25 (2500 / 100 and 3000 / 120), so the 120 wickets decide.
         // Player 4 follows at 27, then player 2 without a wicket.
         SetBowling(Career(0), {30, 6000, 100, 2500, 100, 6, 40});
         SetBowling(Career(1), {35, 7000, 100, 3000, 120, 6, 40});
         SetBowling(Career(2), {5, 300, 10, 50, 0, 0, 50});
         SetBowling(Career(4), {3, 100, 0, 81, 3, 2, 30});
     },
     {1, 0, 4, 2, 3}},
    {"catches are counted whole past 32767",
     RankFielderTests,
     [] {
         Career(0).fielding = {10, 10, 0, 0};
         Career(2).fielding = {300, 40000, 0, 0};
         Career(3).fielding = {10, 10, 0, 0};
     },
     {2, 0, 3, 1, 4}},
    {"a keeper's catches and stumpings are added up whole",
     RankKeeperTests,
     [] {
         Career(0).fielding = {300, 0, 60000, 0};
         // The sum of 70000 does not fit in 16 bits: wrapped, it would be 4464 and fall behind the
         // 60000 of player 0.
         Career(1).fielding = {300, 0, 40000, 30000};
         Career(2).fielding = {10, 0, 5, 5};
     },
     {1, 0, 2, 3, 4}},
    {"equal points averages: the more points first",
     RankRatingAverage,
     [] {
         // Players 0 and 1 both average 100 and are split by their points; player 2 leads at 120
         // with the fewest.
         SetPoints(Career(0), 10, 1000, 150);
         SetPoints(Career(1), 20, 2000, 150);
         SetPoints(Career(2), 5, 600, 150);
     },
     {2, 1, 0, 3, 4}},
    {"equal ratings: the more Tests first; no batting Test last",
     RankBattingRating,
     [] {
         for (int player = 0; player < 5; ++player) {
             PlayerTable[player].battingRating = std::int16_t(100 + player);
         }
         PlayerTable[0].battingRating = 500;
         Career(0).batting.tests = 10;
         PlayerTable[1].battingRating = 500;
         Career(1).batting.tests = 20;
         PlayerTable[2].battingRating = 50;
         PlayerTable[3].battingRating = 300;
         Career(3).batting.tests = 5;
         // A rating below zero still ranks ahead of player 2's 50, because player 2 has no batting
         // Test.
         PlayerTable[4].battingRating = -20;
         Career(4).batting.tests = 1;
     },
     {1, 0, 3, 4, 2}},
};

class Rankers : public ::testing::Test {
  protected:
    void SetUp() override { MakePlayers(5); }
};

TEST_F(Rankers, OrderTiesAndThePlayersWithoutFiguresAsTheirListsDo) {
    for (const RankCase& c : kCareerCases) {
        SCOPED_TRACE(c.what);
        // Rebuilds the players so that no career from the case before is left behind.
        MakePlayers(5);
        c.setUp();
        ASSERT_EQ(c.rank(), 5);
        EXPECT_EQ(Ranked(5), c.order);
    }
}

TEST_F(Rankers, PassOverUnnamedSlotsAndLeaveTheRestOfTheOrderAlone) {
    // The eight entries of 77 show what a ranker writes: with three players ranked, the five
    // entries after them must still be 77.
    SortIndex.assign(8, 77);
    SetTextField(PlayerTable[1].surname, "");
    SetTextField(PlayerTable[3].surname, "");
    // Initials alone do not make a player count as named: the surname decides. Players 1 and 3 are
    // given the most catches, so they would head the list if they were not passed over.
    SetTextField(PlayerTable[3].initials, "A.B.");
    Career(1).fielding = {99, 99, 0, 0};
    Career(3).fielding = {99, 98, 0, 0};
    Career(4).fielding = {2, 1, 0, 0};
    EXPECT_EQ(RankFielderTests(), 3);
    EXPECT_EQ(std::vector<std::uint16_t>(SortIndex.begin(), SortIndex.begin() + 8),
              (std::vector<std::uint16_t>{4, 0, 2, 77, 77, 77, 77, 77}));
    std::vector<float> rates(5);
    EXPECT_EQ(RankEconomy(rates), 3);
    EXPECT_EQ(Ranked(3), (std::vector<std::uint16_t>{0, 2, 4}));
    SetTextField(PlayerTable[0].surname, "");
    SetTextField(PlayerTable[2].surname, "");
    SetTextField(PlayerTable[4].surname, "");
    // With no named player the ranker returns 0 and writes nothing, so the first entry is still
    // the 0 left by the economy ranking.
    EXPECT_EQ(RankWickets(), 0);
    EXPECT_EQ(SortIndex[0], 0);
}

TEST_F(Rankers, WorkOutEachRateAndOrderByItAlone) {
    SetBatting(Career(0), {5, 10, 0, 100, 50, 0, 0, 1, 250});
    SetBatting(Career(1), {20, 20, 0, 800, 150, 0, 3, 5, 2000});
    SetBowling(Career(1), {20, 600, 10, 300, 20, 5, 40});
    SetBowling(Career(2), {20, 600, 10, 300, 20, 5, 40});
    SetBowling(Career(3), {3, 120, 1, 50, 3, 2, 15});
    SetBowling(Career(4), {9, 90, 0, 88, 0, 0, 88});
    // Starts at -1, a value that none of the rates takes, so an entry a ranker fails to write
    // shows up. The rates are indexed by player number, not by place in the list.
    std::vector<float> rates(5, -1.0f);
    struct Rates {
        const char* what;
        int (*rank)(std::vector<float>&);
        std::vector<float> rates;
        std::vector<std::uint16_t> order;
    };
    // In the lowest-first lists 99999 stands for a player without a rate, one with no wicket or no
    // ball bowled, and so puts him last. Player 4's economy is 88 runs from 15 overs, 5.8667,
    // though he took no wicket.
    const Rates cases[] = {
        // 100 runs from 250 balls; no ball faced is 0, and equal rates keep their order.
        {"scoring rate", RankBattingSR, {40.0f, 40.0f, 0.0f, 0.0f, 0.0f}, {0, 1, 2, 3, 4}},
        // 3 hundreds and 5 fifties in 20 innings.
        {"fifties", RankPercent50, {10.0f, 40.0f, 0.0f, 0.0f, 0.0f}, {1, 0, 2, 3, 4}},
        // Equal rates change places at every pass of a lowest-first list.
        {"strike rate", RankBowlingSR, {99999.0f, 30.0f, 30.0f, 40.0f, 99999.0f}, {1, 2, 3, 4, 0}},
        {"economy", RankEconomy, {99999.0f, 3.0f, 3.0f, 2.5f, 5.8666668f}, {3, 1, 2, 4, 0}},
    };
    for (const Rates& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(c.rank(rates), 5);
        for (int player = 0; player < 5; ++player) {
            EXPECT_FLOAT_EQ(rates[std::size_t(player)], c.rates[std::size_t(player)]) << player;
        }
        EXPECT_EQ(Ranked(5), c.order);
    }
}

// The order and the rates hold every player of a table far larger than 4096.
TEST_F(Rankers, RankTablesOfMoreThan4096Players) {
    constexpr int kPlayers = 4200;
    MakePlayers(kPlayers);
    for (int player = 0; player < kPlayers; ++player) {
        // The runs fall by one for each player, from 5000 to 801, so the scoring rates all differ
        // and the expected order has no ties.
        SetBatting(Career(player), {10, 10, 0, 5000 - player, 50, 0, 1, 0, 20000});
    }
    // The leader sits past number 4096, so a list cut off there would lose him. He has 3 hundreds
    // against 1, and 900 runs from 300 balls make a rate of 300.
    SetBatting(Career(4150), {10, 10, 0, 900, 200, 0, 3, 0, 300});
    ASSERT_EQ(RankHundreds(), kPlayers);
    ASSERT_GE(SortIndex.size(), std::size_t(kPlayers));
    EXPECT_EQ(SortIndex[0], 4150);
    EXPECT_EQ(SortIndex[kPlayers - 1], kPlayers - 1);
    std::vector<float> rates(kPlayers);
    ASSERT_EQ(RankBattingSR(rates), kPlayers);
    EXPECT_EQ(SortIndex[0], 4150);
    EXPECT_FLOAT_EQ(rates[4150], 300.0f);
    EXPECT_EQ(SortIndex[1], 0);
    EXPECT_EQ(SortIndex[kPlayers - 1], kPlayers - 1);
}

TEST_F(Rankers, RatesAreHeldForEveryPlayerAndGivenBack) {
    // Starts with the wrong size and a nonzero value, to show that AllocateRates both resizes to
    // the number of players and clears what was there.
    std::vector<float> rates = {1.0f};
    ASSERT_TRUE(AllocateRates(rates));
    EXPECT_EQ(rates, std::vector<float>(5, 0.0f));
    FreeRates(rates);
    // The capacity is checked, not just the size, because clearing a vector would keep its memory.
    EXPECT_EQ(rates.capacity(), 0u);
    EXPECT_TRUE(Headless().shownBoxes.empty());
}

} // namespace
