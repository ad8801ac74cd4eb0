// The main window's chain of match messages against a recording stand-in for the engine.
#include <gtest/gtest.h>

#include <functional>

#include "data/state.h"
#include "engine/match_flow.h"
#include "engine/match_messages.h"
#include "engine/replay_values.h"
#include "engine/state.h"
#include "platform/menu.h"
#include "platform/message_queue.h"
#include "platform/windows.h"
#include "shell/main_window.h"
#include "shell/match_handlers.h"
#include "shell/program_state.h"
#include "shell/state.h"
#include "tests/shell/recording_engine.h"
#include "tests/support/headless.h"

namespace {

using platform::Message;

// SetUp gives this id to the New League item, and the league cases grey the item by the same id,
// so the two uses must agree.
constexpr int kNewLeagueItem = 1800;

// A step covers the post and everything it sets off until the queue is idle. The calls are
// compared as a whole list, so an extra, missing or reordered call fails the step.
struct Step {
    Message post;
    std::vector<std::string> calls; // the calls this post leads to, in order
    std::uint16_t waiting;          // WaitingForClick afterwards
};

// The setup runs after the fixture's reset and before the first step. The steps then share one
// running match, so each continues from the state the step before it left.
struct ChainCase {
    const char* name;
    std::function<void(RecordingEngine&)> setup;
    std::vector<Step> steps;
};

// The number in StartOver counts the overs already bowled, and EndOver carries one more. Over(1)
// gives "StartOver 1", six times "PlayDelivery", then "EndOver 2".
std::vector<std::string> Over(int overs) {
    std::vector<std::string> calls{"StartOver " + std::to_string(overs)};
    calls.insert(calls.end(), 6, "PlayDelivery");
    calls.push_back("EndOver " + std::to_string(overs + 1));
    return calls;
}

// Appends the parts in the order given, so an expected chain can be written as start, overs and
// end.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// With a human side the chain halts after these two calls, and the first over needs a click.
const std::vector<std::string> kTestStart{"StartTest 0", "StartInnings 0"};
const std::vector<std::string> kTestEnd{"EndInnings", "EndTest", "EndSeries"};
const Message kClick{platform::kLeftButtonUpMessage, 0, 0};
const Message kRightClick{platform::kRightButtonUpMessage, 0, 0};
const Message kStartTest{WM_STARTTEST, 0, 0};

// One human side is enough to make play wait, so the away side keeps the computer captain that
// SetUp gave it.
void HumanHome(RecordingEngine&) {
    CurrentSeries.sideControl[0] = kHumanCaptain;
}

// A setup must be callable: invoking an empty std::function would throw std::bad_function_call.
void Nothing(RecordingEngine&) {}

// Each case starts from a full reset, so the order of the table does not matter. The last value of
// a step is 1 where the chain must have stopped for a click and 0 where it ran out or did nothing.
const ChainCase kCases[] = {
    {"computer sides play the whole Test without a click",
     Nothing,
     {{kStartTest, Join({kTestStart, Over(0), Over(1), kTestEnd}), 0}}},
    {"a human side stops the chain at every over ready",
     HumanHome,
     {{kStartTest, kTestStart, 1}, {kClick, Over(0), 1}, {kClick, Join({Over(1), kTestEnd}), 0}}},
    {"watching computer sides stops the chain too",
     [](RecordingEngine&) { Options.gameBits |= kWatchComputerSeries; },
     {{kStartTest, kTestStart, 1}}},
    {"ball by ball, an over that opens with a wide resumes with the next ball",
     [](RecordingEngine& engine) {
         HumanHome(engine);
         Options.gameBits |= kControlBallByBall;
         // The wide comes first because it is not a legal ball: after it the over is under way
         // with no legal ball counted. The second click must therefore lead to "PlayDelivery"
         // alone, without another "StartOver 0".
         engine.deliveries = "w.....";
         engine.oversInInnings = 1;
     },
     {{kStartTest, kTestStart, 1},
      {kClick, {"StartOver 0", "PlayDelivery"}, 1},
      {kClick, {"PlayDelivery"}, 1},
      {kClick, {"PlayDelivery"}, 1}}},
    {"a stale ball after the sixth legal ball does nothing",
     [](RecordingEngine&) { Current.legalBalls = 6; },
     {{{WM_PLAYBALL, 3, 0}, {}, 0}}},
    {"a stale ball after the innings ended does nothing",
     [](RecordingEngine&) { Current.inningsOver = 1; },
     {{{WM_PLAYBALL, 3, 0}, {}, 0}}},
    {"a right click while waiting opens the scoreboard and the pause stays",
     HumanHome,
     {{kStartTest, kTestStart, 1}, {kRightClick, {"RunScoreboardBox"}, 1}}},
    {"a right click while play runs does nothing", Nothing, {{kRightClick, {}, 0}}},
    {"a left click with the Next Over button disabled does nothing",
     [](RecordingEngine& engine) {
         HumanHome(engine);
         // SetUp leaves this button normal. With it disabled the click must neither continue play
         // nor end the pause, so the second step expects no calls and still 1.
         ToolbarButtons.buttons[6].state = kButtonDisabled;
     },
     {{kStartTest, kTestStart, 1}, {kClick, {}, 1}}},
    {"a continue while play is not waiting does nothing",
     Nothing,
     {{{WM_CONTINUEPLAY, 0, 0}, {}, 0}}},
    {"a series start while a league runs plays its next fixture",
     [](RecordingEngine&) {
         // The next fixture is played on two conditions together: a league kind that is set and a
         // greyed New League item. The two cases after this one meet one condition each and get
         // StartSeries instead.
         CurrentLeague.kind = 1;
         platform::EnableMenuItem(kNewLeagueItem, false);
     },
     {{{WM_STARTSERIES, 1, 0}, {"PlayNextLeagueTest"}, 0}}},
    {"a series start after the league has finished starts a new series",
     [](RecordingEngine&) { CurrentLeague.kind = 1; },
     {{{WM_STARTSERIES, 1, 0}, {"StartSeries 1"}, 0}}},
    {"a series start with New League greyed but no league starts a new series",
     [](RecordingEngine&) { platform::EnableMenuItem(kNewLeagueItem, false); },
     {{{WM_STARTSERIES, 0, 0}, {"StartSeries 0"}, 0}}},
    {"the end of a Test ends the pause",
     HumanHome,
     {{kStartTest, kTestStart, 1}, {{WM_ENDTEST, 0, 0}, {"EndTest", "EndSeries"}, 0}}},
};

// FollowsEachCase calls SetUp and TearDown itself for every row of its table, so both must stand
// being run repeatedly within one test.
class MessageChain : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::CreateMainWindow({"Quillmont", {0, 0, 640, 480}, {0, 128, 0}, "", ZovuridProc});
        std::vector<platform::MenuNode> menus(1);
        menus[0].text = "&League";
        menus[0].children.push_back({"&Start New League...", kNewLeagueItem, "", false, false, {}});
        platform::SetMainMenu(std::move(menus), {});
        // Two computer captains and no option bits let play run without a pause, so a test that
        // wants one has to ask for it. Setups add their bits with |=, which relies on the zero set
        // below.
        CurrentSeries.sideControl[0] = kComputerCaptain;
        CurrentSeries.sideControl[1] = kComputerCaptain;
        ToolbarButtons.buttons[6].state = kButtonNormal;
        Options.gameBits = 0;
        engine = &InstallRecordingEngine();
    }
    // An empty set of handlers replaces the recording engine's, so messages handled later no
    // longer reach it.
    void TearDown() override { InstallMatchHandlers({}); }

    // Posts the message and handles everything it leads to.
    void Run(const Message& message) {
        // Clearing first means that the calls seen afterwards belong to this message alone.
        engine->calls.clear();
        platform::PostWindowMessage(platform::MainWindow(), message);
        Headless().runUntilIdle();
    }

    // Not owned: it points at the engine that InstallRecordingEngine returned, and each SetUp sets
    // it again.
    RecordingEngine* engine = nullptr;
};

