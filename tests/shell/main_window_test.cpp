// The main window's own messages: painting, commands and the exit question.
#include <gtest/gtest.h>

#include "data/state.h"
#include "engine/match_messages.h"
#include "platform/message_queue.h"
#include "platform/windows.h"
#include "shell/main_window.h"
#include "shell/match_handlers.h"
#include "tests/shell/recording_engine.h"
#include "tests/support/headless.h"

namespace {

using platform::MessageResult;

// Drives a headless main window by posting messages to it, then checks the boxes and dialogs
// shown, the quit request and the calls the recording engine has noted. A test queues its box
// answers or dialog scripts first, because they are used up while Send is still running. Send
// returns only when the message queue is idle, so results can be checked straight after it.
class MainWindowMessages : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::CreateMainWindow({"Quillmont", {0, 0, 640, 480}, {0, 128, 0}, "", ZovuridProc});
        engine = &InstallRecordingEngine();
    }
    // Replaces the recording handlers with an empty set, so none stays installed after the test.
    void TearDown() override { InstallMatchHandlers({}); }

    void Send(std::uint32_t number, std::uint32_t wParam = 0) {
        platform::PostWindowMessage(platform::MainWindow(), {number, wParam, 0});
        Headless().runUntilIdle();
    }

    RecordingEngine* engine = nullptr;
};

TEST_F(MainWindowMessages, ExitAnsweredNoChangesNothing) {
    Headless().boxAnswers = {MessageResult::No};
    Send(platform::kCloseMessage);
    ASSERT_EQ(Headless().shownBoxes.size(), 1u);
    const platform::MessageBoxRequest& box = Headless().shownBoxes[0];
    EXPECT_EQ(box.text, "Are you sure you want to Exit?");
    EXPECT_EQ(box.title, "Exit Quillmont");
    EXPECT_EQ(box.buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(box.icon, platform::MessageIcon::Question);
    EXPECT_TRUE(engine->calls.empty());
    EXPECT_FALSE(Headless().quitRequested);
}

TEST_F(MainWindowMessages, ExitAnsweredYesClosesTheLogsAndEndsTheLoop) {
    Headless().boxAnswers = {MessageResult::Yes};
    Send(platform::kCloseMessage);
    EXPECT_EQ(engine->calls, std::vector<std::string>{"CloseMatchLogs Closing Quillmont"});
    EXPECT_TRUE(Headless().quitRequested);
    EXPECT_EQ(Headless().quitCode, 0);
}

TEST_F(MainWindowMessages, CommandsReachTheExitQuestionAndTheAboutBox) {
    Headless().boxAnswers = {MessageResult::No};
    // The No queued above answers this exit question, leaving the window open for the commands
    // that follow.
    Send(platform::kCommandMessage, 1003);
    EXPECT_EQ(Headless().shownBoxes.size(), 1u);
    Headless().dialogScripts.push_back({"AboutBox", {platform::DialogAction::click(150)}});
    Send(platform::kCommandMessage, 1703);
    EXPECT_EQ(Headless().shownDialogs, std::vector<std::string>{"AboutBox"});
    EXPECT_TRUE(Headless().scriptFaults.empty());
    // This command opens no dialog, so the count stays at the one left by the About box.
    Send(platform::kCommandMessage, 1606);
    EXPECT_EQ(Headless().shownDialogs.size(), 1u);
}

TEST_F(MainWindowMessages, PaintingDrawsTheTitleScreen) {
    platform::RepaintWindow(platform::MainWindow());
    EXPECT_EQ(engine->calls, std::vector<std::string>{"PaintTitleScreen"});
}

TEST_F(MainWindowMessages, MatchMessagesWaitWhileADialogIsOpen) {
    CurrentSeries.sideControl[0] = kComputerCaptain;
    CurrentSeries.sideControl[1] = kComputerCaptain;
    // Starts at -1 so that a look that never ran cannot pass for one that saw 0 calls.
    int callsWhileOpen = -1;
    Headless().dialogScripts.push_back(
        {"AboutBox",
         {platform::DialogAction::look([&](platform::WindowId) {
              platform::PostWindowMessage(platform::MainWindow(), {WM_STARTTEST, 0, 0});
              // Runs the queue from inside the open box: the match message just posted must reach
              // no handler yet.
              Headless().runUntilIdle();
              callsWhileOpen = int(engine->calls.size());
          }),
          platform::DialogAction::click(150)}});
    Send(platform::kCommandMessage, 1703);
    EXPECT_EQ(callsWhileOpen, 0);
    // The held message is delayed, not lost: once the click closes the box, the outer Send
    // delivers it and play runs through to EndSeries.
    EXPECT_EQ(engine->calls.front(), "StartTest 0");
    EXPECT_EQ(engine->calls.back(), "EndSeries");
}

} // namespace
