// The declarations at their thresholds, their record in the log, and Declare Innings for a person.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "data/series_record.h"
#include "data/state.h"
#include "data/toolbar_record.h"
#include "engine/aggression_chase.h"
#include "engine/declarations.h"
#include "engine/replay_log.h"
#include "platform/menu.h"
#include "tests/engine/match_fixture.h"

namespace {

// These tests place a match just on either side of each declaration threshold and check whether
// the computer declares. Play fills in the innings and the clock, a step function is called, and
// ExpectDeclared compares the innings state with the replay log, which must change together. The
// first three innings each have their own step. A side run by a person is never declared for; in
// the third innings it is offered the toolbar button and menu item instead. Replayed sides skip
// these rules altogether.
constexpr int kDeclareButton = 4;
constexpr int kDeclareInningsItem = 1305;
constexpr std::uint8_t kEarlierByte = 7;

// Innings runs by index; the side batting each innings as listed, the innings in play the last.
struct MatchSoFar {
    // Both lists have one entry for each innings and must be equally long, since Play walks them
    // by the same index.
    std::vector<int> battingSides;
    std::vector<int> runs;
};

class Declarations : public ::testing::Test {
  protected:
    void SetUp() override {
        SetUpMatch();
        Options.testDays = 5;
        Options.oversPerDay = 90;
        InitToolbar(ToolbarButtons);
        std::vector<platform::MenuNode> menus(1);
        menus[0].text = "&Match";
        menus[0].children.push_back(
            {"&Declare Innings...", kDeclareInningsItem, "5", false, true, {}});
        platform::SetMainMenu(std::move(menus), {});
        // One byte is already in the log, so a declaration has to append its marker: a write at
        // the start would destroy the 7 that ExpectDeclared looks for.
        AppendReplayByte(CurrentTest->replayLog, kEarlierByte);
    }

    // Side 0 bats the innings in play; the overs elapsed set the day and today's overs.
    static void Play(const MatchSoFar& match, int oversElapsed) {
        const int inPlay = int(match.runs.size()) - 1;
        for (int innings = 0; innings <= inPlay; ++innings) {
            InningsStructure& record = CurrentTest->innings[innings];
            record.battingSide = std::uint16_t(match.battingSides[std::size_t(innings)]);
            record.fieldingSide = std::uint16_t(1 - record.battingSide);
            record.runs = std::uint16_t(match.runs[std::size_t(innings)]);
            record.state = kInningsEnded;
        }
        CurrentInnings = &CurrentTest->innings[inPlay];
        // The loop has marked every innings as ended, this one too, so it is reopened last.
        CurrentInnings->state = kInningsInProgress;
        // Days count from 1 and have the 90 overs set in SetUp. 370 overs elapsed are day 5 with
        // 10 bowled today, which leaves 80 of the 450.
        Current.day = std::uint16_t(oversElapsed / 90 + 1);
        Current.oversToday = std::uint16_t(oversElapsed % 90);
    }

