// A wicket: the scorecard, the points, the next batsman and his aggression, live and replayed.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "data/state.h"
#include "engine/delivery.h"
#include "engine/match_screen.h"
#include "engine/replay_log.h"
#include "engine/state.h"
#include "engine/take_wicket.h"
#include "engine/test_commands.h"
#include "tests/engine/crease_fixture.h"
#include "tests/engine/match_fixture.h"

namespace {

// Drives TakeWicket from a prepared pair at the crease and checks what it leaves in the innings,
// the points, the toolbar and the replay log. A computer side chooses its new batsman itself,
// while HumanBatting installs a MatchScreen whose boxes are the small functions below, so a
// person's choices run without a window. The replay tests go the other way: bytes in the log take
// the place of the choices. All of it works on shared globals, so tests that loop over cases call
// SetUp again for each one.
int BatsmanBoxCalls = 0;

// A person's new batsman box that is closed once from its title bar, then gives N6.
int PickSixAfterAClose() {
    // The count rises before it is compared, so the first call gives -1, a box closed without a
    // choice, and later calls give 6.
    return ++BatsmanBoxCalls == 1 ? -1 : 6;
}

// A person who declares in the box while picking N2.
int DeclareInTheBox() {
    // The innings state is changed while the box is still open, so TakeWicket gets a valid batsman
    // number together with a declaration and has to let the declaration win.
    CurrentInnings->state = kInningsDeclared;
    return 2;
}

// The value goes to whoever is striker when the box runs. The test below finds 8 on N6, so the new
// batsman must already be at the crease by then.
void SetEightAgainstTheBowler(bool) {
    Current.setBattingAggression[Current.striker][Current.bowler] = 8;
}

class TakeWicketTest : public AtTheCrease {
  protected:
    void SetUp() override {
        AtTheCrease::SetUp();
        BatsmanBoxCalls = 0;
    }

    // Call this after SetUp. The two 5s at the end differ from the 8 given by the aggression box,
    // so a value left over from the old pair can be told from a new choice.
    static void HumanBatting(int (*newBatsmanBox)()) {
        CurrentSeries.sideControl[kBattingSide] = kHumanCaptain;
        MatchScreen screen;
        screen.runNewBatsmanBox = newBatsmanBox;
        screen.runBattingFactorBox = SetEightAgainstTheBowler;
        InstallMatchScreen(screen);
        // Set for the pair at the over's start.
        Current.setBattingAggression[0][3] = Current.setBattingAggression[1][3] = 5;
    }

