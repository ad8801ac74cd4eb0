// A whole Test on the starter database with a person captaining the home side through the next
// batsman and next bowler boxes: it declares from the batsman box, changes the bowler and takes
// the new ball with the New Bowler command between overs, and the Test replays exactly.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data/none.h"
#include "data/state.h"
#include "engine/match_flow.h"
#include "engine/match_messages.h"
#include "engine/match_position.h"
#include "engine/match_screen.h"
#include "engine/over_start_end.h"
#include "engine/replay_log.h"
#include "engine/state.h"
#include "engine/test_access.h"
#include "platform/controls.h"
#include "platform/message_queue.h"
#include "platform/windows.h"
#include "shell/match_boxes.h"
#include "shell/match_handlers.h"
#include "shell/menu_commands.h"
#include "shell/new_batsman_box.h"
#include "shell/new_bowler_box.h"
#include "shell/series_runner.h"
#include "shell/state.h"
#include "tests/engine/starter_series_fixture.h"
#include "tests/support/headless.h"

namespace {

using platform::DialogAction;

constexpr int kPerson = 0;
constexpr int kDeclare = 140;
constexpr int kNewBall = 140;
constexpr int kOk = 150;

// The ball as each over started: what a replay has to give again.
struct OverBall {
    int innings;
    int ballOvers;
    int ballWear;
    int bounce;
    int bowler;
    bool operator==(const OverBall&) const = default;
};

// What the person's boxes did in the Test.
struct Captaincy {
    std::vector<OverBall> overs;
    int declaredInnings = -1;
    std::string declarationText;
    int newBallInnings = -1;
    int newBallLogPosition = -1;
    int newBowler = -1;
    int batsmanBoxes = 0;
    int bowlerBoxes = 0;
};

Captaincy* Seen = nullptr;

void StartOverAndNoteTheBall() {
    StartOver();
    if (CurrentInnings->state == kInningsInProgress) {
        Seen->overs.push_back({Current.inningsIndex, Current.ballOvers, Current.ballWear,
                               Current.bounce, Current.bowler});
    }
}

// The weakest bowler of the person's side who may bowl now, no keeper nor the bowler barred: the
// other side's innings lasts long enough for a new ball.
int PickBowler(int barred) {
    const int side = FieldingSide();
    int best = -1;
    for (int position = 0; position < 11; ++position) {
        const PlayerStructure& player = XIPlayer(side, position);
        if (position == CurrentInnings->keeper || position == barred || player.bowlingType <= 0) {
            continue;
        }
        if (best < 0 || player.bowlingSkill < XIPlayer(side, best).bowlingSkill) {
            best = position;
        }
    }
    return best;
}

// The next batsman as the box proposes him; in the person's first innings, once five wickets
// are down, the box declares.
int PickBatsman() {
    ++Seen->batsmanBoxes;
    std::vector<DialogAction> actions;
    if (Seen->declaredInnings < 0 && Current.inningsIndex == 0 && CurrentInnings->wickets >= 5) {
        actions.push_back(DialogAction::look([](platform::WindowId box) {
            if (platform::IsControlVisible(box, kDeclare)) {
                Seen->declarationText = platform::ControlText(box, kDeclare);
            }
        }));
        actions.push_back(DialogAction::click(kDeclare));
        Headless().boxAnswers.push_back(platform::MessageResult::Yes);
        Seen->declaredInnings = Current.inningsIndex;
    }
    actions.push_back(DialogAction::click(kOk));
    Headless().dialogScripts.push_back({"NewBatsmanBox", std::move(actions)});
    return RunNewBatsmanBox();
}

int PickOpeningBowler() {
    ++Seen->bowlerBoxes;
    const int barred = Current.bowler == kNone16 ? -1 : Current.bowler;
    Headless().dialogScripts.push_back(
        {"NewBowlerBox",
         {DialogAction::click(100 + PickBowler(barred)), DialogAction::click(kOk)}});
    return RunNewBowlerBox();
}

// Between overs of an innings the person's side fields, once the ball is old enough: another
// bowler and the new ball, through the New Bowler command.
void ChangeBowlerForTheNewBall() {
    if (Seen->newBallInnings >= 0 || CurrentInnings->fieldingSide != kPerson ||
        CurrentInnings->state != kInningsInProgress || Current.ballOvers < 80) {
        return;
    }
    const int bowler = PickBowler(Current.otherBowler);
    ASSERT_GE(bowler, 0);
    const std::size_t shown = Headless().shownDialogs.size();
    Seen->newBallLogPosition = CurrentTest->replayLog.length;
    Headless().dialogScripts.push_back(
        {"NewBowlerBox",
         {DialogAction::click(kNewBall), DialogAction::click(100 + bowler),
          DialogAction::click(kOk)}});
    platform::PostWindowMessage(platform::MainWindow(), {platform::kCommandMessage, 2204, 0});
    while (platform::DeliverOneMessage()) {
    }
    ASSERT_EQ(Headless().shownDialogs.size(), shown + 1);
    Seen->newBallInnings = Current.inningsIndex;
    Seen->newBowler = bowler;
    const int bowlerNow = Current.bowler, ballOvers = Current.ballOvers;
    EXPECT_EQ(bowlerNow, bowler);
    EXPECT_EQ(ballOvers, 0);
}

// Plays the Test through the main window's chain, going on at every pause.
void PlayThroughTheChain() {
    for (int pause = 0;; ++pause) {
        ASSERT_LT(pause, 20000) << "the Test does not end";
        while (platform::DeliverOneMessage()) {
        }
        if (WaitingForClick != 1) {
            return;
        }
        ChangeBowlerForTheNewBall();
        PostMainWindowMessage(WM_CONTINUEPLAY, 0);
    }
}

class CaptainedTest : public StarterSeries {
  protected:
    void SetUp() override {
        Seen = &played;
        SetUpSeries(0, 3, 1, 11);
        CurrentSeries.sideControl[kPerson] = kHumanCaptain;
        Options.messageBits = 0;
        Options.gameBits &= ~kControlBallByBall;
        // The toss set by hand: the person's side wins it and bats.
        Options.gameBits |= kSelectToss;
        Headless().dialogScripts.push_back({"NewTestBox", {DialogAction::click(kOk)}});
        Headless().dialogScripts.push_back({"ConditionsBox", {DialogAction::click(kOk)}});
        Headless().dialogScripts.push_back({"TossSettingsBox", {DialogAction::click(kOk)}});
        // The over end's own question never comes: only the box offers the new ball.
        Options.oversBeforeNewBall = 250;
        OpenUnattendedMainWindow();
        InstallMainMenu();
        InstallMatchBoxes();
        MatchScreen screen = InstalledMatchScreen();
        screen.runNewBatsmanBox = PickBatsman;
        screen.runNewBowlerBox = PickOpeningBowler;
        // The other boxes of a person's captaincy leave the computer's values.
        screen.runBattingFactorBox = nullptr;
        screen.runBowlingFactorBox = nullptr;
        screen.runTeamFactorBox = nullptr;
        screen.runSelectTeamBox = nullptr;
        screen.runScoreboardBox = nullptr;
        screen.runTestRatingBox = nullptr;
        InstallMatchScreen(screen);
        MatchHandlers steps = InstalledMatchHandlers();
        steps.startOver = [](std::uint32_t) { StartOverAndNoteTheBall(); };
        InstallMatchHandlers(steps);
        Current.testIndex = 0;
    }

