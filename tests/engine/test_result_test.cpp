// The result of a Test: its wording, the counts it adds, league points, the Man of the Match.
#include <gtest/gtest.h>

#include <string>

#include "data/state.h"
#include "engine/test_result.h"
#include "platform/windows.h"
#include "tests/engine/match_fixture.h"
#include "tests/support/headless.h"

namespace {

// Checks DecideTestResult, which turns the innings in CurrentTest into a result text, a winner and
// a Man of the Match, and adds the result to the series, squad, ground and league counts. A test
// lays down the innings in playing order with Innings, may add points or a league fixture, calls
// DecideTestResult once and reads the globals back. The last innings laid down matters most,
// because its state says whether the Test was decided or drawn. Cases in a loop call SetUp again,
// since the counts would otherwise add up.
class TestResult : public ::testing::Test {
  protected:
    void SetUp() override {
        SetUpMatch();
        platform::CreateMainWindow({"Quillmont", {0, 0, 640, 480}, {0, 128, 0}, "", nullptr});
        // Resets every innings, also the ones a case does not play, so that a shorter match does
        // not find totals from the case before.
        for (InningsStructure& innings : CurrentTest->innings) {
            InitInningsStructure(innings);
        }
        Current.timeOfDay = 0; // as the end of a Test finds it
    }

    // Innings k batted by a side, with its total; the last one made is the Test's last.
    static void Innings(int k, int battingSide, int runs, int wickets, std::uint16_t state) {
        InningsStructure& innings = CurrentTest->innings[k];
        innings.battingSide = std::uint16_t(battingSide);
        innings.fieldingSide = std::uint16_t(1 - battingSide);
        innings.runs = std::uint16_t(runs);
        innings.wickets = std::uint8_t(wickets);
        innings.state = state;
        // CurrentInnings stays on the innings added last, so they must be added in the order they
        // were played.
        CurrentInnings = &innings;
    }
};

TEST_F(TestResult, TheWordingAndTheWinnerFollowTheLastInnings) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because Innings is static and the lambdas capture
        // nothing. The loop calls it after SetUp, which would otherwise wipe the innings again.
        void (*play)();
        const char* text;
        int winner;
    };
    // In the first four cases Northland makes 300 + 150 = 450 and Southland 280, so the target is
    // 171. Reached three down, that is a win by 10 - 3 = 7 wickets; 169 falls one run short and
    // 170 ties. Following on, 150 + 238 = 388 is 12 behind 400. Without a follow-on, 150 + 249 =
    // 399 is 101 behind 500. One wicket and one run need the singular.
    const Case cases[] = {
        {"target reached three down",
         [] {
             Innings(0, 0, 300, 10, kInningsEnded);
             Innings(1, 1, 280, 10, kInningsEnded);
             Innings(2, 0, 150, 10, kInningsEnded);
             Innings(3, 1, 171, 3, kInningsTestDecided);
         },
         "Southland won by 7 wkts.", 1},
        {"target reached nine down",
         [] {
             Innings(0, 0, 300, 10, kInningsEnded);
             Innings(1, 1, 280, 10, kInningsEnded);
             Innings(2, 0, 150, 10, kInningsEnded);
             Innings(3, 1, 171, 9, kInningsTestDecided);
         },
         "Southland won by 1 wkt.", 1},
        {"all out one short",
         [] {
             Innings(0, 0, 300, 10, kInningsEnded);
             Innings(1, 1, 280, 10, kInningsEnded);
             Innings(2, 0, 150, 10, kInningsEnded);
             Innings(3, 1, 169, 10, kInningsTestDecided);
         },
         "Northland won by 1 run.", 0},
        {"level scores",
         [] {
             Innings(0, 0, 300, 10, kInningsEnded);
             Innings(1, 1, 280, 10, kInningsEnded);
             Innings(2, 0, 150, 10, kInningsEnded);
             Innings(3, 1, 170, 10, kInningsTestDecided);
         },
         "Test was Tied.", 65535},
        {"following on and twelve behind",
         [] {
             Innings(0, 0, 400, 10, kInningsEnded);
             Innings(1, 1, 150, 10, kInningsEnded);
             Innings(2, 1, 238, 10, kInningsTestDecided);
         },
         "Northland won by an Innings and 12 runs.", 0},
        {"an innings defeat without a follow-on",
         [] {
             Innings(0, 0, 150, 10, kInningsEnded);
             Innings(1, 1, 500, 6, kInningsDeclared);
             Innings(2, 0, 249, 10, kInningsTestDecided);
         },
         "Southland won by an Innings and 101 runs.", 1},
        {"time ran out",
         [] {
             Innings(0, 0, 300, 10, kInningsEnded);
             Innings(1, 1, 280, 4, kInningsTestDrawn);
         },
         "Test Match Drawn.", 65535},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.play();
        DecideTestResult();
        EXPECT_STREQ(CurrentTest->status, c.text);
        // 65535 stands for no winner, in a tie as in a draw; otherwise the winner is the side, 0
        // or 1.
        EXPECT_EQ(CurrentTest->winner, c.winner);
        // The same wording must also reach the last of the highlight lines filled here, not just
        // the Test's status.
        EXPECT_EQ(std::string(Current.highlights[23]), c.text);
    }
}

