// A finished Test's figures added to the series, league and career statistics.
#include <gtest/gtest.h>

#include "competition/state.h"
#include "competition/test_statistics.h"
#include "data/state.h"
#include "tests/engine/match_fixture.h"

namespace {

// Builds innings by hand and checks what AddTestToStatistics adds to the career, series and league
// figures. Innings gives a cleared and ended innings, Bat and Bowl write figures into it, and Play
// sets how many innings count before adding them. Figures accumulate over repeated calls to Play
// within a test, which is how several Tests are imitated with one match.
class TestStatistics : public ::testing::Test {
  protected:
    void SetUp() override { SetUpMatch(); }

    // Innings k of the Test with the given batting side, begun and ended.
    static InningsStructure& Innings(int k, int battingSide) {
        // Initialising wipes the figures of the previous step, so reusing innings 0 adds only the
        // new ones. Position 10 of the fielding side keeps wicket, which decides how its catches
        // are counted.
        InningsStructure& innings = CurrentTest->innings[k];
        InitInningsStructure(innings);
        innings.battingSide = std::uint16_t(battingSide);
        innings.fieldingSide = std::uint16_t(1 - battingSide);
        innings.state = kInningsEnded;
        innings.keeper = 10;
        return innings;
    }

    static void Bat(InningsStructure& innings, int position, int runs, int howOut) {
        innings.batsmen[position].runs = std::uint16_t(runs);
        innings.batsmen[position].howOut = std::uint16_t(howOut);
        innings.batsmen[position].balls = std::uint16_t(runs * 2);
    }

    static void Bowl(InningsStructure& innings, int position, int wickets, int runs) {
        innings.bowlers[position].balls = 60;
        innings.bowlers[position].wickets = std::uint8_t(wickets);
        innings.bowlers[position].runs = std::uint16_t(runs);
    }

    // The index is one past the last innings played: 1 after innings 0 alone, 4 after a full Test.
    static void Play(int innings) {
        Current.inningsIndex = std::uint16_t(innings);
        AddTestToStatistics();
    }
};

// The average divides by dismissals, not innings: 50, then 100 / 1, 150 / 2 = 75 and 270 / 2 =
// 135. An equal score replaces the highest only when it is not out, so the second 50 takes over
// from the first and the third does not. The word stored beside it is the way of getting out
// itself, not a yes or no.
TEST_F(TestStatistics, BattingFiguresKeepTheHighestScoreNotOutAndTheAverage) {
    struct Step {
        int runs;
        int howOut;
        int highest;
        int notOutWord;
        float average;
    };
    const Step steps[] = {
        {50, kCaught, 50, kCaught, 50.0f},
        {50, kNotOut, 50, kNotOut, 100.0f},
        {50, kBowled, 50, kNotOut, 75.0f},
        {120, kNotOut, 120, kNotOut, 135.0f},
    };
    // A reference, so each pass reads the live career figures after Play.
    const BattingStats& career = SquadPlayer(0, 3).career.batting;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.runs);
        Bat(Innings(0, 0), 3, step.runs, step.howOut);
        Play(1);
        EXPECT_EQ(career.highestScore, step.highest);
        EXPECT_EQ(career.highestScoreNotOut, step.notOutWord);
        EXPECT_FLOAT_EQ(float(career.average), step.average);
    }
    EXPECT_EQ(career.innings, 4);
    EXPECT_EQ(career.notOuts, 2);
    // The 120 counts as a hundred and not also as a fifty, which leaves three fifties.
    EXPECT_EQ(career.hundreds, 1);
    EXPECT_EQ(career.fifties, 3);
    const int balls = career.ballsFaced;
    EXPECT_EQ(balls, 540);
    // Adding the figures runs through the positions using the current striker and bowler, and
    // leaves both at the last one, 10.
    EXPECT_EQ(Current.striker, 10);
    EXPECT_EQ(Current.bowler, 10);
}

// With no dismissal there is nothing to divide by, so large negative values stand in for the
// average: nought not out gives -100000, and a player who did not bat gets the lower -1000000.
TEST_F(TestStatistics, ABatsmanNeverOutOrWhoDidNotBat) {
    Bat(Innings(0, 0), 0, 0, kNotOut);
    Play(1);
    EXPECT_FLOAT_EQ(float(SquadPlayer(0, 0).career.batting.average), -100000.0f);
    EXPECT_EQ(SquadPlayer(0, 1).career.batting.innings, 0);
    EXPECT_FLOAT_EQ(float(SquadPlayer(0, 1).career.batting.average), -1000000.0f);
    EXPECT_EQ(CurrentSeries.stats[0][0].batting.innings, 1);
}

