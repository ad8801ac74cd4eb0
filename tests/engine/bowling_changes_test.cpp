// The computer captain's bowling: spell cuts, replacements, rotation, new ball, opening bowlers.
#include <gtest/gtest.h>

#include <vector>

#include "data/league_record.h"
#include "data/none.h"
#include "data/state.h"
#include "engine/bowling_changes.h"
#include "engine/state.h"
#include "tests/engine/match_fixture.h"

namespace {

// Exercises the computer captain's bowling decisions by writing straight into the shared globals
// Current, CurrentInnings and Options, running one engine call and reading the same globals back.
// MakeBowlingChange acts at the end of an over: its argument is the runs the bowler had before
// that over, it changes the bowlers round, and it may replace the man due or take the new ball.
// ChooseOpeningBowlers and SetUpFieldingSide put bowlers from the top of the list on instead.
// Because the state is global, a loop of cases has to set every value an earlier case could have
// changed.
class BowlingChanges : public ::testing::Test {
  protected:
    void SetUp() override {
        SetUpMatch();
        SetBowlerList({1, 2, 3, 4, 5, 6});
        Current.frontLineBowlers[kFieldingSide] = 4;
        Current.rotationBowlers[kFieldingSide] = 5;
        Current.rotationLength = 4;
        // Entries 0 and 1 of the list are taken as already bowling, so the first replacement is
        // looked for at entry 2, which holds fielder 3.
        Current.rotationPosition = 2;
        Options.oversBeforeNewBall = 80;
        for (auto& fielder : Current.fielders) {
            fielder.normalSpell = 6;
            // A limit of 50 is far above the normal spell of 6, so no spell runs out unless a test
            // lowers the limit itself.
            fielder.spellLimit = 50;
        }
    }

    static void SetBowlerList(const std::vector<int>& positions) {
        // All eleven entries are written, so a short list is closed with kNone16 and nothing from
        // a longer earlier list stays behind it.
        for (int entry = 0; entry < 11; ++entry) {
            Current.bowlerList[entry][kFieldingSide] =
                entry < int(positions.size()) ? std::uint16_t(positions[std::size_t(entry)])
                                              : kNone16;
        }
    }