    // The innings is declared and the log ends with the marker, or neither.
    static void ExpectDeclared(bool declared) {
        const ReplayLog& log = CurrentTest->replayLog;
        EXPECT_EQ(CurrentInnings->state, declared ? kInningsDeclared : kInningsInProgress);
        // The length is asserted before the bytes are read, so a missing marker ends the check
        // here and data[1] is not read. The cursor must move with the length, leaving nothing
        // unread for a replay.
        ASSERT_EQ(log.length, declared ? 2 : 1);
        EXPECT_EQ(log.cursor, log.length);
        EXPECT_EQ(log.data[0], kEarlierByte);
        if (declared) {
            EXPECT_EQ(log.data[1], kDeclarationMarker);
        }
    }
};

struct DeclarationCase {
    const char* name;
    MatchSoFar match;
    int oversElapsed;
    bool declares;
};

// Both conditions must hold, and both limits are inclusive. Over 5 days, 40 overs a day make 200,
// so 199 overs with 400 runs is too early and 200 overs with 399 is too few.
TEST_F(Declarations, TheFirstInningsIsDeclaredAfter40OversADayWith400OnTheBoard) {
    const DeclarationCase cases[] = {
        {"200 overs and 400", {{0}, {400}}, 200, true},
        {"199 overs", {{0}, {400}}, 199, false},
        {"399 on the board", {{0}, {399}}, 200, false},
        {"later and more", {{0}, {612}}, 333, true},
    };
    for (const DeclarationCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Play(c.match, c.oversElapsed);
        EXPECT_EQ(AdjustAggressionByProgress(), c.declares);
        ExpectDeclared(c.declares);
    }
}

// The rows fit two ways to declare. One is a lead above 200 that is also more than 3 runs for each
// over left: with 80 left, 240 is not enough and 241 is. The other is a total of 600 with a lead
// of at least 250, which works at 90 overs left although 250 is below 270. In the last row -10
// overs are left, so a lead of -5 does exceed -30, and the floor of 200 is what prevents a
// declaration.
TEST_F(Declarations, TheSecondInningsIsDeclaredFarAheadOfTheOversLeftOrWith600) {
    const DeclarationCase cases[] = {
        {"250 ahead with 80 left", {{1, 0}, {200, 450}}, 370, true},
        {"240 ahead with 80 left", {{1, 0}, {200, 440}}, 370, false},
        {"241 ahead with 80 left", {{1, 0}, {200, 441}}, 370, true},
        {"200 ahead with 60 left", {{1, 0}, {200, 400}}, 390, false},
        {"201 ahead with 60 left", {{1, 0}, {200, 401}}, 390, true},
        {"600 and 250 ahead with 90 left", {{1, 0}, {350, 600}}, 360, true},
        {"599 and 250 ahead with 90 left", {{1, 0}, {349, 599}}, 360, false},
        {"600 and 249 ahead with 90 left", {{1, 0}, {351, 600}}, 360, false},
        {"behind with the overs gone", {{1, 0}, {500, 495}}, 460, false},
    };
    for (const DeclarationCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Play(c.match, c.oversElapsed);
        EXPECT_EQ(AdjustAggressionByLead(), c.declares);
        ExpectDeclared(c.declares);
    }
}

// A lead of 500 is enough at any time here. Below that the rows fit a lead above 250 that is also
// more than 4 runs for each over left: 300 passes with 70 left, where 280 is needed, and fails
// with 75, where it only equals the limit. The lead covers all innings of the side, so after the
// follow-on 150 + 510 - 400 gives 260.
TEST_F(Declarations, TheThirdInningsIsDeclaredOnTheLeadInTheMatchWithOrWithoutTheFollowOn) {
    const DeclarationCase cases[] = {
        {"500 ahead on the first day", {{0, 1, 0}, {300, 200, 400}}, 60, true},
        {"499 ahead on the first day", {{0, 1, 0}, {300, 200, 399}}, 60, false},
        {"300 ahead with 70 left", {{0, 1, 0}, {300, 200, 200}}, 380, true},
        {"300 ahead with 75 left", {{0, 1, 0}, {300, 200, 200}}, 375, false},
        {"250 ahead with 10 left", {{0, 1, 0}, {300, 200, 150}}, 440, false},
        {"251 ahead with 10 left", {{0, 1, 0}, {300, 200, 151}}, 440, true},
        {"after the follow-on 350 ahead with 100 left", {{1, 0, 0}, {400, 150, 600}}, 350, false},
        {"after the follow-on 501 ahead", {{1, 0, 0}, {400, 150, 751}}, 100, true},
        {"after the follow-on 260 ahead with 10 left", {{1, 0, 0}, {400, 150, 510}}, 440, true},
    };
    for (const DeclarationCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Play(c.match, c.oversElapsed);
        EXPECT_EQ(CheckComputerDeclaration(), c.declares);
        ExpectDeclared(c.declares);
    }
}

// Being ahead by a single run is enough for the offer: 300 + 21 - 320 = 1. The menu item is
// enabled only along with a button that goes from disabled to normal. In the last row the side is
// 150 ahead, but the button is already hot, so neither changes.
TEST_F(Declarations, APersonsSideIsOfferedDeclareInningsOnlyWhenAheadInTheThirdInnings) {
    struct Case {
        const char* name;
        MatchSoFar match;
        std::uint16_t buttonBefore;
        std::uint16_t buttonAfter;
        bool itemEnabled;
    };
    const Case cases[] = {
        {"1 ahead", {{0, 1, 0}, {300, 320, 21}}, kButtonDisabled, kButtonNormal, true},
        {"level", {{0, 1, 0}, {300, 320, 20}}, kButtonDisabled, kButtonDisabled, false},
        {"behind", {{0, 1, 0}, {300, 400, 20}}, kButtonDisabled, kButtonDisabled, false},
        {"after the follow-on, ahead",
         {{1, 0, 0}, {500, 200, 301}},
         kButtonDisabled,
         kButtonNormal,
         true},
        {"after the follow-on, behind",
         {{1, 0, 0}, {500, 200, 250}},
         kButtonDisabled,
         kButtonDisabled,
         false},
        {"far ahead, never declared for a person",
         {{0, 1, 0}, {500, 100, 300}},
         kButtonDisabled,
         kButtonNormal,
         true},
        {"a button not disabled is left as it is",
         {{0, 1, 0}, {300, 200, 50}},
         kButtonHot,
         kButtonHot,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        CurrentSeries.sideControl[kBattingSide] = kHumanCaptain;
        Play(c.match, 420);
        ToolbarButtons.buttons[kDeclareButton].state = c.buttonBefore;
        // An offer is not a declaration, so the result is false even at 700 ahead, where a
        // computer captain would declare.
        EXPECT_FALSE(CheckComputerDeclaration());
        ExpectDeclared(false);
        EXPECT_EQ(ToolbarButtons.buttons[kDeclareButton].state, c.buttonAfter);
        EXPECT_EQ(platform::IsMenuItemGreyed(kDeclareInningsItem), !c.itemEnabled);
    }
}

// Both positions are well past the computer's limits: 600 ahead with 150 overs left, where 450 is
// the limit, and 700 runs after 300 overs. The person's control alone keeps the innings open, and
// the offer belongs to the third innings.
TEST_F(Declarations, APersonsSideAheadInTheFirstTwoInningsIsNotOfferedDeclareInnings) {
    CurrentSeries.sideControl[kBattingSide] = kHumanCaptain;
    Play({{1, 0}, {100, 700}}, 300);
    EXPECT_FALSE(AdjustAggressionByLead());
    // The second call reuses the first innings record and makes it current again, now with side 0
    // batting.
    Play({{0}, {700}}, 300);
    EXPECT_FALSE(AdjustAggressionByProgress());
    ExpectDeclared(false);
    EXPECT_EQ(ToolbarButtons.buttons[kDeclareButton].state, kButtonDisabled);
    EXPECT_TRUE(platform::IsMenuItemGreyed(kDeclareInningsItem));
}

// Each match is far enough ahead to be declared, so a step that returned as soon as it decided
// would leave the aggression at 4. The striker has made 16 runs since his mark of 0; that raises
// him to 5 and moves the mark up to 16.
TEST_F(Declarations, EachStepMovesTheAggressionByProgressBeforeItDeclares) {
    const MatchSoFar matches[] = {
        {{0}, {700}},
        {{1, 0}, {100, 700}},
        {{0, 1, 0}, {300, 100, 400}},
    };
    bool (*const steps[])() = {AdjustAggressionByProgress, AdjustAggressionByLead,
                               CheckComputerDeclaration};
    for (int innings = 0; innings < 3; ++innings) {
        SCOPED_TRACE(innings);
        SetUp();
        Play(matches[innings], 300);
        Current.striker = 0;
        Current.battingAggression[0] = 4;
        CurrentInnings->batsmen[0].runs = 16;
        Current.batsmanRunsMark[0] = 0;
        EXPECT_TRUE(steps[innings]());
        EXPECT_EQ(Current.battingAggression[0], 5);
        EXPECT_EQ(Current.batsmanRunsMark[0], 16);
    }
}

// During a replay the decisions come from the log, so a rule that also acted would declare twice
// or shift the aggression away from what was recorded. The scores of 80 and the late hour give
// every rule something to act on if it ran.
TEST_F(Declarations, AReplayRunsNoneOfThePerOverRules) {
    bool (*const steps[])() = {AdjustAggressionByProgress, AdjustAggressionByLead,
                               CheckComputerDeclaration, AdjustAggressionForChase};
    const MatchSoFar matches[] = {
        {{0}, {700}},
        {{1, 0}, {100, 700}},
        {{0, 1, 0}, {300, 100, 400}},
        {{1, 0, 1, 0}, {300, 100, 400, 10}},
    };
    for (int innings = 0; innings < 4; ++innings) {
        SCOPED_TRACE(innings);
        SetUp();
        CurrentSeries.sideControl[0] = kReplayedSide;
        CurrentSeries.sideControl[1] = kReplayedSide;
        Play(matches[innings], 440);
        Current.striker = 0;
        Current.bowler = 1;
        CurrentInnings->batsmen[0].runs = 80;
        CurrentInnings->bowlers[1].runs = 80;
        CurrentStructure before;
        // The record is copied and compared as raw bytes, which covers every field at once. A copy
        // by memcpy also keeps any padding bytes, which plain assignment need not do and memcmp
        // would notice.
        std::memcpy(&before, &Current, sizeof before);
        EXPECT_FALSE(steps[innings]());
        EXPECT_EQ(std::memcmp(&before, &Current, sizeof Current), 0);
        ExpectDeclared(false);
        EXPECT_EQ(ToolbarButtons.buttons[kDeclareButton].state, kButtonDisabled);
        EXPECT_TRUE(platform::IsMenuItemGreyed(kDeclareInningsItem));
    }
}

} // namespace