    static int State(int button) { return ToolbarButtons.buttons[button].state; }
};

// The runs step over the limits of the batting points: a duck costs 60, 1 and 49 give nothing, 73
// counts as one fifty and 100 as two.
TEST_F(TakeWicketTest, TheBatsmanOutScoresByHisRunsAndTheBowlerByTheBatsmansRating) {
    struct Case {
        int runs;
        int battingPoints;
    };
    for (const Case c : {Case{0, -60}, Case{1, 0}, Case{49, 0}, Case{73, 50}, Case{100, 100}}) {
        SCOPED_TRACE(c.runs);
        // The wicket of the case before has already changed the innings and the points, so each
        // case starts from a fresh crease.
        SetUp();
        CurrentInnings->batsmen[0].runs = std::uint16_t(c.runs);
        Current.fielders[3].spellLimit = 4;
        Current.fielders[3].longestSpell = 5;
        EXPECT_EQ(TakeWicket(kBowled, 0, 0), 0);
        const int batting = CurrentTest->battingPoints[0][kBattingSide];
        const int bowling = CurrentTest->bowlingPoints[3][kFieldingSide];
        EXPECT_EQ(batting, c.battingPoints);
        // (960 + 768) / 192 is 9, so the bowler gets 27 * 9 = 243 whatever the batsman scored.
        EXPECT_EQ(bowling, 27 * ((960 + 768) / 192));
        const BatsmanInnings batsman = CurrentInnings->batsmen[0];
        EXPECT_EQ(batsman.howOut, kBowled);
        EXPECT_EQ(batsman.bowler, 3);
        EXPECT_EQ(CurrentInnings->bowlers[3].wickets, 1);
        EXPECT_EQ(Current.fielders[3].spellWickets, 1);
        // The limit was 4 with a longest spell of 5, so the wicket has earned the bowler one more
        // over.
        EXPECT_EQ(Current.fielders[3].spellLimit, 5);
    }
}

// In the second argument 128 marks the non-striker as the man out and the low bits name the
// fielder, so 128 + 5 is N1 run out by fielder 5. The same 133 goes into the log.
TEST_F(TakeWicketTest, ARunOutOfTheNonStrikerCreditsNoBowlerAndTheNewBatsmanTakesStrike) {
    CurrentInnings->runs = 37;
    EXPECT_EQ(TakeWicket(kRunOut, 128 + 5, 7), 0);
    const BatsmanInnings out = CurrentInnings->batsmen[1];
    EXPECT_EQ(out.howOut, kRunOut);
    // 255 stands for no bowler.
    EXPECT_EQ(out.bowler, 255);
    EXPECT_EQ(CurrentInnings->batsmen[0].howOut, kNotOut);
    EXPECT_EQ(CurrentInnings->bowlers[3].wickets, 0);
    const int bowling = CurrentTest->bowlingPoints[3][kFieldingSide];
    const int fielding = CurrentTest->fieldingPoints[5][kFieldingSide];
    EXPECT_EQ(bowling, 0);
    EXPECT_EQ(fielding, 350);
    const FallOfWicket fall = CurrentInnings->fallOfWickets[0];
    EXPECT_EQ(fall.batsmanOut, 1);
    EXPECT_EQ(fall.otherBatsman, 0);
    EXPECT_EQ(fall.total, 37);
    EXPECT_EQ(Current.lastBatsmanOut, 1);
    EXPECT_EQ(Current.striker, 2);
    EXPECT_EQ(Current.nonStriker, 0);
    // The screen keeps the batsman who stayed in his place and gives the new one the place of the
    // man out, whoever has the strike.
    EXPECT_EQ(Current.shownBatsmen[0], 0);
    EXPECT_EQ(Current.shownBatsmen[1], 2);
    EXPECT_EQ(CurrentInnings->battingOrder[2], 2);
    EXPECT_EQ(CurrentInnings->batsmen[2].howOut, kNotOut);
    // The wicket's code, the fielder with the non-striker bit, the difficulty and the new batsman
    // come first, then three bytes of aggressions, two to a byte.
    EXPECT_EQ(Recorded(), (std::vector<int>{35, 133, 7, 2, 0x45, 0x66, 0x64}));
    EXPECT_NE(Commentary().find("       Northland  37-1  New batsman is N2.\n"), std::string::npos);
}

// The log ends after the fielder and the difficulty, since there is no new batsman to record, and
// the striker stays the man who is out.
TEST_F(TakeWicketTest, TheTenthWicketEndsTheInningsWithoutANewBatsman) {
    CurrentInnings->wickets = 9;
    EXPECT_EQ(TakeWicket(kCaught, 4, 3), 1);
    EXPECT_EQ(CurrentInnings->state, kInningsEnded);
    EXPECT_EQ(CurrentInnings->wickets, 10);
    EXPECT_EQ(CurrentInnings->fallOfWickets[9].batsmanOut, 0);
    EXPECT_EQ(Recorded(), (std::vector<int>{33, 4, 3}));
    EXPECT_EQ(Current.striker, 0);
}

TEST_F(TakeWicketTest, TwoMinutesPassForTheNewBatsmanAndTheCloseOfTheLastDayEndsTheTest) {
    // Times are hours and minutes in one number, so two minutes after 1059 is 1101 and not 1061.
    Current.timeOfDay = 1059;
    EXPECT_EQ(TakeWicket(kBowled, 0, 0), 0);
    EXPECT_EQ(Current.timeOfDay, 1101);

    // For the second half the day's overs are done and the last hour ends at 1800. The two minutes
    // take 1758 to exactly that time, which is already enough to end the Test as a draw.
    SetUp();
    CurrentSeries.sideControl[kFieldingSide] = kHumanCaptain;
    ToolbarButtons.buttons[kNewBowlerButton].state = kButtonNormal;
    Current.day = Options.testDays;
    Current.oversToday = Current.minimumOversToday;
    CurrentTest->lastHourBegun = 1;
    CurrentTest->lastHourEnd = 1800;
    Current.timeOfDay = 1758;
    EXPECT_EQ(TakeWicket(kBowled, 0, 0), 1);
    EXPECT_EQ(CurrentInnings->state, kInningsTestDrawn);
    EXPECT_EQ(State(kNewBowlerButton), kButtonNormal);
}

TEST_F(TakeWicketTest, APersonPicksTheNewBatsmanAndHisAggression) {
    HumanBatting(PickSixAfterAClose);
    EXPECT_EQ(TakeWicket(kBowled, 0, 0), 0);
    // The closed box is no answer: it is opened again until a batsman is picked.
    EXPECT_EQ(BatsmanBoxCalls, 2);
    EXPECT_EQ(Current.striker, 6);
    EXPECT_EQ(Current.shownBatsmen[0], 6);
    EXPECT_EQ(Current.battingAggression[6], 8);
    // A bowled wicket has no fielder or difficulty bytes, so the batsman follows the code
    // directly. The 8 in the high half of 0x85 is the aggression picked in the box.
    EXPECT_EQ(Recorded(), (std::vector<int>{32, 6, 0x85, 0x66, 0x65}));
    EXPECT_EQ(State(kNewBowlerButton), kButtonDisabled);
    EXPECT_EQ(State(kBattingButton), kButtonNormal);
    EXPECT_EQ(State(kNextOverButton), kButtonNormal);
}

TEST_F(TakeWicketTest, APersonMayDeclareAfterAWicketUnlessBehindInTheThirdInningsOrInTheFourth) {
    struct Case {
        int innings;
        int runsBefore; // of the side in the field, in each innings before
        bool declarable;
    };
    // In the third innings the runs of the innings so far count: 150 + 20 - 160 is ahead.
    const Case cases[] = {{0, 0, true},   {1, 300, true},  {2, 100, true},
                          {2, 160, true}, {2, 180, false}, {3, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "innings " << c.innings << ", " << c.runsBefore);
        SetUp();
        HumanBatting(PickSixAfterAClose);
        InningsStructure& innings = CurrentTest->innings[c.innings];
        // The prepared innings is copied to its new index before CurrentInnings moves there, and
        // before the loop below writes over the earlier innings.
        innings = *CurrentInnings;
        CurrentInnings = &innings;
        Current.inningsIndex = std::uint16_t(c.innings);
        CurrentInnings->runs = 20;
        for (int k = 0; k < c.innings; ++k) {
            InningsStructure& before = CurrentTest->innings[k];
            // The sides alternate, so innings of the same parity as the current one belong to the
            // batting side. In the third innings that is 150 + 20 = 170, ahead of 160 but behind
            // 180.
            const bool batting = k % 2 == c.innings % 2;
            before.battingSide = std::uint16_t(batting ? kBattingSide : kFieldingSide);
            before.runs = std::uint16_t(batting ? 150 : c.runsBefore);
        }
        TakeWicket(kBowled, 0, 0);
        EXPECT_EQ(State(kDeclareButton), c.declarable ? kButtonNormal : kButtonDisabled);
    }
}

TEST_F(TakeWicketTest, ADeclarationInTheNewBatsmanBoxEndsTheInningsAndIsReplayed) {
    // Both copies are taken before the wicket, so that the replay can start from the same position
    // and read the log this wicket writes.
    const TestStructure test = *CurrentTest;
    const CurrentStructure current = Current;
    HumanBatting(DeclareInTheBox);
    EXPECT_EQ(TakeWicket(kBowled, 0, 0), 1);
    // 255 in the new batsman's place records the declaration. The N2 returned by the box is not
    // logged and never comes in.
    EXPECT_EQ(Recorded(), (std::vector<int>{32, 255}));
    EXPECT_EQ(Current.striker, 0);

    EXPECT_EQ(ReplayRecordedFrom(test, current), 1);
    EXPECT_EQ(CurrentInnings->state, kInningsDeclared);
    EXPECT_EQ(CurrentTest->replayLog.cursor, 2);
    EXPECT_EQ(Current.striker, 0);
    EXPECT_FALSE(ReplayFault);
}

// Each row spoils one field of a valid record. 0x14 has bit 16 set, which is neither part of a
// fielder's number nor the non-striker's 128, and the last row has four bytes where a bowled
// wicket needs five.
TEST_F(TakeWicketTest, ADamagedWicketInTheLogStopsTheReplay) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {"catch by fielder 11", {33, 11, 3, 2, 0x55, 0x55, 0x55}},
        {"run out of the non-striker by fielder 11", {35, 128 + 11, 3, 2, 0x55, 0x55, 0x55}},
        {"run out with bits beyond the fielder", {35, 0x14, 3, 2, 0x55, 0x55, 0x55}},
        {"stumping of difficulty 80", {37, 10, 80, 2, 0x55, 0x55, 0x55}},
        {"new batsman 11", {32, 11, 0x55, 0x55, 0x55}},
        {"aggression 12", {32, 2, 0xC5, 0x55, 0x55}},
        {"team aggression 15", {32, 2, 0x55, 0x55, 0x5F}},
        {"aggression missing", {32, 2, 0x55, 0x55}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Cleared for each case, so that a fault raised by the row before cannot pass for this
        // one's.
        ReplayFault = false;
        CurrentSeries.sideControl[0] = CurrentSeries.sideControl[1] = kReplayedSide;
        ReplayLog& log = CurrentTest->replayLog;
        std::memcpy(log.data, c.bytes.data(), c.bytes.size());
        log.length = std::uint16_t(c.bytes.size());
        ReplayRecordedOutcome();
        EXPECT_TRUE(ReplayFault);
        // Of these rows 0xC5 is third only in the one with aggression 12. Its high half, 12, is
        // the new batsman's value against bowler 3 and is stored as 10 even though the replay has
        // failed.
        if (c.bytes[2] == 0xC5) {
            const int clamped = Current.setBattingAggression[2][3];
            EXPECT_EQ(clamped, 10);
        }
    }
}

} // namespace
