// The queue of posted messages and the holds that keep it waiting.
#include "platform/message_queue.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/backend.h"
#include "platform/windows.h"

namespace platform {

namespace {

struct Posted {
    WindowId window;
    Message message;
};

// The queue: the slots from the read position up to the write position hold the messages
// waiting, oldest first. Both go back to the first slot whenever they meet, and the slots are
// kept, so that posting a message and handing one on neither allocate nor move the others.
std::vector<Posted> queue;
std::size_t front = 0;
std::size_t back = 0;
std::vector<WindowId> holds; // innermost last

// Gives the queue twice the slots; kept apart from the post that finds a slot free.
[[gnu::noinline]] void GrowQueue() {
    queue.resize(std::max<std::size_t>(16, 2 * queue.size()));
}

void RemoveQueued(std::size_t index) {
    if (index == front) {
        ++front;
    } else {
        const auto slot = queue.begin() + std::ptrdiff_t(index);
        std::move(slot + 1, queue.begin() + std::ptrdiff_t(back), slot);
        --back;
    }
    if (front == back) {
        front = 0;
        back = 0;
    }
}

bool BelongsTo(WindowId window, WindowId ancestor) {
    for (const WindowRecord* record = FindWindow(window); record != nullptr;
         record = FindWindow(record->parent)) {
        if (record->id == ancestor) {
            return true;
        }
    }
    return false;
}

// Whether an open dialog, box or print job lets the message through to the window.
bool HoldLetsThrough(WindowId window) {
    if (holds.empty()) {
        return true;
    }
    return holds.back() != kNoWindow && BelongsTo(window, holds.back());
}

} // namespace

void PostWindowMessage(WindowId window, const Message& message) {
    if (back == queue.size()) {
        GrowQueue();
    }
    queue[back++] = {window, message};
    ActiveBackend().messagePosted();
}

bool IsMessageQueued(WindowId window, std::uint32_t number) {
    for (std::size_t i = front; i < back; ++i) {
        if (queue[i].window == window && queue[i].message.number == number) {
            return true;
        }
    }
    return false;
}

bool DeliverOneMessage() {
    for (std::size_t i = front; i < back; ++i) {
        const Posted posted = queue[i];
        WindowRecord* record = MutableWindow(posted.window);
        if (record != nullptr && (record->runningCalls != 0 || !HoldLetsThrough(posted.window))) {
            continue;
        }
        RemoveQueued(i);
        if (record != nullptr) {
            CallWindowProcedure(*record, posted.message);
        }
        return true;
    }
    return false;
}

int QueuedMessageCount() {
    return int(back - front);
}

int RunMessageLoop() {
    return ActiveBackend().runMessageLoop();
}

void QuitMessageLoop(int code) {
    ActiveBackend().quitMessageLoop(code);
}

ModalHold::ModalHold(WindowId allowed) {
    holds.push_back(allowed);
}

ModalHold::~ModalHold() {
    if (!holds.empty()) {
        holds.pop_back();
    }
    for (std::size_t i = front; i < back; ++i) {
        ActiveBackend().messagePosted();
    }
}

bool IsModalOpen() {
    return !holds.empty();
}

void ResetMessageQueue() {
    front = 0;
    back = 0;
    holds.clear();
}

} // namespace platform
