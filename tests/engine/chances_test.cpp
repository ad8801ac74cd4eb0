// The chances of a delivery: what each kind draws, takes or lets off, records and replays.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/state.h"
#include "engine/chances.h"
#include "engine/delivery.h"
#include "engine/random_generator.h"
#include "engine/state.h"
#include "tests/engine/crease_fixture.h"
#include "tests/engine/match_fixture.h"
#include "tests/support/headless.h"

namespace {

// Checks what a single chance does to the match: the draws it uses, the wicket or escape it
// produces, the notice, the fielding points and the bytes it leaves in the replay log.
// ScriptRandomValues supplies the draws in the order the engine asks for them, so each list has to
// follow that order. A Draw call then updates the shared match state, which the tests read back
// through Recorded, ShownNotice and the globals. The last two tests run the other way and feed
// recorded bytes to the replay, first sound ones and then damaged ones.
class Chances : public AtTheCrease {
  protected:
    // The text of the one notice the escape showed, or "" when none was shown.
    static std::string ShownNotice(const char* caption) {
        const auto& boxes = Headless().shownBoxes;
        // Two boxes, or one under another title, also give an empty string, so a matching text
        // shows that exactly one notice appeared.
        if (boxes.size() != 1 || boxes[0].title != caption) {
            return "";
        }
        return boxes[0].text;
    }
};

// The bowler's skill is 30 here, so a margin of 10 is a draw of 40. Each pair of neighbouring
// margins, 10 and 11, 20 and 21, 40 and 41, stands on the two sides of a change in wording. The
// log keeps the draw itself and not the margin.
TEST_F(Chances, AnLbwAppealTurnedDownIsGradedByHowFarItMissed) {
    struct Case {
        int margin; // the appeal's draw less the bowler's skill
        const char* text;
    };
    const Case cases[] = {
        {10, "N0 survived a very close LBW appeal by S3."},
        {11, "N0 survived a close LBW appeal by S3."},
        {20, "N0 survived a close LBW appeal by S3."},
        {21, "N0 survived a LBW appeal by S3."},
        {40, "N0 survived a LBW appeal by S3."},
        {41, "N0 easily survived a LBW appeal by S3."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.margin);
        SetUp();
        // Boxes from the previous case have to go, since ShownNotice accepts only a single one.
        Headless().reset();
        ScriptRandomValues({std::uint32_t(30 + c.margin)});
        EXPECT_EQ(DrawLbwAppeal(), 0);
        EXPECT_EQ(ShownNotice("LBW Appeal"), c.text);
        EXPECT_EQ(Recorded(), (std::vector<int>{27, 30 + c.margin}));
        EXPECT_EQ(Current.lastOutcome, 27);
    }
}

TEST_F(Chances, AnAppealAtTheBowlersSkillIsOutAndAFastBowlerDrawsFromAShorterRange) {
    ScriptRandomValues({30});
    DrawLbwAppeal();
    EXPECT_EQ(CurrentInnings->batsmen[0].howOut, kLbw);

    // A value of 80 is a draw of 80 from a spinner's range of 90, of 0 from a fast bowler's 80.
    SetUp();
    ScriptRandomValues({80});
    DrawLbwAppeal();
    EXPECT_EQ(CurrentInnings->batsmen[0].howOut, kNotOut);
    SetUp();
    Fielder(3).bowlingType = 64;
    ScriptRandomValues({80});
    DrawLbwAppeal();
    EXPECT_EQ(CurrentInnings->batsmen[0].howOut, kLbw);
}

// A draw d above the keeper's skill but less than ten above it is a missed chance; from ten above
// there is no chance at all. A keeper of skill 20 misses from 21 to 29 and gets nothing at 30. He
// can therefore never miss a hard one, which is why the harder grades are reached with better
// keepers, each at skill plus 9.
TEST_F(Chances, AStumpingChanceIsMissedBelowTheKeepersSkillPlusTenAndGradedByItsDifficulty) {
    struct Case {
        int keeping;
        int d;
        const char* grade; // null: no chance at all
    };
    const Case cases[] = {
        {20, 21, "very simple "},
        {20, 29, "very simple "},
        {20, 30, nullptr},
        {22, 31, "simple "},
        {24, 33, "simple "},
        {25, 34, ""},
        {27, 36, ""},
        {28, 37, "hard "},
        {31, 40, "hard "},
        {32, 41, "very hard "},
        {40, 49, "very hard "},
        {40, 50, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "keeping " << c.keeping << ", d " << c.d);
        SetUp();
        Headless().reset();
        Fielder(10).bowlingSkill = std::uint8_t(c.keeping);
        ScriptRandomValues({std::uint32_t(c.d)});
        EXPECT_EQ(DrawStumpingChance(), 0);
        const int points = CurrentTest->fieldingPoints[10][kFieldingSide];
        if (c.grade == nullptr) {
            // Without a chance the ball is an ordinary outcome 1: no notice, no points and nothing
            // written to the log.
            EXPECT_EQ(ShownNotice("Stumping Chance"), "");
            EXPECT_TRUE(Recorded().empty());
            EXPECT_EQ(Current.lastOutcome, 1);
            EXPECT_EQ(points, 0);
            continue;
        }
        EXPECT_EQ(ShownNotice("Stumping Chance"),
                  "S10 missed a " + std::string(c.grade) + "chance to stump N0\noff S3.");
        EXPECT_EQ(Recorded(), (std::vector<int>{28, c.d}));
        // An easy miss costs more than a hard one: d 21 costs 118 points and d 49 only 62.
        EXPECT_EQ(points, -2 * (80 - c.d));
    }
}

TEST_F(Chances, AStumpingWithinTheKeepersSkillCreditsHim) {
    // A draw of 20 is within the keeper's skill, so the batsman is out, and the stumping goes to
    // fielder 10's own entry as well as to the batsman's.
    ScriptRandomValues({20});
    DrawStumpingChance();
    const BatsmanInnings batsman = CurrentInnings->batsmen[0];
    EXPECT_EQ(batsman.howOut, kStumped);
    EXPECT_EQ(batsman.fielder, 10);
    EXPECT_EQ(CurrentInnings->bowlers[10].stumpings, 1);
    const int points = CurrentTest->fieldingPoints[10][kFieldingSide];
    EXPECT_EQ(points, 200);
}

// For a bowler of type 64 the call goes over to the catching chance before any stumping draw is
// made. The two values are therefore read as fielder 4 and difficulty 6, and both fit in one
// recorded byte, 4 * 16 + 6 = 70.
TEST_F(Chances, AFastBowlersStumpingChanceIsACatchingChance) {
    Fielder(3).bowlingType = 64;
    ScriptRandomValues({4, 6});
    EXPECT_EQ(DrawStumpingChance(), 0);
    EXPECT_EQ(Random.nextScripted, 2u);
    EXPECT_EQ(Recorded(), (std::vector<int>{21, 4 * 16 + 6}));
    EXPECT_EQ(ShownNotice("Catching Chance"), "S4 dropped N0, a chance off\nS3.");
}

// The first draw picks the fielder and the second the difficulty. A fielder's miss costs 10 points
// for each step that d lies below 10, so d 3 costs 70. For the keeper the count runs from 15, so d
// 10 costs 50.
TEST_F(Chances, ADroppedCatchIsGradedByItsDifficulty) {
    struct Case {
        int f; // the fielder's draw: 11 and 12 are the keeper
        int d;
        const char* text;
        int points;
    };
    const Case cases[] = {
        {4, 1, "S4 dropped N0, a very simple chance off\nS3.", -90},
        {4, 3, "S4 dropped N0, a very simple chance off\nS3.", -70},
        {4, 4, "S4 dropped N0, a simple chance off\nS3.", -60},
        {4, 5, "S4 dropped N0, a simple chance off\nS3.", -50},
        {4, 6, "S4 dropped N0, a chance off\nS3.", -40},
        {4, 7, "S4 dropped N0, a chance off\nS3.", -30},
        {4, 8, "S4 dropped N0, a hard chance off\nS3.", -20},
        {4, 9, "S4 dropped N0, a very hard chance off\nS3.", -10},
        {11, 10, "S10 dropped N0, a very hard chance off\nS3.", -50},
        {12, 14, "S10 dropped N0, a very hard chance off\nS3.", -10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "f " << c.f << ", d " << c.d);
        SetUp();
        Headless().reset();
        ScriptRandomValues({std::uint32_t(c.f), std::uint32_t(c.d)});
        EXPECT_EQ(DrawCatchingChance(), 0);
        EXPECT_EQ(ShownNotice("Catching Chance"), c.text);
        // Draws 11 and 12 both mean the keeper and are recorded as position 10, so the log never
        // holds the raw draw. With d 14 the byte is 10 * 16 + 14 = 174.
        const int fielder = c.f > 10 ? 10 : c.f;
        EXPECT_EQ(Recorded(), (std::vector<int>{21, fielder * 16 + c.d}));
        const int points = CurrentTest->fieldingPoints[fielder][kFieldingSide];
        EXPECT_EQ(points, c.points);
    }
}

// Skill 9 covers every difficulty up to 9, and a catch earns 25 points for each step, so d 9 earns
// 225. From 10 to 14 the ball does not reach a fielder who is not the keeper, so even this skill
// gives neither a catch nor a drop.
TEST_F(Chances, AFielderOfSkillNineHoldsEveryCatchThatComesToHim) {
    for (int d = 0; d < 15; ++d) {
        SCOPED_TRACE(d);
        SetUp();
        Fielder(4).fieldingSkill = 9;
        ScriptRandomValues({4, std::uint32_t(d)});
        DrawCatchingChance();
        const BatsmanInnings batsman = CurrentInnings->batsmen[0];
        const int points = CurrentTest->fieldingPoints[4][kFieldingSide];
        if (d <= 9) {
            EXPECT_EQ(batsman.howOut, kCaught);
            EXPECT_EQ(batsman.fielder, 4);
            EXPECT_EQ(CurrentInnings->bowlers[4].catches, 1);
            EXPECT_EQ(points, 25 * d);
        } else {
            EXPECT_EQ(batsman.howOut, kNotOut);
            EXPECT_TRUE(Recorded().empty());
            EXPECT_EQ(Current.lastOutcome, 1);
            EXPECT_EQ(points, 0);
        }
    }
}

// The argument 1 fixes the runs, so only the fielder, the difficulty and the batsman in danger are
// drawn. The single run is scored and the batsmen change ends before the notice is made, which is
// why it names N1 although N0 faced the ball.
TEST_F(Chances, AMissedRunOutNamesTheBatsmanOnStrikeAfterTheRuns) {
    ScriptRandomValues({4, 5, 0});
    EXPECT_EQ(DrawRunOutChance(1), 0);
    EXPECT_EQ(Current.striker, 1);
    EXPECT_EQ(CurrentInnings->runs, 1);
    EXPECT_EQ(ShownNotice("Run out Chance"), "S4 missed a simple chance to run out N1.");
    // The runs are held in the outcome itself, 23 plus the runs taken, so one run gives 24.
    EXPECT_EQ(Recorded(), (std::vector<int>{24, 4, 5}));
    const int points = CurrentTest->fieldingPoints[4][kFieldingSide];
    EXPECT_EQ(points, -50);
}

// An argument of -1 has the runs drawn last: 0 gives three, 1 gives two, 2 and 5 give one, 6 and 9
// give none. The third draw of 1 puts the non-striker in danger, which adds 128 to the recorded
// fielder, so fielder 4 is stored as 132.
TEST_F(Chances, AMissedRunOutDrawsItsRunsAndAChanceOutOfReachIsADotBall) {
    struct Case {
        int e;
        int runs;
    };
    for (const Case c : {Case{0, 3}, Case{1, 2}, Case{2, 1}, Case{5, 1}, Case{6, 0}, Case{9, 0}}) {
        SCOPED_TRACE(c.e);
        SetUp();
        ScriptRandomValues({4, 9, 1, std::uint32_t(c.e)});
        DrawRunOutChance(-1);
        EXPECT_EQ(CurrentInnings->runs, c.runs);
        EXPECT_EQ(Recorded(), (std::vector<int>{23 + c.runs, 128 + 4, 9}));
    }
    SetUp();
    // Difficulty 10 is out of reach, so the runs are never drawn and three scripted values are
    // enough.
    ScriptRandomValues({4, 10, 1});
    EXPECT_EQ(DrawRunOutChance(-1), 0);
    EXPECT_TRUE(Recorded().empty());
    EXPECT_EQ(Current.lastOutcome, 1);
}

TEST_F(Chances, EachChanceRecordsItsDetailsAndItsReplayPlaysTheSame) {
    // The wicket's new batsman N2 and the aggressions after it: the batsman left and the batting
    // side a step lower, the bowler and the fielding side a step higher.
    struct Case {
        const char* name;
        std::vector<std::uint32_t> draws;
        std::vector<int> recorded;
    };
    // The first draw chooses the kind of chance and the rest belong to that chance. A wicket adds
    // the new batsman and three bytes of aggressions, two to a byte. When the non-striker is out
    // the first of these is 0x45 and not 0x54, because the new man comes in at the other end.
    const Case cases[] = {
        {"bowled", {3}, {32, 2, 0x54, 0x66, 0x64}},
        {"lbw", {10, 30}, {36, 2, 0x54, 0x66, 0x64}},
        {"lbw appeal turned down", {10, 45}, {27, 45}},
        {"stumped", {31, 20}, {37, 10, 20, 2, 0x54, 0x66, 0x64}},
        {"stumping missed", {31, 25}, {28, 25}},
        {"caught by the keeper", {50, 12, 5}, {33, 10, 5, 2, 0x54, 0x66, 0x64}},
        {"catch dropped", {50, 4, 6}, {21, 0x46}},
        {"run out", {98, 4, 0, 0}, {35, 4, 0, 2, 0x54, 0x66, 0x64}},
        {"non-striker run out", {98, 4, 0, 1}, {35, 132, 0, 2, 0x45, 0x66, 0x64}},
        {"run out missed, two taken", {98, 4, 6, 1, 1}, {25, 132, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Both structures are copied before the ball, so that the replay starts from exactly the
        // state the live chance started from.
        const TestStructure test = *CurrentTest;
        const CurrentStructure current = Current;
        ScriptRandomValues(c.draws);
        EXPECT_EQ(DrawChance(), 0);
        // Every scripted value has to be used, which shows that the chance made neither more nor
        // fewer draws than listed.
        EXPECT_EQ(Random.nextScripted, c.draws.size());
        EXPECT_EQ(Recorded(), c.recorded);
        const TestStructure live = *CurrentTest;
        const CurrentStructure played = Current;

        EXPECT_EQ(ReplayRecordedFrom(test, current), 0);
        EXPECT_FALSE(ReplayFault);
        // The replay has to read the log to its last byte. Stopping short or going past it would
        // put every later ball out of step.
        EXPECT_EQ(CurrentTest->replayLog.cursor, CurrentTest->replayLog.length);
        // Whole structures are compared byte by byte, so a field that only the live path or only
        // the replay sets is noticed without being named here.
        EXPECT_EQ(std::memcmp(&CurrentTest->innings[0], &live.innings[0], sizeof live.innings[0]),
                  0);
        EXPECT_EQ(
            std::memcmp(CurrentTest->battingPoints, live.battingPoints, sizeof live.battingPoints),
            0);
        EXPECT_EQ(
            std::memcmp(CurrentTest->bowlingPoints, live.bowlingPoints, sizeof live.bowlingPoints),
            0);
        EXPECT_EQ(std::memcmp(CurrentTest->fieldingPoints, live.fieldingPoints,
                              sizeof live.fieldingPoints),
                  0);
        EXPECT_EQ(std::memcmp(Current.highlights, played.highlights, sizeof played.highlights), 0);
        EXPECT_EQ(Current.striker, played.striker);
        EXPECT_EQ(Current.nonStriker, played.nonStriker);
        EXPECT_EQ(Current.lastOutcome, played.lastOutcome);
        EXPECT_EQ(std::memcmp(Current.setBattingAggression, played.setBattingAggression,
                              sizeof played.setBattingAggression),
                  0);
        EXPECT_EQ(std::memcmp(Current.setBowlingAggression, played.setBowlingAggression,
                              sizeof played.setBowlingAggression),
                  0);
    }
}

// Each case holds bytes that a live chance cannot record. The keeper is stored as 10, so 0xC3,
// fielder 12 with difficulty 3, is impossible, and catch difficulties end at 14. In a run out only
// the fielder and the 128 for the non-striker may be set, so the extra bit in 0x24 has to be
// refused. A stumping draw of 80 is one past the highest allowed.
TEST_F(Chances, ADamagedEscapeInTheLogStopsTheReplay) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {"catch by fielder 12", {21, 0xC3}},
        {"catch of difficulty 15", {21, 0x4F}},
        {"run out by fielder 11", {23, 11, 5}},
        {"run out with bits beyond the fielder", {23, 0x24, 5}},
        {"run out of difficulty 15", {23, 4, 15}},
        {"appeal beyond its range", {27, 95}},
        {"stumping beyond its range", {28, 80}},
        {"detail missing", {28}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // The flag is global, so it is cleared for each case; otherwise the first fault would make
        // all the later cases pass.
        ReplayFault = false;
        CurrentSeries.sideControl[0] = CurrentSeries.sideControl[1] = kReplayedSide;
        ReplayLog& log = CurrentTest->replayLog;
        std::memcpy(log.data, c.bytes.data(), c.bytes.size());
        // The length ends the log right after the given bytes, so in the last case outcome 28
        // finds no detail to read.
        log.length = std::uint16_t(c.bytes.size());
        ReplayRecordedOutcome();
        EXPECT_TRUE(ReplayFault);
    }
}

} // namespace