TEST_F(MessageChain, FollowsEachCase) {
    for (const ChainCase& chain : kCases) {
        SCOPED_TRACE(chain.name);
        // The framework has already run SetUp once for this test, so that setup is undone before
        // the first case too. SetUp must follow both resets, because it writes the window, menu,
        // captains and options that the cases rely on.
        TearDown();
        Headless().reset();
        ResetProgramState();
        SetUp();
        chain.setup(*engine);
        for (std::size_t i = 0; i < chain.steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i));
            Run(chain.steps[i].post);
            EXPECT_EQ(engine->calls, chain.steps[i].calls);
            EXPECT_EQ(WaitingForClick, chain.steps[i].waiting);
        }
    }
}

TEST_F(MessageChain, NextOverTwiceQueuesOneContinue) {
    CurrentSeries.sideControl[0] = kHumanCaptain;
    Run(kStartTest);
    ASSERT_EQ(WaitingForClick, 1);
    // The second post finds the first still queued and adds nothing. With the click that makes two
    // messages, where three would mean the continue was doubled.
    PostMainWindowMessageOnce(WM_CONTINUEPLAY, 0);
    PostMainWindowMessageOnce(WM_CONTINUEPLAY, 0);
    platform::PostWindowMessage(platform::MainWindow(), kClick);
    EXPECT_EQ(platform::QueuedMessageCount(), 2);
    ASSERT_TRUE(platform::DeliverOneMessage()); // the continue: the over starts
    ASSERT_TRUE(platform::DeliverOneMessage()); // the click finds play running
    EXPECT_FALSE(IsMainWindowMessageQueued(WM_CONTINUEPLAY));
    Headless().runUntilIdle();
    // A second continue would have started another over once the first had ended and play was
    // waiting again, and both counts would be 2.
    EXPECT_EQ(CountCalls(*engine, "StartOver"), 1);
    EXPECT_EQ(CountCalls(*engine, "EndOver"), 1);
}

