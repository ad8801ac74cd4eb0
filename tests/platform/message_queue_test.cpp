// The queue of posted messages: order, the queue check, holds while modal, and no re-entry.
#include <gtest/gtest.h>

#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "platform/message_queue.h"
#include "platform/windows.h"
#include "tests/support/headless.h"

namespace {

using platform::DialogAction;
using platform::Message;
using platform::WindowId;

constexpr std::uint32_t kStep = platform::kFirstProgramMessage + 1;
constexpr std::uint32_t kOther = platform::kFirstProgramMessage + 2;

class Queue : public ::testing::Test {
  protected:
    void SetUp() override {
        main = platform::CreateMainWindow(
            {"Main", {0, 0, 640, 480}, {0, 128, 0}, "", [this](WindowId, const Message& message) {
                 onMain(message);
             }});
    }
    virtual void onMain(const Message& message) { received.push_back(message.wParam); }

    WindowId main = platform::kNoWindow;
    std::vector<std::uint32_t> received;
};

TEST_F(Queue, HandlesMessagesInTheOrderPosted) {
    for (std::uint32_t i = 1; i <= 3; ++i) {
        platform::PostWindowMessage(main, {kStep, i, 0});
    }
    EXPECT_EQ(Headless().runUntilIdle(), 3);
    EXPECT_EQ(received, (std::vector<std::uint32_t>{1, 2, 3}));
}

TEST_F(Queue, TellsWhetherAMessageOfANumberWaitsWithoutRemovingIt) {
    platform::PostWindowMessage(main, {kStep, 7, 0});
    EXPECT_TRUE(platform::IsMessageQueued(main, kStep));
    EXPECT_TRUE(platform::IsMessageQueued(main, kStep));
    EXPECT_FALSE(platform::IsMessageQueued(main, kOther));
    EXPECT_EQ(platform::QueuedMessageCount(), 1);
    Headless().runUntilIdle();
    EXPECT_FALSE(platform::IsMessageQueued(main, kStep));
}

// Enough messages, interleaved, that the dialog's are taken from between the waiting ones and
// the queue outgrows its first slots.
TEST_F(Queue, MessagesToTheMainWindowWaitWhileADialogIsOpen) {
    constexpr std::uint32_t kEach = 20;
    std::vector<std::uint32_t> whileOpen;
    std::vector<std::uint32_t> dialogGot;
    Headless().dialogScripts.push_back(
        {"AboutBox",
         {DialogAction::look([&](WindowId box) {
              for (std::uint32_t i = 1; i <= kEach; ++i) {
                  platform::PostWindowMessage(main, {kStep, i, 0});
                  platform::PostWindowMessage(box, {kOther, 100 + i, 0});
              }
              Headless().runUntilIdle();
              whileOpen = received;
          }),
          DialogAction::click(150)}});
    platform::RunDialog("AboutBox", [&](WindowId box, const Message& message) {
        if (message.number == kOther) {
            dialogGot.push_back(message.wParam);
        }
        if (message.number == platform::kCommandMessage && message.wParam == 150) {
            platform::EndDialog(box, 5);
        }
    });
    std::vector<std::uint32_t> mainPosted;
    std::vector<std::uint32_t> boxPosted;
    for (std::uint32_t i = 1; i <= kEach; ++i) {
        mainPosted.push_back(i);
        boxPosted.push_back(100 + i);
    }
    EXPECT_TRUE(whileOpen.empty());
    EXPECT_EQ(dialogGot, boxPosted);
    EXPECT_EQ(platform::QueuedMessageCount(), int(kEach));
    Headless().runUntilIdle();
    EXPECT_EQ(received, mainPosted);
    EXPECT_EQ(platform::QueuedMessageCount(), 0);
}

TEST_F(Queue, MessagesWaitWhileABoxIsOpen) {
    std::vector<std::uint32_t> whileOpen;
    Headless().onMessageBox = [&](const platform::MessageBoxRequest&) {
        platform::PostWindowMessage(main, {kStep, 1, 0});
        Headless().runUntilIdle();
        whileOpen = received;
    };
    platform::ShowMessageBox("Text", "Title");
    EXPECT_TRUE(whileOpen.empty());
    Headless().runUntilIdle();
    EXPECT_EQ(received, std::vector<std::uint32_t>{1});
}

// A handler that runs the loop itself (as a modal step would) is not entered again.
class ReentrantQueue : public Queue {
  protected:
    void onMain(const Message& message) override {
        ++depth;
        maxDepth = std::max(maxDepth, depth);
        received.push_back(message.wParam);
        if (message.wParam == 1) {
            platform::PostWindowMessage(main, {kStep, 2, 0});
            Headless().runUntilIdle();
        }
        --depth;
    }
    int depth = 0;
    int maxDepth = 0;
};

TEST_F(ReentrantQueue, AHandlerIsNeverReentered) {
    platform::PostWindowMessage(main, {kStep, 1, 0});
    Headless().runUntilIdle();
    EXPECT_EQ(maxDepth, 1);
    EXPECT_EQ(received, (std::vector<std::uint32_t>{1, 2}));
}

TEST_F(Queue, MessagesToADestroyedWindowAreDropped) {
    const WindowId child =
        platform::CreateChildWindow(main, {0, 0, 10, 10}, {0, 0, 0}, false,
                                    [&](WindowId, const Message&) { received.push_back(99); });
    platform::PostWindowMessage(child, {kStep, 1, 0});
    platform::DestroyWindow(child);
    Headless().runUntilIdle();
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(platform::QueuedMessageCount(), 0);
}

// A message whose window is gone is dropped when its turn comes, also while a hold keeps the
// others waiting: a child's, the main window's by its old id, and one posted to the main window
// once there is none.
TEST_F(Queue, MessagesToAWindowThatIsGoneAreDroppedAlsoWhileAHoldIsOpen) {
    for (const bool holding : {false, true}) {
        SCOPED_TRACE(holding);
        platform::ResetWindows();
        SetUp();
        received.clear();
        int childGot = 0;
        const WindowId child = platform::CreateChildWindow(
            main, {0, 0, 10, 10}, {0, 0, 0}, false, [&](WindowId, const Message&) { ++childGot; });
        const WindowId dialog = platform::CreateChildWindow(
            platform::kNoWindow, {0, 0, 10, 10}, {0, 0, 0}, false, [](WindowId, const Message&) {});
        platform::PostWindowMessage(child, {kStep, 1, 0});
        platform::PostWindowMessage(main, {kStep, 2, 0});
        platform::DestroyWindow(child);
        platform::DestroyWindow(main);
        platform::PostToMainWindow({kStep, 3, 0});
        platform::PostWindowMessage(dialog, {kStep, 4, 0});
        std::optional<platform::ModalHold> hold;
        if (holding) {
            hold.emplace(dialog);
        }
        EXPECT_EQ(platform::DeliverWaitingMessages(), 4);
        EXPECT_EQ(platform::QueuedMessageCount(), 0);
        EXPECT_EQ(childGot, 0);
        EXPECT_TRUE(received.empty());
        EXPECT_EQ(platform::FindWindow(platform::MainWindow()), nullptr);
    }
}

// The window goes at once, but the procedure's own state lives until its calls have returned.
TEST_F(Queue, AProcedureThatDestroysItsOwnWindowFinishesItsCalls) {
    const std::string held = "a text the procedure holds, too long to be stored in place";
    std::vector<std::size_t> seen;
    const WindowId child =
        platform::CreateChildWindow(main, {0, 0, 10, 10}, {0, 0, 0}, false,
                                    [&seen, held](WindowId self, const Message& message) {
                                        if (message.wParam == 1) {
                                            platform::SendWindowMessage(self, {kStep, 2, 0});
                                        } else {
                                            platform::DestroyWindow(self);
                                        }
                                        EXPECT_EQ(platform::FindWindow(self), nullptr);
                                        seen.push_back(held.size() + message.wParam);
                                    });
    platform::PostWindowMessage(child, {kStep, 1, 0});
    platform::PostWindowMessage(child, {kStep, 3, 0});
    Headless().runUntilIdle();
    EXPECT_EQ(seen, (std::vector<std::size_t>{held.size() + 2, held.size() + 1}));
    EXPECT_EQ(platform::QueuedMessageCount(), 0);
}

// A back end whose own loop must be woken hears of each message posted, and of each one still
// waiting when a hold ends; once the headless one is back, nothing hears of them.
class WakingBackend : public platform::HeadlessBackend {
  public:
    bool wantsPostNotices() const override { return true; }
    void messagePosted() override { ++notices; }
    int notices = 0;
};

TEST_F(Queue, ABackEndThatWantsThemHearsOfEveryPostAndRelease) {
    WakingBackend waking;
    platform::InstallBackend(waking);
    platform::PostWindowMessage(main, {kStep, 1, 0});
    {
        const platform::ModalHold hold;
        platform::PostWindowMessage(main, {kStep, 2, 0});
        EXPECT_EQ(waking.notices, 2);
    }
    EXPECT_EQ(waking.notices, 4);
    platform::InstallBackend(Headless());
    platform::PostWindowMessage(main, {kStep, 3, 0});
    EXPECT_EQ(waking.notices, 4);
    Headless().runUntilIdle();
    EXPECT_EQ(received, (std::vector<std::uint32_t>{1, 2, 3}));
}

// Enough posts that the queue grows more than once while a back end listens.
TEST_F(Queue, PostsToTheMainWindowAreHeardOfEachAndKeepTheirOrderAsTheQueueGrows) {
    constexpr std::uint32_t kPosts = 300;
    WakingBackend waking;
    platform::InstallBackend(waking);
    std::vector<std::uint32_t> posted;
    for (std::uint32_t i = 1; i <= kPosts; ++i) {
        platform::PostToMainWindow({kStep, i, 0});
        posted.push_back(i);
    }
    EXPECT_EQ(waking.notices, int(kPosts));
    platform::InstallBackend(Headless());
    Headless().runUntilIdle();
    EXPECT_EQ(received, posted);
}

// A procedure that posts two messages for each odd one it is handed keeps about as many
// waiting as were posted first, while the queue's positions run to its last slot again and
// again: with a few waiting they move back to the first slot, with as many as half the slots
// over the slot of the message being handled, and with more the queue grows. All that while a
// procedure runs, which still sees its own message.
TEST_F(Queue, MessagesKeepTheirOrderAndValuesAsTheQueueMovesThemBackOrGrows) {
    constexpr std::uint32_t kLast = 600;
    for (std::uint32_t waiting = 1; waiting <= 160; ++waiting) {
        SCOPED_TRACE(waiting);
        platform::ResetMessageQueue();
        std::uint32_t posted = 0;
        std::vector<std::uint32_t> seen;
        WindowId self = platform::kNoWindow;
        const auto postNext = [&] { platform::PostWindowMessage(self, {kStep, ++posted, 0}); };
        self = platform::CreateChildWindow(main, {0, 0, 10, 10}, {0, 0, 0}, false,
                                           [&](WindowId, const Message& message) {
                                               const std::uint32_t value = message.wParam;
                                               for (int i = 0; i < 2 && value % 2 == 1; ++i) {
                                                   if (posted < kLast) {
                                                       postNext();
                                                   }
                                               }
                                               EXPECT_EQ(message.wParam, value);
                                               seen.push_back(value);
                                           });
        while (posted < waiting) {
            postNext();
        }
        Headless().runUntilIdle();
        std::vector<std::uint32_t> inOrder(kLast);
        std::iota(inOrder.begin(), inOrder.end(), 1u);
        EXPECT_EQ(seen, inOrder);
        EXPECT_EQ(platform::QueuedMessageCount(), 0);
        platform::DestroyWindow(self);
    }
}

TEST_F(Queue, APostOnceIsDroppedOnlyWhileAMessageOfItsNumberWaitsForTheMainWindow) {
    const WindowId child = platform::CreateChildWindow(main, {0, 0, 10, 10}, {0, 0, 0}, false,
                                                       [](WindowId, const Message&) {});
    platform::PostWindowMessage(child, {kStep, 0, 0});
    platform::PostToMainWindowOnce({kStep, 1, 0});
    platform::PostToMainWindowOnce({kStep, 2, 0});
    platform::PostToMainWindowOnce({kOther, 3, 0});
    Headless().runUntilIdle();
    platform::PostToMainWindowOnce({kStep, 4, 0});
    Headless().runUntilIdle();
    EXPECT_EQ(received, (std::vector<std::uint32_t>{1, 3, 4}));
}

TEST_F(Queue, TheLoopRunsUntilItIsEnded) {
    Headless().onIdle = [&] {
        if (received.size() < 3) {
            platform::PostWindowMessage(main, {kStep, std::uint32_t(received.size()), 0});
        } else {
            platform::QuitMessageLoop(4);
        }
    };
    EXPECT_EQ(platform::RunMessageLoop(), 4);
    EXPECT_EQ(received.size(), 3u);
}

} // namespace
