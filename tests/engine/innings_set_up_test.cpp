// Setting up an innings on the starter database: what it records, and its replay reading it back.
#include <gtest/gtest.h>

#include <cstring>

#include "data/state.h"
#include "engine/innings_set_up.h"
#include "engine/match_flow.h"
#include "engine/match_messages.h"
#include "engine/state.h"
#include "engine/test_start.h"
#include "engine/toss.h"
#include "platform/dialogs.h"
#include "platform/windows.h"
#include "tests/engine/starter_series_fixture.h"
#include "tests/support/headless.h"

namespace {

// The toss comes last, as BeginInnings takes the batting side from what it decided.
class InningsSetUp : public StarterSeries {
  protected:
    void SetUp() override {
        SetUpSeries(2, 5, 1, 77);
        StartTest(0);
        Current.weather = 0; // play can start
        PlayToss();
    }
};

TEST_F(InningsSetUp, TheFirstInningsRecordsItsOpenersAndBowlersAndItsReplayReadsThemBack) {
    // Taken after the toss, so the bytes counted below are those of the innings alone.
    const std::uint16_t before = CurrentTest->replayLog.length;
    BeginInnings(0);
    // Five thresholds, five session times, two openers, two bowlers.
    EXPECT_EQ(CurrentTest->replayLog.length, before + 5 + 10 + 2 + 2);
    EXPECT_EQ(CurrentInnings, &CurrentTest->innings[0]);
    EXPECT_EQ(CurrentInnings->state, kInningsInProgress);
    EXPECT_EQ(CurrentInnings->battingSide, Current.sideBattingFirst);
    EXPECT_EQ(CurrentInnings->batsmen[Current.striker].howOut, kNotOut);
    EXPECT_NE(Current.bowler, Current.otherBowler);
    EXPECT_LT(Current.bowler, 11);
    EXPECT_LT(CurrentInnings->keeper, 11);
    EXPECT_NE(CurrentInnings->keeper, Current.bowler);
    EXPECT_TRUE(IsMainWindowMessageQueued(WM_OVERREADY));
    // The stamp of five characters and two blanks comes before the text, which therefore starts at
    // 7.
    EXPECT_EQ(std::string(Current.highlights[23]).find("Starting bowlers are "), 7u);
    // Copies, because the replay below runs on the same global state and overwrites it.
    const CurrentStructure played = Current;
    const InningsStructure innings = *CurrentInnings;

    // The answers to both boxes have to be waiting before the replay starts.
    Headless().dialogScripts.push_back({"NewTestBox", {platform::DialogAction::click(150)}});
    Headless().dialogScripts.push_back({"ConditionsBox", {platform::DialogAction::click(150)}});
    StartTestReplay(0);
    // The log is read in sequence, so the replay has to make the same calls in the order in which
    // they were recorded.
    PlayToss();
    BeginInnings(0);
    EXPECT_EQ(Current.striker, played.striker);
    EXPECT_EQ(Current.nonStriker, played.nonStriker);
    EXPECT_EQ(Current.bowler, played.bowler);
    EXPECT_EQ(Current.otherBowler, played.otherBowler);
    EXPECT_EQ(Current.sideBattingFirst, played.sideBattingFirst);
    EXPECT_EQ(CurrentInnings->keeper, innings.keeper);
    // The replay has used up exactly what was recorded, no byte more or fewer.
    EXPECT_EQ(CurrentTest->replayLog.cursor, CurrentTest->replayLog.length);
    EXPECT_FALSE(ReplayFault);
}

TEST_F(InningsSetUp, ALaterInningsWearsThePitchAndBounceNeverBelowNothing) {
    BeginInnings(0);
    Current.pitch = 40;
    Current.bounce = 200;
    // BeginInnings takes the batting side from here and leaves the changeover to its caller, so
    // the test swaps the sides itself.
    std::swap(Current.sideBattingFirst, Current.sideFieldingFirst);
    BeginInnings(1);
    EXPECT_EQ(Current.pitch, 0);
    // The bounce loses 25 and a varying part of 0 to 29 more, which leaves 146 to 175.
    EXPECT_GE(Current.bounce, 200 - 25 - 29);
    EXPECT_LE(Current.bounce, 200 - 25);
}

// The fielding strength reads the stored fielding-skill byte (0-9) of the ten fielders beside the
// keeper, whose byte holds his keeping skill, and truncates toward zero.
TEST_F(InningsSetUp, TheFieldingStrengthSumsTheTenFieldersStoredBytesBesideTheKeeper) {
    struct Case {
        std::uint8_t fielders[10];
        std::uint8_t keeper;
        int strength;
    };
    // The strength is the sum of the ten less 75, divided by 15. Counting the keeper's 16 as well
    // would make the first case 31 / 15 = 2 instead of 1.
    const Case cases[] = {
        {{9, 9, 9, 9, 9, 9, 9, 9, 9, 9}, 16, 1},  // (90 - 75) / 15
        {{9, 9, 9, 9, 9, 9, 9, 9, 9, 6}, 16, 0},  // 12 / 15
        {{5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, 16, -1}, // -25 / 15, not -2
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 16, -2}, // -30 / 15
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 16, -5},
    };
    const int side = Current.sideFieldingFirst;
    const SquadStructure& squad = SquadTable[CurrentSeries.squad[side]];
    for (const Case& c : cases) {
        int fielder = 0;
        for (int position = 0; position < 11; ++position) {
            // The XI holds squad slots, not player numbers, so the squad's list is needed to get
            // from one to the other.
            const int slot = CurrentTest->xi[position][side];
            PlayerStructure& player = PlayerTable[squad.players[slot]];
            // The index moves on for a fielder and not for the keeper, since just one branch is
            // evaluated; ten at the end means the keeper was met once.
            player.fieldingSkill =
                slot == CurrentTest->keeper[side] ? c.keeper : c.fielders[fielder++];
        }
        ASSERT_EQ(fielder, 10) << "the XI holds its designated keeper";
        BeginInnings(0);
        // The plus turns the byte into an int, which prints as a number and not as a character.
        EXPECT_EQ(CurrentSeries.fieldingStrength, c.strength) << "first fielder " << +c.fielders[0];
    }
}

} // namespace
