// The computer captains' aggression moves after an over and after a wicket.
#include <gtest/gtest.h>

#include <cstdint>

#include "data/league_record.h"
#include "data/series_record.h"
#include "data/state.h"
#include "engine/aggression_after_wicket.h"
#include "engine/aggression_moves.h"
#include "tests/engine/match_fixture.h"

namespace {

// Checks how aggression changes after an over, by MoveAggressionByProgress, and after a wicket, by
// AdjustBattingAfterWicket and AdjustBowlingAfterWicket. The fixture puts every score level with
// its mark and every aggression at one value, so a case only has to open the gap it tests. After
// an over, a gap past its margin moves the aggression by one and brings the mark up to the score;
// after a wicket both happen with no margin. Values stay within 0 to 10, and sides not captained
// by the computer are left alone.
constexpr int kStriker = 3;
constexpr int kNonStriker = 4;
constexpr int kBowlerDue = 5;
constexpr int kOtherBowler = 6;
constexpr int kMark = 20;
constexpr int kTotal = 200;

class AggressionMoves : public ::testing::Test {
  protected:
    void SetUp() override {
        SetUpMatch();
        Current.striker = kStriker;
        Current.nonStriker = kNonStriker;
        Current.bowler = kBowlerDue;
        Current.otherBowler = kOtherBowler;
        CurrentInnings->runs = kTotal;
        SetAggression(5, 5);
        // All eleven positions get the same score and mark, so no player starts with a gap and a
        // move in the wrong place shows against the 5 set above.
        for (int position = 0; position < 11; ++position) {
            Current.batsmanRunsMark[position] = kMark;
            Current.fielderRunsMark[position].runsMark = kMark;
            CurrentInnings->batsmen[position].runs = kMark;
            CurrentInnings->bowlers[position].runs = kMark;
        }
        Current.battingTeamMark = kTotal;
        Current.fieldingTeamMark = kTotal;
    }

    // Gives all players and both teams a common start, which lets a case begin at 10 or 0 to test
    // the limits.
    static void SetAggression(int batting, int bowling) {
        for (int position = 0; position < 11; ++position) {
            Current.battingAggression[position] = std::uint16_t(batting);
            Current.bowlingAggression[position] = std::uint16_t(bowling);
        }
        Current.teamAggression[kBattingSide] = std::uint16_t(batting);
        Current.teamAggression[kFieldingSide] = std::uint16_t(bowling);
    }

