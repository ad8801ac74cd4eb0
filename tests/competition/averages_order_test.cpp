// The order of a squad's players in the averages lists: best average first, players without an
// average after the others, ties as the passes of exchanges leave them.
#include <gtest/gtest.h>

#include <vector>

#include "competition/averages_order.h"
#include "competition/state.h"
#include "data/state.h"
#include "data/tables.h"
#include "tests/competition/averages_fixture.h"

namespace {

std::vector<int> Order(int (*order)(const AveragesSource&), const AveragesSource& source) {
    const int count = order(source);
    return std::vector<int>(SortIndex.begin(), SortIndex.begin() + count);
}

class AveragesOrder : public ::testing::Test {
  protected:
    void SetUp() override { SetUpAveragesSquads(); }
};

TEST_F(AveragesOrder, PutsPlayersWithoutAnAverageAfterTheOthers) {
    struct Case {
        const char* what;
        int (*order)(const AveragesSource&);
        AveragesSource source;
        std::vector<int> expected;
    };
    const Case cases[] = {
        // 61.25, 45.00 twice, 11.00; never out with 30 and 12 runs; no ball faced; no innings.
        {"home batting", OrderByBattingAverage, {0, kSeriesAverages}, {0, 5, 1, 6, 2, 3, 4, 7}},
        // 7.40, 15.00 twice; no wicket for 25 and 40 runs; never bowled.
        {"home bowling", OrderByBowlingAverage, {0, kSeriesAverages}, {1, 5, 4, 2, 3, 7, 0, 6}},
        {"away batting", OrderByBattingAverage, {1, kSeriesAverages}, {0, 1, 2}},
        // 28.35, 37.625, no wicket.
        {"away bowling", OrderByBowlingAverage, {1, kSeriesAverages}, {0, 1, 2}},
        // 44.56, never bowled, 25.00, no Test.
        {"career bowling", OrderByBowlingAverage, {kCareerSquad, kCareerAverages}, {2, 0, 1, 3}},
        // 100.00, 70.00, 100.00, no Test.
        {"career points", OrderByPointsAverage, {kCareerSquad, kCareerAverages}, {2, 0, 1, 3}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Order(c.order, c.source), c.expected) << c.what;
    }
}

TEST_F(AveragesOrder, LeavesTiesAsTheirNumberOfPassesDoes) {
    struct Case {
        std::vector<float> averages;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {{20, 30, 20, 10}, {1, 0, 2, 3}},
        // One player more gives the two of 20 one exchange more.
        {{20, 30, 20, 10, 5}, {1, 2, 0, 3, 4}},
        {{5, 5, 5}, {0, 1, 2}},
    };
    SquadStructure& squad = SquadTable[kUnusedSquad];
    for (const Case& c : cases) {
        squad.playerCount = std::uint16_t(c.averages.size());
        for (std::size_t slot = 0; slot < c.averages.size(); ++slot) {
            squad.players[slot] = std::int16_t(40 + slot);
            PlayerTable[40 + slot].career.batting.average = c.averages[slot];
        }
        EXPECT_EQ(Order(OrderByBattingAverage, {kUnusedSquad, kCareerAverages}), c.expected);
    }
}

TEST_F(AveragesOrder, ReadsTheLeagueFiguresOnlyOfASquadOfTheLeague) {
    SetUpAveragesLeague();
    // League slot 1's own cell: 50.00 for slot 0 and 40.00 for slot 2; the others have none.
    EXPECT_EQ(Order(OrderByBattingAverage, {kCareerSquad, kLeagueAverages}),
              (std::vector<int>{0, 2, 1, 3}));
    EXPECT_EQ(OrderByBattingAverage({kUnusedSquad, kLeagueAverages}), 0);
    CurrentLeague.kind = 0;
    EXPECT_EQ(OrderByBattingAverage({kCareerSquad, kLeagueAverages}), 0);
}

TEST_F(AveragesOrder, SizesTheSharedOrderFromTheTablesAndKeepsALargerOne) {
    OrderByBattingAverage({0, kSeriesAverages});
    EXPECT_EQ(SortIndex.size(), std::size_t(TableCounts.players + kSparePlayerSlots));
    SortIndex.assign(5000, 0);
    const std::uint16_t* held = SortIndex.data();
    OrderByBowlingAverage({kCareerSquad, kCareerAverages});
    EXPECT_EQ(SortIndex.data(), held);
    EXPECT_EQ(SortIndex.size(), 5000u);
}

} // namespace
