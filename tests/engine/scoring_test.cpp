// Runs and extras: what each scoring outcome credits, records and changes.
#include <gtest/gtest.h>

#include <string>

#include "data/state.h"
#include "engine/ball_icon.h"
#include "engine/scoring.h"
#include "tests/engine/match_fixture.h"

namespace {

// Calls the scoring functions directly on a ball that has already been counted, then compares the
// totals, the strike and the newest byte of the replay log. The calls add to shared state, so a
// test with several independent cases runs SetUp again for each. The functions return 1 when the
// innings is over and 0 when play goes on.
class Scoring : public ::testing::Test {
  protected:
    void SetUp() override {
        SetUpMatch();
        Current.striker = 0;
        Current.nonStriker = 1;
        Current.shownBatsmen[0] = 0;
        Current.shownBatsmen[1] = 1;
        Current.bowler = 3;
        // A type that can bowl a no-ball; with type 2, ScoreNoBall does nothing.
        Fielder(3).bowlingType = 16;
        // Matches no batting position, so nobody is protected until a test names a batsman.
        Current.protectedBatsman = 65535;
        CurrentInnings->keeper = 10;
        // One legal ball counted, as the delivery counts it before its handler.
        Current.legalBalls = 1;
        CurrentInnings->balls = 1;
        CurrentInnings->bowlers[3].balls = 1;
        CurrentInnings->batsmen[0].balls = 1;
        Current.lastOutcome = 1;
    }