    // The control is held per side, so a case can leave one team to the computer and give the
    // other to a person.
    static void SetSides(std::uint16_t batting, std::uint16_t fielding) {
        CurrentSeries.sideControl[kBattingSide] = batting;
        CurrentSeries.sideControl[kFieldingSide] = fielding;
    }
};

TEST_F(AggressionMoves, BatsmenAndTheBattingTeamRiseOnlyPastTheirMargins) {
    struct Case {
        const char* name;
        int strikerAbove, nonStrikerAbove, teamAbove, start;
        int striker, nonStriker, team;
        bool strikerMarkMoves, nonStrikerMarkMoves, teamMarkMoves;
    };
    // The margins are 15 runs for a batsman and 30 for the team, and the gap must exceed them. In
    // the row below the mark the striker has 0 runs against a mark of 20; that gap has to count as
    // -20, since an unsigned difference would wrap to a huge number and raise him.
    const Case cases[] = {
        {"15 and 30 above stay", 15, 15, 30, 5, 5, 5, 5, false, false, false},
        {"16 above raises the striker", 16, 0, 0, 5, 6, 5, 5, true, false, false},
        {"16 above raises the non-striker", 0, 16, 0, 5, 5, 6, 5, false, true, false},
        {"31 above raises the team", 0, 0, 31, 5, 5, 5, 6, false, false, true},
        {"below the mark stays", -20, -20, -40, 5, 5, 5, 5, false, false, false},
        {"10 is the most, the marks still move", 40, 40, 60, 10, 10, 10, 10, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        SetAggression(c.start, 5);
        CurrentInnings->batsmen[kStriker].runs = std::uint16_t(kMark + c.strikerAbove);
        CurrentInnings->batsmen[kNonStriker].runs = std::uint16_t(kMark + c.nonStrikerAbove);
        // The team's gap is made by lowering its mark. Raising the total instead would also widen
        // the fielding team's gap, and the check below that the fielding side stays at 5 could
        // fail.
        Current.battingTeamMark = std::int16_t(kTotal - c.teamAbove);
        MoveAggressionByProgress();
        EXPECT_EQ(Current.battingAggression[kStriker], c.striker);
        EXPECT_EQ(Current.battingAggression[kNonStriker], c.nonStriker);
        EXPECT_EQ(Current.teamAggression[kBattingSide], c.team);
        // A moved mark takes the present score, so the count starts afresh: 16 above 20 sets the
        // mark to 36, and the next rise needs 52 runs. A gap that is not past the margin leaves
        // the mark where it was, so small gains add up over several calls.
        EXPECT_EQ(Current.batsmanRunsMark[kStriker],
                  c.strikerMarkMoves ? kMark + c.strikerAbove : kMark);
        EXPECT_EQ(Current.batsmanRunsMark[kNonStriker],
                  c.nonStrikerMarkMoves ? kMark + c.nonStrikerAbove : kMark);
        EXPECT_EQ(Current.battingTeamMark, c.teamMarkMoves ? kTotal : kTotal - c.teamAbove);
        EXPECT_EQ(Current.teamAggression[kFieldingSide], 5);
        EXPECT_EQ(Current.bowlingAggression[kBowlerDue], 5);
    }
}

TEST_F(AggressionMoves, BowlersAndTheFieldingTeamFallOnlyPastTheirMargins) {
    struct Case {
        const char* name;
        int dueAbove, otherAbove, teamAbove, start;
        int due, other, team;
        bool dueMarkMoves, otherMarkMoves, teamMarkMoves;
    };
    // A bowler's margin is 15 runs as for a batsman, but the fielding team's is 25 instead of 30.
    // Runs conceded lower the aggression, so the limit that matters here is 0; at 0 the marks
    // still move up to the scores.
    const Case cases[] = {
        {"15 and 25 above stay", 15, 15, 25, 5, 5, 5, 5, false, false, false},
        {"16 above lowers the bowler due", 16, 0, 0, 5, 4, 5, 5, true, false, false},
        {"16 above lowers the other bowler", 0, 16, 0, 5, 5, 4, 5, false, true, false},
        {"26 above lowers the team", 0, 0, 26, 5, 5, 5, 4, false, false, true},
        {"0 is the least, the marks still move", 40, 40, 60, 0, 0, 0, 0, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        SetAggression(5, c.start);
        CurrentInnings->bowlers[kBowlerDue].runs = std::uint16_t(kMark + c.dueAbove);
        CurrentInnings->bowlers[kOtherBowler].runs = std::uint16_t(kMark + c.otherAbove);
        // For 26 above the mark is 174 against a total of 200. The batting team's mark stays at
        // 200, so its aggression must remain 5.
        Current.fieldingTeamMark = std::int16_t(kTotal - c.teamAbove);
        MoveAggressionByProgress();
        EXPECT_EQ(Current.bowlingAggression[kBowlerDue], c.due);
        EXPECT_EQ(Current.bowlingAggression[kOtherBowler], c.other);
        EXPECT_EQ(Current.teamAggression[kFieldingSide], c.team);
        EXPECT_EQ(Current.fielderRunsMark[kBowlerDue].runsMark,
                  c.dueMarkMoves ? kMark + c.dueAbove : kMark);
        EXPECT_EQ(Current.fielderRunsMark[kOtherBowler].runsMark,
                  c.otherMarkMoves ? kMark + c.otherAbove : kMark);
        EXPECT_EQ(Current.fieldingTeamMark, c.teamMarkMoves ? kTotal : kTotal - c.teamAbove);
        EXPECT_EQ(Current.teamAggression[kBattingSide], 5);
    }
}

TEST_F(AggressionMoves, OnlyTheSidesTheComputerCaptainsMove) {
    struct Case {
        const char* name;
        std::uint16_t batting, fielding;
        int battingAfter, bowlingAfter;
    };
    // The two sides are judged separately: with a person batting, only the bowling values fall to
    // 4, and with a person fielding, only the batting values rise to 6.
    const Case cases[] = {
        {"both computer", kComputerCaptain, kComputerCaptain, 6, 4},
        {"a person batting", kHumanCaptain, kComputerCaptain, 5, 4},
        {"a person fielding", kComputerCaptain, kHumanCaptain, 6, 5},
        {"a replay", kReplayedSide, kReplayedSide, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        SetSides(c.batting, c.fielding);
        CurrentInnings->batsmen[kStriker].runs = kMark + 50;
        CurrentInnings->bowlers[kBowlerDue].runs = kMark + 50;
        // Raising the total opens both team gaps at once. At 50 they pass the margins of 30 and
        // 25, so a side that stays at 5 does so because of its control alone.
        CurrentInnings->runs = kTotal + 50;
        MoveAggressionByProgress();
        EXPECT_EQ(Current.battingAggression[kStriker], c.battingAfter);
        EXPECT_EQ(Current.teamAggression[kBattingSide], c.battingAfter);
        EXPECT_EQ(Current.bowlingAggression[kBowlerDue], c.bowlingAfter);
        EXPECT_EQ(Current.teamAggression[kFieldingSide], c.bowlingAfter);
    }
}

TEST_F(AggressionMoves, AWicketSteadiesTheBatsmanLeftAndAttacksWithTheBowlerDue) {
    struct Case {
        const char* name;
        std::uint16_t control;
        bool playByMail;
        int battingStart, bowlingStart, battingAfter, bowlingAfter;
        bool marksMove;
    };
    // A wicket takes one from the batting values and adds one to the bowling values, the opposite
    // direction to the moves after an over. The second row starts at 0 and 10, where neither can
    // go further, yet the marks still move.
    const Case cases[] = {
        {"computer sides", kComputerCaptain, false, 5, 5, 4, 6, true},
        {"within 0-10", kComputerCaptain, false, 0, 10, 0, 10, true},
        {"a play-by-mail league keeps its presets", kComputerCaptain, true, 5, 5, 5, 5, false},
        {"a person's sides", kHumanCaptain, false, 5, 5, 5, 5, false},
        {"a replay", kReplayedSide, false, 5, 5, 5, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        SetSides(c.control, c.control);
        // The kind is written in every case, so a row never depends on what the row before it left
        // in the league record.
        CurrentLeague.kind = c.playByMail ? kPlayByMailLeague : 0;
        SetAggression(c.battingStart, c.bowlingStart);
        // The gaps of 7, 9, 11 and 13 are all inside the margins used after an over. The marks
        // must still reach 27, 29, 200 and 200, which shows that a wicket resets them whatever the
        // gap. Four different numbers also tell the marks apart if one takes another's score.
        CurrentInnings->batsmen[kNonStriker].runs = kMark + 7;
        CurrentInnings->bowlers[kBowlerDue].runs = kMark + 9;
        Current.battingTeamMark = kTotal - 11;
        Current.fieldingTeamMark = kTotal - 13;
        AdjustBattingAfterWicket();
        AdjustBowlingAfterWicket();
        EXPECT_EQ(Current.battingAggression[kNonStriker], c.battingAfter);
        EXPECT_EQ(Current.teamAggression[kBattingSide], c.battingAfter);
        EXPECT_EQ(Current.bowlingAggression[kBowlerDue], c.bowlingAfter);
        EXPECT_EQ(Current.teamAggression[kFieldingSide], c.bowlingAfter);
        EXPECT_EQ(Current.batsmanRunsMark[kNonStriker], c.marksMove ? kMark + 7 : kMark);
        EXPECT_EQ(Current.fielderRunsMark[kBowlerDue].runsMark, c.marksMove ? kMark + 9 : kMark);
        EXPECT_EQ(Current.battingTeamMark, c.marksMove ? kTotal : kTotal - 11);
        EXPECT_EQ(Current.fieldingTeamMark, c.marksMove ? kTotal : kTotal - 13);
        // The striker and the other bowler take no part in the change after a wicket and keep
        // their starting values.
        EXPECT_EQ(Current.battingAggression[kStriker], c.battingStart);
        EXPECT_EQ(Current.bowlingAggression[kOtherBowler], c.bowlingStart);
    }
}

} // namespace
