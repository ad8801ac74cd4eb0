// The queue of posted messages and the holds that keep it waiting.
#include "platform/message_queue.h"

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

// The queue: the messages from the read position on are waiting, oldest first. It is a vector
// read from the front, emptied whenever the read position reaches its end, so that handing a
// message on neither allocates nor moves the others.
std::vector<Posted> queue;
std::size_t front = 0;
std::vector<WindowId> holds; // innermost last

void RemoveQueued(std::size_t index) {
    if (index == front) {
        ++front;
    } else {
        queue.erase(queue.begin() + std::ptrdiff_t(index));
    }
    if (front == queue.size()) {
        queue.clear();
        front = 0;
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
    queue.push_back({window, message});
    ActiveBackend().messagePosted();
}

bool IsMessageQueued(WindowId window, std::uint32_t number) {
    for (std::size_t i = front; i < queue.size(); ++i) {
        if (queue[i].window == window && queue[i].message.number == number) {
            return true;
        }
    }
    return false;
}

bool DeliverOneMessage() {
    for (std::size_t i = front; i < queue.size(); ++i) {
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
    return int(queue.size() - front);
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
    for (std::size_t i = front; i < queue.size(); ++i) {
        ActiveBackend().messagePosted();
    }
}

bool IsModalOpen() {
    return !holds.empty();
}

void ResetMessageQueue() {
    queue.clear();
    front = 0;
    holds.clear();
}

} // namespace platform
