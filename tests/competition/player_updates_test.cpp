// Performance points, morale and ratings after a Test.
#include <gtest/gtest.h>

#include "competition/player_updates.h"
#include "data/state.h"
#include "tests/engine/match_fixture.h"

namespace {

// The expected points fit weights of 1.1 for batting and bowling and 0.7 for fielding, with the
// fraction cut off towards zero: 45 bowling points make 49.5 and count 49, and -5 batting points
// make -5.5 and count -5.
TEST(PerformancePoints, AreWorkedOutInExtendedPrecisionAndTruncated) {
    struct Case {
        int batting;
        int bowling;
        int fielding;
        int points;
    };
    // Fielding points of 10 alone give 6, not 7: the double nearest 0.7 lies just below it, and
    // extended precision keeps the product under 7, where rounding to a double would give 7. With
    // 10 of each kind the double nearest 1.1, just above it, makes up the difference, and the sum
    // reaches 29.
    const Case cases[] = {
        {100, 0, 0, 110}, {0, 45, 0, 49}, {0, 0, 3, 2},   {-3, 0, 0, -3},
        {-5, 0, 0, -5},   {0, 0, 10, 6},  {0, 10, 0, 11}, {10, 10, 10, 29},
        {0, 0, -10, -6},  {7, 0, 0, 7},   {0, 0, 0, 0},   {250, 120, 40, 435},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.batting << " " << c.bowling << " " << c.fielding);
        EXPECT_EQ(PerformancePoints(c.batting, c.bowling, c.fielding), c.points);
    }
}

class PlayersAfterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetUpMatch();
        for (int side = 0; side < 2; ++side) {
            for (int slot = 0; slot < 11; ++slot) {
                PlayerStructure& player = SquadPlayer(side, slot);
                // The counts already include the Test just played, since UpdatePlayersAfterTest
                // divides by them and does not raise them. A count of 1 makes this the first Test
                // of each of the 22 players.
                player.career.batting.tests = 1;
                player.career.bowling.tests = 1;
                player.career.fielding.tests = 1;
                player.career.points.tests = 1;
                // The series and points tables are indexed by slot and then side, the reverse of
                // SquadPlayer's arguments.
                CurrentSeries.stats[slot][side].points.tests = 1;
            }
        }
    }
};

TEST_F(PlayersAfterTest, MoraleMovesByTheResultAndThePointsWithinZeroToSix) {
    struct Case {
        const char* name;
        // The side that won, 0 or 1; 65535 stands for a draw, so neither side matches it.
        int winner;
        int side;
        int start;
        int batting; // points that make the performance points
        int morale;
    };
    // The draws show what the points do by themselves: 250 takes one off, 500 changes nothing and
    // 1500 adds two. A loss with no points costs four from 4, and the same loss from 2 stops at 0
    // instead of going to -2. The win at 6 stays at 6. Batting points of 591 are 650.1 after the
    // weight, hence 650.
    const Case cases[] = {
        {"a winner with 650 points", 0, 0, 3, 591, 5},
        {"a loser with no points", 0, 1, 4, 0, 0},
        {"a loser with no points from 2", 1, 0, 2, 0, 0},
        {"a draw with 250 points", 65535, 1, 3, 228, 2},
        {"a draw with 500 points", 65535, 0, 3, 455, 3},
        {"a winner with 2500 points at 6", 1, 1, 6, 2273, 6},
        {"a draw with 1500 points", 65535, 0, 1, 1364, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh match, or the points and morale of the case before would carry
        // over.
        SetUp();
        CurrentTest->winner = std::uint16_t(c.winner);
        PlayerStructure& player = SquadPlayer(c.side, 4);
        player.morale = std::int8_t(c.start);
        CurrentTest->battingPoints[4][c.side] = std::int16_t(c.batting);
        UpdatePlayersAfterTest();
        EXPECT_EQ(player.morale, c.morale);
    }
}

TEST_F(PlayersAfterTest, PointsAddUpInTheSeriesAndTheCareer) {
    PlayerStructure& player = SquadPlayer(1, 2);
    player.career.points.tests = 2;
    player.career.points.points = 100;
    player.career.points.bestPoints = 120;
    CurrentSeries.stats[2][1].points.tests = 1;
    // 45 bowling points make 49 performance points. The series starts from nothing, so its total,
    // best and average all become 49.
    CurrentTest->bowlingPoints[2][1] = 45;
    UpdatePlayersAfterTest();
    const PointsStats series = CurrentSeries.stats[2][1].points;
    const int seriesTotal = series.points;
    EXPECT_EQ(seriesTotal, 49);
    EXPECT_EQ(series.bestPoints, 49);
    EXPECT_FLOAT_EQ(series.averagePoints, 49.0f);
    const PointsStats career = player.career.points;
    const int careerTotal = career.points;
    EXPECT_EQ(careerTotal, 149);
    // The earlier best of 120 stands, as 49 does not beat it, while the total goes from 100 to 149
    // and the average is 149 over the 2 Tests.
    EXPECT_EQ(career.bestPoints, 120);
    EXPECT_FLOAT_EQ(career.averagePoints, 74.5f);
    EXPECT_EQ(Current.striker, 10);
    EXPECT_EQ(CurrentInnings->battingSide, 0);
}

TEST_F(PlayersAfterTest, RatingsAreTheScaledMeanOfTheTestFigures) {
    struct Case {
        const char* name;
        bool playByMail;
        int tests;
        int stored;
        int battingPoints;
        int rating;
    };
    // A first Test with 46 batting points has the figure 50, and 43 % of it is 21.5, cut to 21.
    // For the second Test the stored 21 is scaled back to 48 (21 / 0.43), its mean with 100 is 74,
    // and 46 % of that is 34.
    const Case cases[] = {
        {"a first Test", false, 1, 0, 46, 21}, // figure 50, 43 %
        {"a first Test in a play-by-mail league", true, 1, 0, 46, 25},
        {"a first Test ignores an earlier rating", false, 1, 300, 46, 21},
        {"a second Test", false, 2, 21, 91, 34}, // mean of 48 and 100, 46 %
        {"a figure at the mean past the window", false, 25, 39, 37, 39},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        CurrentLeague.kind = c.playByMail ? kPlayByMailLeague : 0;
        PlayerStructure& player = SquadPlayer(0, 0);
        player.career.batting.tests = std::uint16_t(c.tests);
        player.battingRating = std::int16_t(c.stored);
        // Set above any rating reached here, so the update must leave it alone.
        player.highestBattingRating = 500;
        CurrentTest->battingPoints[0][0] = std::int16_t(c.battingPoints);
        UpdatePlayersAfterTest();
        EXPECT_EQ(player.battingRating, c.rating);
        EXPECT_EQ(player.highestBattingRating, 500);
    }
}

TEST_F(PlayersAfterTest, AHighestRatingRisesWithTheRatingAndNeverFalls) {
    PlayerStructure& player = SquadPlayer(0, 3);
    CurrentTest->fieldingPoints[3][0] = 100; // figure 69
    UpdatePlayersAfterTest();
    EXPECT_EQ(player.fieldingRating, 29);
    EXPECT_EQ(player.highestFieldingRating, 29);
    player.career.fielding.tests = 2;
    // The second update builds on the rating the first one left, with no SetUp between them. A
    // figure of 0 pulls the mean down, so the rating drops while the highest stays at 29.
    CurrentTest->fieldingPoints[3][0] = 0;
    UpdatePlayersAfterTest();
    EXPECT_LT(player.fieldingRating, 29);
    EXPECT_EQ(player.highestFieldingRating, 29);
}

} // namespace