// Here play is still waiting when both clicks are handled, so each would ask for a continue. The
// second must notice the one already queued.
TEST_F(MessageChain, TwoClicksQueueOneContinue) {
    CurrentSeries.sideControl[0] = kHumanCaptain;
    Run(kStartTest);
    platform::PostWindowMessage(platform::MainWindow(), kClick);
    platform::PostWindowMessage(platform::MainWindow(), kClick);
    // Exactly two deliveries handle the two clicks and leave the continue behind them in the
    // queue, where it can be counted.
    ASSERT_TRUE(platform::DeliverOneMessage());
    ASSERT_TRUE(platform::DeliverOneMessage());
    EXPECT_EQ(platform::QueuedMessageCount(), 1);
    EXPECT_TRUE(IsMainWindowMessageQueued(WM_CONTINUEPLAY));
}

TEST_F(MessageChain, StartsAndReplaysSetTheirWords) {
    // Without handlers no engine call follows, so the words checked below are set by the message
    // handling itself.
    InstallMatchHandlers({});
    Run({WM_OVERREADY, 7, 0});
    EXPECT_EQ(PendingArgument, 7);
    Run({WM_STARTTEST, 2, 0});
    EXPECT_EQ(PendingArgument, 0);
    // Values other than zero are put in first, so that the zeros expected later show a real reset.
    PendingArgument = 4;
    Current.timeOfDay = 1130;
    Run({WM_REPLAYTEST, 3, 0});
    EXPECT_EQ(Current.testIndex, 3);
    EXPECT_EQ(PendingArgument, 0);
    Run({WM_ENDTEST, 0, 0});
    EXPECT_EQ(Current.timeOfDay, 0);
}

// Play waits only when interactive, and a replay is told from the mark of either side.
TEST_F(MessageChain, PlayWaitsOnlyWhenInteractive) {
    // The replay mark is a bit that can be combined with a captain, and on one side it is enough
    // for both answers. Of the two options, watching makes computer sides interactive while ball
    // by ball alone does not.
    const struct {
        std::uint16_t home;
        std::uint16_t away;
        std::uint16_t gameBits;
        bool interactive;
        bool replay;
    } kSides[] = {
        {kComputerCaptain, kComputerCaptain, 0, false, false},
        {kHumanCaptain, kComputerCaptain, 0, true, false},
        {kComputerCaptain, kHumanCaptain, 0, true, false},
        {kHumanCaptain, kHumanCaptain, 0, true, false},
        {kReplayedSide, kReplayedSide, 0, true, true},
        {kReplayedSide | kComputerCaptain, kComputerCaptain, 0, true, true},
        {kComputerCaptain, kReplayedSide | kHumanCaptain, 0, true, true},
        {kComputerCaptain, kComputerCaptain, kWatchComputerSeries, true, false},
        {kComputerCaptain, kComputerCaptain, kControlBallByBall, false, false},
    };
    for (const auto& sides : kSides) {
        CurrentSeries.sideControl[0] = sides.home;
        CurrentSeries.sideControl[1] = sides.away;
        Options.gameBits = sides.gameBits;
        EXPECT_EQ(IsInteractivePlay(), sides.interactive) << sides.home << " " << sides.away;
        EXPECT_EQ(IsReplay(), sides.replay) << sides.home << " " << sides.away;
    }
}

TEST_F(MessageChain, AReplayThatReadABadValueStopsBeforeItsNextStep) {
    CurrentSeries.sideControl[0] = kReplayedSide;
    CurrentSeries.sideControl[1] = kReplayedSide;
    // Set by hand here. The ball posted next must not be played: EndSeries takes its place and one
    // box tells the user.
    ReplayFault = true;
    Run({WM_PLAYBALL, 0, 0});
    EXPECT_EQ(engine->calls, std::vector<std::string>{"EndSeries"});
    ASSERT_EQ(Headless().shownBoxes.size(), 1u);
    EXPECT_EQ(Headless().shownBoxes[0].title, "Replay");
    EXPECT_TRUE(ReplayStopped);
    // The steps already queued are dropped too, and the series ends once.
    Run({WM_ENDOVER, 3, 0});
    // Run emptied the call list, so an empty list means no second EndSeries. The boxes are not
    // cleared between runs, so a count still at 1 means no second message.
    EXPECT_TRUE(engine->calls.empty());
    EXPECT_EQ(Headless().shownBoxes.size(), 1u);
    // A Test played live is never stopped.
    CurrentSeries.sideControl[0] = kComputerCaptain;
    // Only the captains change: the test leaves ReplayFault set, so the same message now passes
    // because neither side is replayed.
    CurrentSeries.sideControl[1] = kComputerCaptain;
    Run({WM_ENDOVER, 3, 0});
    ASSERT_FALSE(engine->calls.empty());
    // Just the first call is checked, since the end of an over leads on to further calls.
    EXPECT_EQ(engine->calls.front(), "EndOver 3");
}

} // namespace