// More wickets win, and with equal wickets fewer runs: 0-30 beats 0-45, 0-40 changes nothing, and
// 1-80 beats 0-30 despite the runs. The totals are 355 runs for 7 wickets.
TEST_F(TestStatistics, BestBowlingFollowsWicketsThenRuns) {
    struct Step {
        int wickets;
        int runs;
        int bestWickets;
        int bestRuns;
    };
    const Step steps[] = {{0, 45, 0, 45}, {0, 30, 0, 30}, {0, 40, 0, 30},
                          {1, 80, 1, 80}, {1, 90, 1, 80}, {5, 70, 5, 70}};
    const BowlingStats& career = SquadPlayer(1, 2).career.bowling;
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.wickets << "-" << step.runs);
        Bowl(Innings(0, 0), 2, step.wickets, step.runs);
        Play(1);
        EXPECT_EQ(career.bestWickets, step.bestWickets);
        EXPECT_EQ(career.bestRuns, step.bestRuns);
    }
    EXPECT_EQ(career.wickets, 7);
    EXPECT_EQ(career.fiveWicketInnings, 1);
    EXPECT_FLOAT_EQ(float(career.average), 355.0f / 7.0f);
}

// Side 1 fields in innings 0 and 2, so bowler 4 takes 6 + 4 = 10 over the Test. Only the 6 makes a
// five-wicket innings.
TEST_F(TestStatistics, TenWicketsInTheTestMakeATenWicketMatch) {
    Bowl(Innings(0, 0), 4, 6, 50);
    Innings(1, 1);
    InningsStructure& third = Innings(2, 0);
    Bowl(third, 4, 4, 40);
    Bowl(third, 5, 0, 10);
    Innings(3, 1);
    Play(4);
    EXPECT_EQ(SquadPlayer(1, 4).career.bowling.tenWicketTests, 1);
    EXPECT_EQ(CurrentSeries.stats[4][1].bowling.tenWicketTests, 1);
    EXPECT_EQ(SquadPlayer(1, 4).career.bowling.fiveWicketInnings, 1);
    EXPECT_EQ(MatchWicketTally[4][1], 10);
}

// Catches are stored in the bowler records even for players who did not bowl. The keeper's 3 go to
// keeperCatches and leave catches at 0, and a player without a wicket gets the high average
// 1000000, since a low one is good in bowling.
TEST_F(TestStatistics, AKeepersCatchesAreHisOwnAndAFielderWhoDidNotBowlStillCounts) {
    InningsStructure& innings = Innings(0, 0);
    innings.bowlers[10].catches = 3;
    innings.bowlers[10].stumpings = 1;
    innings.bowlers[6].catches = 2;
    Play(1);
    const FieldingStats keeper = SquadPlayer(1, 10).career.fielding;
    EXPECT_EQ(keeper.keeperCatches, 3);
    EXPECT_EQ(keeper.stumpings, 1);
    EXPECT_EQ(keeper.catches, 0);
    EXPECT_EQ(SquadPlayer(1, 6).career.fielding.catches, 2);
    const int balls = SquadPlayer(1, 6).career.bowling.ballsBowled;
    EXPECT_EQ(balls, 0);
    EXPECT_FLOAT_EQ(float(SquadPlayer(1, 6).career.bowling.average), 1000000.0f);
}

TEST_F(TestStatistics, ALeagueKeepsEachSquadsFiguresInItsOwnCellWithoutPoints) {
    CurrentLeague.kind = 3;
    CurrentLeague.round = 1;
    CurrentLeague.pairing = 2;
    // Squads 2 and 5 meet, and each one's figures go to the cell where it is paired with itself,
    // 22 and 55, both under side 0.
    CurrentLeague.fixtures[1][2] = {2, 5};
    InningsStructure& innings = Innings(0, 0);
    Bat(innings, 1, 64, kCaught);
    Bowl(innings, 7, 3, 22);
    Play(1);
    const int leagueRuns = LeagueSeriesGrid[22].stats[1][0].batting.runs;
    EXPECT_EQ(leagueRuns, 64);
    EXPECT_EQ(LeagueSeriesGrid[55].stats[7][0].bowling.wickets, 3);
    EXPECT_EQ(LeagueSeriesGrid[55].stats[1][0].batting.innings, 0);
    const int points = LeagueSeriesGrid[22].stats[1][0].points.points;
    EXPECT_EQ(points, 0);

    // Without a current pairing the league figures stay at 64, while the career still doubles to
    // 128.
    CurrentLeague.pairing = -1;
    Play(1);
    const int leagueRunsAfter = LeagueSeriesGrid[22].stats[1][0].batting.runs;
    const int careerRuns = SquadPlayer(0, 1).career.batting.runs;
    EXPECT_EQ(leagueRunsAfter, 64);
    EXPECT_EQ(careerRuns, 128);
}

} // namespace