    void TearDown() override { Seen = nullptr; }

    Captaincy played;
};

std::string StatusOf(const TestStructure& test) {
    return std::string(test.status, strnlen(test.status, sizeof test.status));
}

TEST_F(CaptainedTest, APersonsDeclarationAndNewBallPlayToTheEndAndReplayExactly) {
    PostMainWindowMessage(WM_STARTTEST, 0);
    PlayThroughTheChain();
    const TestStructure& test = CurrentSeries.tests[0];
    EXPECT_NE(StatusOf(test).rfind("In progress", 0), 0u) << StatusOf(test);
    EXPECT_TRUE(Headless().scriptFaults.empty());
    EXPECT_TRUE(Headless().dialogScripts.empty());

    // The person's side opened its innings and fielded through the boxes.
    EXPECT_GT(played.batsmanBoxes, 5);
    EXPECT_GE(played.bowlerBoxes, 2);
    ASSERT_EQ(played.declaredInnings, 0);
    EXPECT_EQ(test.innings[0].state, kInningsDeclared);
    EXPECT_EQ(played.declarationText.rfind("Declare: Ahead by ", 0), 0u) << played.declarationText;
    EXPECT_EQ(played.declarationText.find(std::to_string(test.innings[0].runs) + " run"), 18u)
        << played.declarationText;
    EXPECT_LT(test.innings[0].wickets, 10);

    // The new ball was recorded as it was taken, and the next over began with it.
    ASSERT_GE(played.newBallInnings, 0);
    ASSERT_GE(played.newBallLogPosition, 0);
    EXPECT_EQ(test.replayLog.data[played.newBallLogPosition], kNewBallMarker);
    bool nextOverWithTheNewBall = false;
    for (std::size_t i = 1; i < played.overs.size(); ++i) {
        const OverBall& before = played.overs[i - 1];
        const OverBall& after = played.overs[i];
        if (after.innings == played.newBallInnings && before.ballOvers >= 79 &&
            after.ballOvers == 0) {
            nextOverWithTheNewBall = true;
            EXPECT_EQ(after.bowler, played.newBowler);
        }
    }
    EXPECT_TRUE(nextOverWithTheNewBall);

    Captaincy replay;
    Seen = &replay;
    auto replayed = std::make_unique<TestStructure>();
    Headless().shownDialogs.clear();
    Headless().dialogScripts.push_back({"NewTestBox", {DialogAction::click(kOk)}});
    Headless().dialogScripts.push_back({"ConditionsBox", {DialogAction::click(kOk)}});
    ASSERT_TRUE(ReplayTestUnattended(0, *replayed));
    // The replay reads the person's choices: none of his boxes opens.
    EXPECT_EQ(Headless().shownDialogs, (std::vector<std::string>{"NewTestBox", "ConditionsBox"}));
    EXPECT_TRUE(Headless().scriptFaults.empty());
    EXPECT_EQ(std::memcmp(replayed->innings, test.innings, sizeof test.innings), 0);
    EXPECT_EQ(
        std::memcmp(replayed->battingPoints, test.battingPoints, 3 * sizeof test.battingPoints), 0);
    const int winner = replayed->winner, playedWinner = test.winner;
    EXPECT_EQ(winner, playedWinner);
    EXPECT_EQ(StatusOf(*replayed), StatusOf(test));
    const int cursor = replayed->replayLog.cursor, length = test.replayLog.length;
    EXPECT_EQ(cursor, length);
    // Every over of the replay starts with the ball it was played with.
    EXPECT_EQ(replay.overs, played.overs);
}

} // namespace