// Northland, side 0, wins by 500 to 350. That shows as a win in the series, for its own squad and
// on the ground, and as a loss for the other squad, with one Test played in each count.
TEST_F(TestResult, AResultIsCountedInTheSeriesTheSquadsAndTheGround) {
    Innings(0, 0, 300, 10, kInningsEnded);
    Innings(1, 1, 250, 10, kInningsEnded);
    Innings(2, 0, 200, 10, kInningsEnded);
    Innings(3, 1, 100, 10, kInningsTestDecided);
    DecideTestResult();
    EXPECT_EQ(CurrentSeries.results.played, 1);
    EXPECT_EQ(CurrentSeries.results.won, 1);
    EXPECT_EQ(SquadTable[0].results.won, 1);
    EXPECT_EQ(SquadTable[1].results.lost, 1);
    EXPECT_EQ(SquadTable[1].results.played, 1);
    EXPECT_EQ(GroundTable[0].results.won, 1);
    EXPECT_EQ(GroundTable[0].results.played, 1);
}

TEST_F(TestResult, ALeagueGainsPointsRunsWicketsAndInPlayByMailItsFirstInningsBonus) {
    struct Bonus {
        int runs;
        int batting;
        int bowling;
    };
    // The rows sit on both sides of a class limit: 149 gives no batting point and 150 the first,
    // 449 gives four and 450 the fifth. The bowling side gets what is left of five.
    const Bonus bonuses[] = {{149, 0, 5}, {150, 1, 4}, {449, 4, 1}, {450, 5, 0}};
    for (const Bonus& bonus : bonuses) {
        SCOPED_TRACE(bonus.runs);
        SetUp();
        CurrentLeague.kind = kPlayByMailLeague;
        CurrentLeague.round = 0;
        CurrentLeague.pairing = 0;
        // Sides 0 and 1 play as league squads 3 and 7, so the table rows and the results entry
        // below are found under those numbers.
        CurrentLeague.fixtures[0][0] = {3, 7};
        Innings(0, 0, bonus.runs, 10, kInningsEnded);
        // The reply of 100 for 2 is the same in each case. It earns the away side no batting bonus
        // but the home side all five bowling points, although only two wickets fell.
        Innings(1, 1, 100, 2, kInningsTestDrawn);
        DecideTestResult();
        const LeagueTableRow home = CurrentLeague.table[3];
        const LeagueTableRow away = CurrentLeague.table[7];
        EXPECT_EQ(home.played, 1);
        EXPECT_EQ(home.home.drawn, 1);
        EXPECT_EQ(away.away.drawn, 1);
        EXPECT_EQ(home.home.battingBonus, bonus.batting);
        EXPECT_EQ(away.away.bowlingBonus, bonus.bowling);
        // The draw's 5 points, the bonus of the home side's innings and of the away side's 100.
        EXPECT_EQ(home.points, 5 + bonus.batting + 5);
        EXPECT_EQ(away.points, 5 + bonus.bowling + 0);
        const int homeRuns = home.home.runsScored;
        const int awayConceded = away.away.runsConceded;
        EXPECT_EQ(homeRuns, bonus.runs);
        EXPECT_EQ(awayConceded, bonus.runs);
        EXPECT_EQ(CurrentLeague.results[3][7].tests, 1);
    }
}

