// The program's run on the headless back end: the About box, the main window, the exit question
// and the refusal of a second copy.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

#include "platform/message_queue.h"
#include "platform/single_instance.h"
#include "platform/windows.h"
#include "shell/program.h"
#include "tests/support/headless.h"

namespace {

using platform::MessageResult;

// Each test takes its locks in a folder of its own.
class Program : public ::testing::Test {
  protected:
    // Both variables must be set before RunZovurid is called, since the program and
    // SingleInstanceLockPath look up their folders from the environment.
    void SetUp() override {
        // The process id keeps test processes that run side by side apart. Tests of one process
        // reuse the name, so TearDown has to empty it between them.
        folder = std::filesystem::temp_directory_path() /
                 ("zovurid-program-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
        setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    }
    void TearDown() override {
        // The lock goes first: it belongs to this process, not to the test, and would otherwise
        // outlive the folder and reach into the next test.
        platform::ReleaseSingleInstanceLock();
        unsetenv("XDG_CONFIG_HOME");
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
};

TEST_F(Program, ShowsTheAboutBoxThenTheWindowAndClosesThroughTheExitQuestion) {
    Headless().dialogScripts.push_back({"AboutBox", {platform::DialogAction::click(150)}});
    Headless().fileAnswers.push_back({ZOVURID_STARTER_DATABASE, 1});
    Headless().boxAnswers = {MessageResult::No, MessageResult::Yes};
    std::vector<std::string> seen;
    // Runs when the message queue is empty. Its first close request is answered No, so the window
    // stays and the queue runs dry again; the second is answered Yes and ends the run. That is why
    // two entries are expected in seen.
    Headless().onIdle = [&] {
        const platform::WindowId main = platform::MainWindow();
        seen.push_back(platform::WindowText(main) +
                       (platform::IsWindowVisible(main) ? " shown" : " hidden"));
        platform::PostWindowMessage(main, {platform::kCloseMessage, 0, 0});
    };
    EXPECT_EQ(RunZovurid(), 0);
    EXPECT_EQ(Headless().shownDialogs, std::vector<std::string>{"AboutBox"});
    EXPECT_EQ(seen, (std::vector<std::string>{"Quillmont shown", "Quillmont shown"}));
    ASSERT_EQ(Headless().shownBoxes.size(), 2u);
    EXPECT_EQ(Headless().shownBoxes[1].text, "Are you sure you want to Exit?");
    EXPECT_TRUE(Headless().scriptFaults.empty());
    EXPECT_EQ(Headless().shownFileDialogs.size(), 1u);
    bool prompted = false;
    // The prompt may be any one of the many texts drawn, in any window, so a single match is
    // enough.
    for (const auto& [window, call] : Headless().drawCalls) {
        prompted = prompted || call.text == "Press Ctrl+N to start a new Series.";
    }
    EXPECT_TRUE(prompted);
}

// No file answer is queued here, which the headless file dialog takes as a cancel. The result is
// 0, against -1 when a chosen file fails to load.
TEST_F(Program, CancellingTheDatabaseChoiceEndsTheProgramCleanly) {
    Headless().dialogScripts.push_back({"AboutBox", {platform::DialogAction::click(150)}});
    EXPECT_EQ(RunZovurid(), 0);
    EXPECT_EQ(Headless().shownFileDialogs.size(), 1u);
    EXPECT_TRUE(Headless().shownBoxes.empty());
    EXPECT_EQ(platform::MainWindow(), platform::kNoWindow);
}

TEST_F(Program, ADatabaseThatCannotBeLoadedEndsTheProgram) {
    Headless().dialogScripts.push_back({"AboutBox", {platform::DialogAction::click(150)}});
    Headless().fileAnswers.push_back({folder / "missing.db", 1});
    EXPECT_EQ(RunZovurid(), -1);
    ASSERT_EQ(Headless().shownBoxes.size(), 1u);
    EXPECT_EQ(Headless().shownBoxes[0].text, "Database not found.");
}

TEST_F(Program, ASecondCopyIsRefused) {
    // The lock as the first copy holds it: its own open file, locked.
    const int first =
        open(platform::SingleInstanceLockPath("Quillmont").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(first, 0);
    // An flock lock belongs to the open file, not to the process, so this descriptor conflicts
    // with the one RunZovurid opens just as another process would. LOCK_NB makes a taken lock fail
    // at once instead of hanging the test.
    ASSERT_EQ(flock(first, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(RunZovurid(), -1);
    // Closing drops the lock before the ASSERT below, which could leave the test early.
    close(first);
    ASSERT_EQ(Headless().shownBoxes.size(), 1u);
    EXPECT_EQ(Headless().shownBoxes[0].text, "Can not run two copies of Quillmont.");
    EXPECT_EQ(Headless().shownBoxes[0].title, "Quillmont");
    EXPECT_TRUE(Headless().shownDialogs.empty());
    EXPECT_EQ(platform::MainWindow(), platform::kNoWindow);
}

} // namespace