    // The bowler of the over that ended and the one due at the other end.
    static void SetBowlers(int bowled, int due) {
        Current.bowler = std::uint16_t(bowled);
        Current.otherBowler = std::uint16_t(due);
    }
};

// Bowler 1 ends an over and bowler 2, whose limit is still 50, takes the next, so the cut shows
// without a replacement. With a limit of 6, fatigue 31 and 5 runs leave it at 6, while fatigue 32
// and 6 runs bring it down to 4. Where the cut is larger than the limit, as with 60, 20 and 3, the
// unsigned limit must stop at 0, since a wrapped value would give an almost endless spell.
TEST_F(BowlingChanges, FatigueAndRunsCutTheSpellWithoutWrappingBelowZero) {
    struct Case {
        int fatigue, runsInOver, limit, expected;
    };
    // The last six cases take each side of the fatigue's steps and of the runs' second cut, and the
    // highest fatigue.
    const Case cases[] = {
        {50, 10, 6, 1}, {31, 5, 6, 6},  {32, 6, 6, 4},   {54, 0, 6, 2},      {56, 0, 6, 0},
        {60, 20, 3, 0}, {0, 36, 18, 7}, {0, 40, 12, 1},  {39, 3, 6, 5},      {47, 8, 6, 3},
        {53, 9, 9, 4},  {55, 2, 6, 2},  {57, 0, 20, 11}, {65535, 0, 20, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fatigue << " " << c.runsInOver);
        SetBowlers(1, 2);
        Current.fielders[1].fatigue = std::uint16_t(c.fatigue);
        Current.fielders[1].spellLimit = std::uint16_t(c.limit);
        Current.fielders[1].spellOvers = 0;
        // The 20 runs from before the over match the argument below, so only the difference,
        // c.runsInOver, counts against the spell.
        CurrentInnings->bowlers[1].runs = std::uint16_t(20 + c.runsInOver);
        const BowlingChange change = MakeBowlingChange(20);
        EXPECT_FALSE(change.bowlerReplaced);
        EXPECT_EQ(Current.fielders[1].spellLimit, c.expected);
        EXPECT_EQ(Current.fielders[1].spellOvers, 1);
        EXPECT_EQ(Current.bowler, 2);
        EXPECT_EQ(Current.otherBowler, 1);
    }
}

// Two over ends are needed: the first cuts the spell of the man who has just bowled, and the
// second finds him due again with nothing left.
TEST_F(BowlingChanges, ABowlerWhoseSpellWasCutIsReplacedBeforeHisNextOver) {
    Fielder(3).bowlingType = 8;
    SetBowlers(1, 2);
    Current.fielders[1].fatigue = 50;
    Current.fielders[1].spellLimit = 6;
    Current.fielders[1].spellOvers = 0;
    CurrentInnings->bowlers[1].runs = 10;
    Current.teamAggression[kFieldingSide] = 6;
    // All 10 runs fall in this over. As in the first case of the test above, fatigue 50 and 10
    // runs cut the limit from 6 to 1, and the over just bowled already fills it.
    MakeBowlingChange(0);
    CurrentInnings->bowlers[3].runs = 17;
    Current.fielders[3].normalSpell = 9;
    Current.fielders[3].spellBalls = 30;
    // Passing bowler 2's own total makes his over cost nothing, so his spell is not cut for runs.
    const BowlingChange change = MakeBowlingChange(CurrentInnings->bowlers[2].runs);
    EXPECT_TRUE(change.bowlerReplaced);
    EXPECT_EQ(change.replacedBowler, 1);
    EXPECT_EQ(change.newBowler, 3);
    EXPECT_EQ(Current.bowler, 3);
    EXPECT_EQ(Current.otherBowler, 2);
    const FielderSpell spell = Current.fielders[3];
    EXPECT_EQ(spell.spellLimit, 9);
    EXPECT_EQ(spell.spellOvers, 0);
    EXPECT_EQ(spell.spellBalls, 0);
    EXPECT_EQ(Current.bowlingAggression[3], 6);
    // The mark takes the 17 runs he had already conceded, so runs from before the new spell can be
    // told from those in it.
    EXPECT_EQ(Current.fielderRunsMark[3].runsMark, 17);
    EXPECT_EQ(Current.rotationPosition, 3);
}

// Bowler 2 is due with 3 of 3 overs used, so each case forces one replacement. The search starts
// at the rotation position and passes over both the spent man and fielder 7, who has just bowled.
// With position 3 and length 4, entry 3 gives fielder 4, the next position would equal the length,
// and so it returns to 0 and one more round is counted.
TEST_F(BowlingChanges, TheReplacementWalksTheRotationWhichNarrowsOrWidensFromTheFourthRound) {
    struct Case {
        const char* name;
        std::vector<int> list;
        int position, length, rotations, wickets;
        int replacement, newPosition, newLength, newRotations;
    };
    // The fourth round, reached with 3 completed, changes the length. Widening from 4 to 5 leaves
    // the position at 4, so the added entry comes next instead of entry 0. With six wickets down,
    // 5 narrows to 4, but a length already equal to the 4 front-line bowlers stays there, and the
    // position is then left at 4 as well.
    const std::vector<Case> cases = {
        {"the next in the rotation", {1, 2, 3, 4, 5, 6}, 2, 4, 0, 0, 3, 3, 4, 0},
        {"the end of a round starts again", {1, 2, 3, 4, 5, 6}, 3, 4, 0, 0, 4, 0, 4, 1},
        {"the bowler due is passed over", {1, 2, 3, 4, 5, 6}, 1, 4, 0, 0, 3, 3, 4, 0},
        {"the entry at the length is tried", {1, 2, 3, 4, 5, 6}, 4, 4, 0, 0, 5, 5, 4, 0},
        {"the search wraps past the other bowler", {1, 2, 3, 4, 7, 6}, 4, 4, 0, 0, 1, 1, 4, 1},
        {"the fourth round widens", {1, 2, 3, 4, 5, 6}, 3, 4, 3, 0, 4, 4, 5, 4},
        {"the fifth round starts again", {1, 2, 3, 4, 5, 6}, 3, 4, 4, 0, 4, 0, 4, 5},
        {"six down the fourth round narrows", {1, 2, 3, 4, 5, 6}, 4, 5, 3, 6, 5, 0, 4, 4},
        {"six down the front line is the least", {1, 2, 3, 4, 5, 6}, 3, 4, 3, 6, 4, 4, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBowlerList(c.list);
        // MakeBowlingChange has altered both bowlers, so they are set again for each case, as are
        // the spent spell and the rotation.
        SetBowlers(7, 2);
        Current.fielders[2].spellLimit = 3;
        Current.fielders[2].spellOvers = 3;
        Current.rotationPosition = std::uint16_t(c.position);
        Current.rotationLength = std::uint16_t(c.length);
        Current.rotationsCompleted = std::uint16_t(c.rotations);
        CurrentInnings->wickets = std::uint8_t(c.wickets);
        const BowlingChange change = MakeBowlingChange(0);
        EXPECT_TRUE(change.bowlerReplaced);
        EXPECT_EQ(Current.bowler, c.replacement);
        EXPECT_EQ(Current.rotationPosition, c.newPosition);
        EXPECT_EQ(Current.rotationLength, c.newLength);
        EXPECT_EQ(Current.rotationsCompleted, c.newRotations);
    }
}

// The repair happens at an over end even though bowler 2 still has overs left and nobody is
// replaced. A length of 0 takes the front-line count; if that is 0 too, it takes the rotation
// count, raised to at least 4. So 0, 0, 3 becomes 4, 4, 4, and 0, 0, 5 becomes 5, 5, 5. A length
// that is too long is brought down, 14 to 10, which is as many entries as FindBowlerInList
// searches.
TEST_F(BowlingChanges, AnEmptyRotationIsRepairedToAtLeastFour) {
    struct Case {
        int length, frontLine, rotation;
        int newLength, newFrontLine, newRotation;
    };
    const Case cases[] = {
        {0, 6, 7, 6, 6, 7}, {0, 0, 5, 5, 5, 5}, {0, 0, 0, 4, 4, 4},
        {0, 0, 3, 4, 4, 4}, {5, 6, 7, 5, 6, 7}, {14, 6, 7, 10, 6, 7},
    };
    for (const Case& c : cases) {
        SetBowlers(1, 2);
        Current.rotationLength = std::uint16_t(c.length);
        Current.frontLineBowlers[kFieldingSide] = std::uint16_t(c.frontLine);
        Current.rotationBowlers[kFieldingSide] = std::uint16_t(c.rotation);
        MakeBowlingChange(0);
        EXPECT_EQ(Current.rotationLength, c.newLength) << c.length << c.frontLine << c.rotation;
        EXPECT_EQ(Current.frontLineBowlers[kFieldingSide], c.newFrontLine);
        EXPECT_EQ(Current.rotationBowlers[kFieldingSide], c.newRotation);
    }
}

// The new ball needs an innings in progress, a ball at least as old as the option, and a man due
// who stands at entry 0 or 1. If the ball is old enough but neither bowler is one of those two,
// the spell of the man who has just bowled is ended, so that one of them can replace him an over
// later.
TEST_F(BowlingChanges, TheNewBallIsTakenAtTheOptionsOversOnlyForTheFirstTwoOfTheList) {
    struct Case {
        const char* name;
        int ballOvers, option, state;
        int bowled, due;
        bool taken, otherSpent;
    };
    const Case cases[] = {
        {"due at entry 1", 80, 80, kInningsInProgress, 3, 2, true, false},
        {"due at entry 0", 95, 80, kInningsInProgress, 3, 1, true, false},
        {"a younger ball", 79, 80, kInningsInProgress, 3, 2, false, false},
        {"another option", 60, 60, kInningsInProgress, 3, 2, true, false},
        {"the innings is over", 80, 80, kInningsDeclared, 3, 2, false, false},
        {"neither of the first two bowls", 80, 80, kInningsInProgress, 4, 3, false, true},
        {"the other is one of the first two", 80, 80, kInningsInProgress, 1, 3, false, false},
        {"neither is in the list", 80, 80, kInningsInProgress, 9, 10, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A full set-up per case, because taking the ball changes its wear, the bounce and the
        // aggressions, and ending a spell moves the rotation.
        SetUp();
        SetBowlers(c.bowled, c.due);
        Current.ballOvers = std::uint16_t(c.ballOvers);
        Current.ballWear = 300;
        Current.bounce = 100;
        Options.oversBeforeNewBall = std::uint8_t(c.option);
        CurrentInnings->state = std::uint16_t(c.state);
        Current.teamAggression[kFieldingSide] = 7;
        for (auto& aggression : Current.bowlingAggression) {
            aggression = 3;
        }
        Current.fielders[c.bowled].spellLimit = 5;
        // One over would normally raise the count from 0 to 1, so finding it at the limit of 5
        // shows that the spell was ended on purpose.
        Current.fielders[c.bowled].spellOvers = 0;
        const BowlingChange change = MakeBowlingChange(0);
        EXPECT_EQ(change.newBallTaken, c.taken);
        EXPECT_EQ(Current.ballOvers, c.taken ? 0 : c.ballOvers);
        EXPECT_EQ(Current.ballWear, c.taken ? 0 : 300);
        EXPECT_EQ(Current.bounce, c.taken ? 70 : 100);
        EXPECT_EQ(Current.teamAggression[kFieldingSide], c.taken ? 10 : 7);
        EXPECT_EQ(Current.bowlingAggression[0], c.taken ? 8 : 3);
        const bool spent = Current.fielders[c.bowled].spellOvers == 5;
        EXPECT_EQ(spent, c.otherSpent);
        if (c.otherSpent) {
            EXPECT_EQ(Current.rotationPosition, 0); // the first two come back next
        }
    }
}

// A new ball takes 30 off the bounce, 100 to 70 in the cases above, so a bounce of 20 would come
// out at -10 if it were not held at 0.
TEST_F(BowlingChanges, TheNewBallNeverLowersTheBounceBelowZero) {
    SetBowlers(3, 2);
    Current.ballOvers = 80;
    Current.bounce = 20;
    EXPECT_TRUE(MakeBowlingChange(0).newBallTaken);
    EXPECT_EQ(Current.bounce, 0);
}

// In these cases a man from the top two who is already at an end keeps it, and the other one takes
// the remaining end. With 3 and 1, fielder 1 stays as the other bowler and 2 replaces 3. For a new
// day the other bowler is named first, because the over end that follows still changes the ends;
// after a stoppage the current bowler goes straight on and is named first.
TEST_F(BowlingChanges, TheDaysOpeningBowlersComeFromTheTopOfTheList) {
    struct Case {
        int kind, bowler, other;
        int newBowler, newOther, namedFirst;
    };
    const Case cases[] = {
        {kNewDayBowlers, 1, 5, 1, 2, 2},
        {kNewDayBowlers, 3, 1, 2, 1, 1},
        {kBowlersAfterStoppage, 5, 1, 2, 1, 2},
        {kBowlersAfterStoppage, 1, 3, 1, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.bowler << " " << c.other);
        // The flag would otherwise stay at 1 from the new day cases and spoil the check that a
        // stoppage does not set it.
        Current.progress.engine.newDayBowlersChosen = 0;
        SetBowlers(c.bowler, c.other);
        Current.teamAggression[kFieldingSide] = 5;
        // Leftovers of an old spell, and a run total for the other man, are planted so that the
        // checks below can tell a fresh spell from untouched values.
        Current.fielders[c.newBowler].spellRuns = 14;
        Current.fielders[c.newBowler].spellOvers = 4;
        CurrentInnings->bowlers[c.newOther].runs = 33;
        const StartingBowlers chosen = ChooseOpeningBowlers(c.kind);
        EXPECT_TRUE(chosen.chosen);
        EXPECT_EQ(Current.bowler, c.newBowler);
        EXPECT_EQ(Current.otherBowler, c.newOther);
        EXPECT_EQ(chosen.first, c.namedFirst);
        EXPECT_EQ(chosen.second, c.namedFirst == c.newBowler ? c.newOther : c.newBowler);
        EXPECT_EQ(Current.fielders[c.newBowler].spellRuns, 0);
        EXPECT_EQ(Current.fielders[c.newBowler].spellOvers, 0);
        EXPECT_EQ(Current.fielders[c.newBowler].spellLimit, 6);
        EXPECT_EQ(Current.fielderRunsMark[c.newOther].runsMark, 33);
        EXPECT_EQ(Current.teamAggression[kFieldingSide], 7);
        EXPECT_EQ(Current.bowlingAggression[c.newBowler], 7);
        EXPECT_EQ(Current.progress.engine.newDayBowlersChosen, c.kind == kNewDayBowlers ? 1 : 0);
    }
}

// The new day's choice already put the bowlers in place for this change of ends, so the over end
// must do nothing but swap them and clear the flag. The next over end then works normally again.
TEST_F(BowlingChanges, TheFirstOverEndAfterNewDayBowlersOnlyChangesEnds) {
    SetBowlers(2, 9);
    ChooseOpeningBowlers(kNewDayBowlers);
    Current.fielders[1].spellLimit = 0; // a spent spell is not looked at
    // The ball is past the 80 overs of the option and fielder 1, at entry 0, is due, so without
    // the flag the new ball would be taken here.
    Current.ballOvers = 100;
    const BowlingChange change = MakeBowlingChange(0);
    EXPECT_FALSE(change.bowlerReplaced);
    EXPECT_FALSE(change.newBallTaken);
    EXPECT_EQ(Current.bowler, 1);
    EXPECT_EQ(Current.otherBowler, 2);
    EXPECT_EQ(Current.progress.engine.newDayBowlersChosen, 0);
    // Bowler 2 has not bowled an over yet, so none is counted towards his spell.
    EXPECT_EQ(Current.fielders[2].spellOvers, 0);
}

TEST_F(BowlingChanges, NoOpeningBowlersAreChosenOnceTheInningsIsOver) {
    SetBowlers(7, 8);
    CurrentInnings->wickets = 10;
    EXPECT_FALSE(ChooseOpeningBowlers(kNewDayBowlers).chosen);
    // Wickets go back below ten so that the innings state alone has to refuse the choice.
    CurrentInnings->wickets = 3;
    CurrentInnings->state = kInningsEnded;
    EXPECT_FALSE(ChooseOpeningBowlers(kBowlersAfterStoppage).chosen);
    EXPECT_EQ(Current.bowler, 7);
    EXPECT_EQ(Current.progress.engine.newDayBowlersChosen, 0);
}

// Normal and longest spells follow from the bowling type. For the types 64 to 1 the longest is the
// normal spell and a half, rounded up, so 7 gives 11 and 9 gives 14; types 0 and 3 get 4 and 8. A
// type of -1 gives 65535 in both fields.
TEST_F(BowlingChanges, TheFieldIsSetUpWithSpellsByTypeAndTheTopOfTheList) {
    const int types[11] = {-1, 64, 32, 16, 8, 1, 2, 4, 0, 3, 64};
    const int normal[11] = {65535, 6, 7, 8, 9, 12, 12, 12, 4, 4, 6};
    const int longest[11] = {65535, 9, 11, 12, 14, 18, 18, 18, 8, 8, 9};
    for (int position = 0; position < 11; ++position) {
        Fielder(position).bowlingType = std::int8_t(types[position]);
    }
    // The flag, the completed rounds and the front-line count start from values other than those
    // expected, to show that the set-up clears the first two and takes the rotation length from
    // the third.
    Current.progress.engine.newDayBowlersChosen = 1;
    Current.rotationsCompleted = 3;
    Current.frontLineBowlers[kFieldingSide] = 5;
    SetUpFieldingSide();
    for (int position = 0; position < 11; ++position) {
        EXPECT_EQ(Current.fielders[position].normalSpell, normal[position]) << position;
        EXPECT_EQ(Current.fielders[position].longestSpell, longest[position]) << position;
    }
    EXPECT_EQ(Current.bowler, 1);
    EXPECT_EQ(Current.otherBowler, 2);
    EXPECT_EQ(Current.fielders[1].spellLimit, 6);
    EXPECT_EQ(Current.fielders[2].spellLimit, 7);
    EXPECT_EQ(Current.rotationLength, 5);
    // Entries 0 and 1 open the bowling, so the rotation goes on from entry 2.
    EXPECT_EQ(Current.rotationPosition, 2);
    EXPECT_EQ(Current.rotationsCompleted, 0);
    EXPECT_EQ(Current.teamAggression[kFieldingSide], 10);
    EXPECT_EQ(Current.bowlingAggression[1], 10);
    EXPECT_EQ(Current.progress.engine.newDayBowlersChosen, 0);
}

// Entered aggressions replace the 10 that the set-up otherwise gives, and they also have to
// survive a new ball, which raises the aggressions of a side without them.
TEST_F(BowlingChanges, APlayByMailSideKeepsTheAggressionsEnteredForTheTest) {
    CurrentLeague.kind = kPlayByMailLeague;
    CurrentTest->enteredBowlingAggression[1][kFieldingSide] = 2;
    CurrentTest->enteredBowlingAggression[2][kFieldingSide] = 4;
    CurrentTest->teamBowlingAggression[kFieldingSide] = 3;
    SetUpFieldingSide();
    EXPECT_EQ(Current.bowlingAggression[1], 2);
    EXPECT_EQ(Current.bowlingAggression[2], 4);
    EXPECT_EQ(Current.teamAggression[kFieldingSide], 3);
    // Bowler 2, at entry 1, is due after this over, so an age of 80 is enough for the new ball to
    // be taken.
    Current.ballOvers = 80;
    MakeBowlingChange(0);
    EXPECT_EQ(Current.teamAggression[kFieldingSide], 3);
    EXPECT_EQ(Current.bowlingAggression[1], 2);
}

TEST_F(BowlingChanges, TheListIsSearchedInItsFirstTenEntries) {
    // Fielder 0 stands only in the eleventh entry, which lies outside the search, so he counts as
    // not found and gives -1.
    SetBowlerList({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0});
    EXPECT_EQ(FindBowlerInList(1), 0);
    EXPECT_EQ(FindBowlerInList(10), 9);
    EXPECT_EQ(FindBowlerInList(0), -1);
}

} // namespace