// The Test is drawn, so no points are raised or lowered for winning. Two men tie on 110 at
// position 4, and the one of side 0 must keep the award; the 150 for fielding counts for less and
// stays behind them.
TEST_F(TestResult, TheManOfTheMatchHasTheMostPointsAndTheEarlierOfEqualsKeepsIt) {
    Innings(0, 0, 300, 10, kInningsEnded);
    Innings(1, 1, 280, 4, kInningsTestDrawn);
    CurrentTest->battingPoints[4][1] = 100;  // 110
    CurrentTest->bowlingPoints[4][0] = 100;  // 110, at the same place but the home side
    CurrentTest->fieldingPoints[9][1] = 150; // 105
    DecideTestResult();
    const int position = CurrentTest->manOfTheMatchPosition;
    const int side = CurrentTest->manOfTheMatchSide;
    EXPECT_EQ(position, 4);
    EXPECT_EQ(side, 0);
    const int best = CurrentTest->bestManOfTheMatchPoints;
    EXPECT_EQ(best, 110);
    EXPECT_STREQ(CurrentTest->manOfTheMatchText, "Man of the Match: N4 of Northland");
    // The award is also written to the highlight line just before the one that holds the result.
    EXPECT_EQ(std::string(Current.highlights[22]), "Man of the Match: N4 of Northland");
}

// Southland wins by 451 to 450. Before the adjustment the loser's 110 beats the winner's 100;
// after it the winner leads by 110 to 99. The award going to side 1 shows that the best man is
// chosen from the adjusted points.
TEST_F(TestResult, TheWinnersPointsAreRaisedAndTheLosersLowered) {
    Innings(0, 0, 300, 10, kInningsEnded);
    Innings(1, 1, 280, 10, kInningsEnded);
    Innings(2, 0, 150, 10, kInningsEnded);
    Innings(3, 1, 171, 5, kInningsTestDecided);
    CurrentTest->battingPoints[2][0] = 100; // 110, lowered to 99
    CurrentTest->battingPoints[2][1] = 91;  // 100, raised to 110
    DecideTestResult();
    const int loser = CurrentTest->manOfTheMatchPoints[2][0];
    const int winner = CurrentTest->manOfTheMatchPoints[2][1];
    EXPECT_EQ(loser, 99);
    EXPECT_EQ(winner, 110);
    const int side = CurrentTest->manOfTheMatchSide;
    EXPECT_EQ(side, 1);
}

// Southland passes 300 four down and wins by 10 - 4 = 6 wickets. A league fixture is set up so
// that points could be added, yet series, squad and league must all stay at zero while the text
// and the box appear as usual.
TEST_F(TestResult, AReplayTellsTheSameResultAndCountsNothing) {
    CurrentSeries.sideControl[0] = kReplayedSide;
    CurrentSeries.sideControl[1] = kReplayedSide;
    CurrentLeague.kind = 2;
    CurrentLeague.fixtures[0][0] = {0, 1};
    Innings(0, 0, 300, 10, kInningsEnded);
    Innings(1, 1, 301, 4, kInningsTestDecided);
    DecideTestResult();
    EXPECT_STREQ(CurrentTest->status, "Southland won by 6 wkts.");
    EXPECT_EQ(CurrentSeries.results.played, 0);
    EXPECT_EQ(SquadTable[1].results.won, 0);
    EXPECT_EQ(CurrentLeague.table[1].points, 0);
    // Asserted, not just expected, because the next lines index the first box.
    ASSERT_EQ(Headless().shownBoxes.size(), 1u);
    EXPECT_EQ(Headless().shownBoxes[0].title, "1st Test");
    EXPECT_EQ(Headless().shownBoxes[0].text, "Southland won by 6 wkts.");
}

// The fixture's sides are left as they are and the watching option is not set, so the result is
// decided without a box, unlike the replay above.
TEST_F(TestResult, AComputerTestThatNobodyWatchesShowsNoBox) {
    Innings(0, 0, 300, 10, kInningsEnded);
    Innings(1, 1, 280, 4, kInningsTestDrawn);
    DecideTestResult();
    EXPECT_TRUE(Headless().shownBoxes.empty());
}

} // namespace