    int LastLogged() const {
        const ReplayLog& log = CurrentTest->replayLog;
        // No byte can be -1, so an empty log is never confused with a logged 0.
        return log.length == 0 ? -1 : log.data[log.length - 1];
    }
};

TEST_F(Scoring, AProtectedBatsmanRefusesTheRunsThatWouldGiveHimTheStrike) {
    struct Case {
        int runs;
        bool protectNonStriker;
        int ball;
        int credited;
    };
    // One run is dropped when the full score would bring the protected batsman on strike: three at
    // ball 2 become two. At ball 6 the ends change as well, so it works the other way round: two
    // with the non-striker protected become one. The refusal ends late in the over, for a single
    // between balls 4 and 5 and for a two between balls 3 and 4. A four is left alone.
    const Case cases[] = {{1, true, 4, 0},  {1, true, 5, 1},  {2, false, 3, 1},
                          {2, false, 4, 2}, {3, true, 2, 2},  {3, false, 6, 2},
                          {2, true, 6, 1},  {1, false, 6, 0}, {4, true, 1, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.runs << " at ball " << c.ball);
        SetUp();
        Current.protectedBatsman = c.protectNonStriker ? 1 : 0;
        Current.legalBalls = std::uint16_t(c.ball);
        ScoreRuns(c.runs);
        EXPECT_EQ(CurrentInnings->runs, c.credited);
        // The log gets the credited runs plus one, not the runs hit: three cut to two is logged as
        // 3. A stroke cut to nothing logs no byte.
        EXPECT_EQ(LastLogged(), c.credited == 0 ? -1 : 1 + c.credited);
    }
}

TEST_F(Scoring, BoundariesWearTheBallAndAnOddRunChangesTheStrike) {
    ScoreRuns(4);
    EXPECT_EQ(Current.ballWear, 1);
    EXPECT_EQ(Current.bounce, 1);
    EXPECT_EQ(CurrentInnings->batsmen[0].fours, 1);
    EXPECT_EQ(Current.striker, 0);
    // Put back before each further stroke, so that it is scored like the first.
    Current.lastOutcome = 1;
    ScoreRuns(6);
    // The total since the start: 1 from the four and 3 more from the six.
    EXPECT_EQ(Current.ballWear, 4);
    EXPECT_EQ(CurrentInnings->batsmen[0].sixes, 1);
    Current.lastOutcome = 1;
    ScoreRuns(1);
    EXPECT_EQ(Current.striker, 1);
    EXPECT_EQ(CurrentInnings->runs, 11);
    EXPECT_EQ(CurrentInnings->bowlers[3].runs, 11);
    EXPECT_EQ(Current.overStripColumn, 3);
}

TEST_F(Scoring, AStrokeThatTakesTheStrikerPastAFiftyAnnouncesIt) {
    struct Case {
        int runsBefore;
        int runs;
        bool announced;
    };
    // What counts is crossing a multiple of fifty, not landing on it: 148 + 3 = 151 is announced,
    // while 50 + 1 is not.
    const Case cases[] = {{46, 4, true},  {45, 4, false}, {49, 1, true}, {50, 1, false},
                          {93, 6, false}, {94, 6, true},  {148, 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.runs << " after " << c.runsBefore);
        SetUp();
        CurrentInnings->batsmen[0].runs = std::uint16_t(c.runsBefore);
        ScoreRuns(c.runs);
        const std::string latest = Current.highlights[kHighlightLines - 1];
        // The closing space makes the number match as a whole.
        const std::string fifty = "not out  " + std::to_string(c.runsBefore + c.runs) + " ";
        EXPECT_EQ(latest.find(fifty) != std::string::npos, c.announced) << latest;
    }
}

TEST_F(Scoring, AWideTakesBackTheBallFacedAndANoBallDoesNot) {
    // Without the extras option the wide goes to the side's total but not to the bowler's runs.
    Options.matchBits = 0;
    EXPECT_EQ(ScoreWide(-1), 0);
    EXPECT_EQ(Current.legalBalls, 0);
    EXPECT_EQ(CurrentInnings->batsmen[0].balls, 0);
    EXPECT_EQ(CurrentInnings->wides, 1);
    EXPECT_EQ(CurrentInnings->bowlers[3].wides, 1);
    EXPECT_EQ(CurrentInnings->bowlers[3].runs, 0);
    EXPECT_EQ(LastLogged(), 8);
    // The wide took these counts back, so the next ball is counted again by hand. Runs and extras
    // are kept, which is why both end at 2: one wide and one no-ball.
    Current.legalBalls = 1;
    CurrentInnings->balls = 1;
    CurrentInnings->bowlers[3].balls = 1;
    CurrentInnings->batsmen[0].balls = 1;
    Options.matchBits = kExtrasInBowlerAnalysis;
    EXPECT_EQ(ScoreNoBall(), 0);
    EXPECT_EQ(CurrentInnings->batsmen[0].balls, 1);
    EXPECT_EQ(CurrentInnings->bowlers[3].balls, 0);
    EXPECT_EQ(CurrentInnings->bowlers[3].runs, 1);
    EXPECT_EQ(LastLogged(), 64);
    EXPECT_EQ(CurrentInnings->runs, 2);
    EXPECT_EQ(CurrentInnings->extras, 2);
}

TEST_F(Scoring, AWideOfNoRunsHasItsOwnCodeAndASpinnerBowlsNoNoBall) {
    Options.wideRuns = 0;
    ScoreWide(-1);
    EXPECT_EQ(LastLogged(), kWideOfNoRuns);
    const int logged = CurrentTest->replayLog.length;
    Fielder(3).bowlingType = 2;
    // Returns 0 just as a scored no-ball does, so the unchanged log and count are what show that
    // nothing happened.
    EXPECT_EQ(ScoreNoBall(), 0);
    EXPECT_EQ(CurrentTest->replayLog.length, logged);
    EXPECT_EQ(CurrentInnings->noBalls, 0);
}

TEST_F(Scoring, ReachingTheTargetEndsTheInnings) {
    Current.target = 10;
    CurrentInnings->runs = 7;
    EXPECT_EQ(ScoreRuns(3), 1);
    EXPECT_EQ(CurrentInnings->state, kInningsTestDecided);
    // 7 + 3 reaches the target, and the winning stroke leaves the strike alone although three is
    // odd.
    EXPECT_EQ(Current.striker, 0);

    SetUp();
    Current.target = 10;
    CurrentInnings->runs = 7;
    EXPECT_EQ(ScoreLegByes(3), 1);
    // Leg byes that win the match do change the strike, unlike the runs above.
    EXPECT_EQ(Current.striker, 1);
    EXPECT_EQ(CurrentInnings->legByes, 3);
}

TEST_F(Scoring, AReplayCreditsTheRecordedRunsAndRecordsNothing) {
    CurrentSeries.sideControl[0] = kReplayedSide;
    // In live play this would refuse the single at ball 1. A replay must credit it, because the
    // recorded runs are those left after any refusal.
    Current.protectedBatsman = 1;
    Current.lastOutcome = 2;
    ScoreRuns(1);
    EXPECT_EQ(CurrentInnings->runs, 1);
    EXPECT_EQ(CurrentTest->replayLog.length, 0);
    Current.lastOutcome = 18;
    ScoreByes(3);
    EXPECT_EQ(CurrentInnings->byes, 3);
    // The byes are held against the keeper, whom SetUp placed at position 10.
    EXPECT_EQ(CurrentTest->fieldingPoints[10][1], -18);
}

} // namespace
