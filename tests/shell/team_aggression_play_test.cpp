// The team aggression box in a Test on the starter database: it opens as an innings is set up for
// a side a person captains, its command is offered only then and between overs, and what it sets
// is what the over records for the replay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/state.h"
#include "engine/innings_set_up.h"
#include "engine/over_start_end.h"
#include "engine/state.h"
#include "engine/test_start.h"
#include "engine/toss.h"
#include "platform/controls.h"
#include "platform/menu.h"
#include "platform/message_queue.h"
#include "platform/windows.h"
#include "shell/match_boxes.h"
#include "shell/menu_commands.h"
#include "tests/engine/starter_series_fixture.h"
#include "tests/support/headless.h"

namespace {

using platform::DialogAction;
using platform::MenuItemState;

class TeamAggressionInPlay : public StarterSeries {
  protected:
    void SetUp() override {
        SetUpSeries(0, 3, 1, 99);
        platform::CreateMainWindow({"Quillmont", {0, 0, 800, 600}, {0, 128, 0}, "", nullptr});
        InstallMainMenu();
        InstallMatchBoxes();
        StartTest(0);
        Current.weather = 0;
        PlayToss();
    }

    // The innings begun with the batting side captained as told and the box's script.
    void BeginWithBatting(std::uint16_t control, std::vector<DialogAction> actions) {
        CurrentSeries.sideControl[Current.sideBattingFirst & 1] = control;
        if (!actions.empty()) {
            // A person's side picks its openers before any aggression box opens.
            for (int opener = 0; opener < 2; ++opener) {
                Headless().dialogScripts.push_back({"NewBatsmanBox", {DialogAction::click(150)}});
            }
            // The batting aggression box opens first for a person's side.
            Headless().dialogScripts.push_back({"BattingFactorBox", {DialogAction::click(150)}});
            Headless().dialogScripts.push_back({"TeamFactorBox", std::move(actions)});
        }
        BeginInnings(0);
        platform::ResetMessageQueue();
        EXPECT_TRUE(Headless().scriptFaults.empty());
    }

    // The team aggressions the over just started recorded: fielding side high, batting side low.
    static int RecordedTeams(std::uint16_t before) {
        return CurrentTest->replayLog.data[before + 3];
    }
};

TEST_F(TeamAggressionInPlay, WithComputersOnBothSidesNoBoxOpensAndTheCommandIsGreyed) {
    BeginWithBatting(kComputerCaptain, {});
    EXPECT_TRUE(Headless().shownDialogs.empty());
    EXPECT_EQ(platform::MenuItemStateOf(1303), MenuItemState::Greyed);
}

TEST_F(TeamAggressionInPlay, WhatTheBoxSetsIsWhatTheOverRecords) {
    BeginWithBatting(kHumanCaptain, {DialogAction::scroll(100, platform::kScrollThumbReleased, 9),
                                     DialogAction::click(150)});
    EXPECT_EQ(Headless().shownDialogs,
              (std::vector<std::string>{"NewBatsmanBox", "NewBatsmanBox", "BattingFactorBox",
                                        "TeamFactorBox"}));
    EXPECT_EQ(platform::MenuItemStateOf(1303), MenuItemState::Enabled);
    const int batting = CurrentInnings->battingSide & 1;
    const int fielding = CurrentInnings->fieldingSide & 1;
    const int computers = Current.teamAggression[fielding];
    const std::uint16_t before = CurrentTest->replayLog.length;
    StartOver();
    EXPECT_EQ(RecordedTeams(before), computers << 4 | 9);
    EXPECT_EQ(Current.teamAggression[batting], 9);
    // Within the over the command is not offered.
    EXPECT_EQ(platform::MenuItemStateOf(1303), MenuItemState::Greyed);
}

TEST_F(TeamAggressionInPlay, AClosedBoxLeavesTheValueItOpenedWithToBeRecorded) {
    int opened = -1;
    BeginWithBatting(kHumanCaptain, {DialogAction::look([&opened](platform::WindowId box) {
                                         opened = platform::ScrollPosition(box, 100);
                                     }),
                                     DialogAction::scroll(100, platform::kScrollThumbReleased, 9),
                                     DialogAction::close()});
    ASSERT_NE(opened, 9);
    const std::uint16_t before = CurrentTest->replayLog.length;
    StartOver();
    EXPECT_EQ(RecordedTeams(before) & 15, opened);
}

} // namespace
