// The queue of posted messages and the holds that keep it waiting.
#include "platform/message_queue.h"

#include <cstddef>
#include <deque>
#include <vector>

#include "platform/backend.h"
#include "platform/windows.h"

namespace platform {

namespace {

struct Posted {
    WindowId window;
    Message message;
};

std::deque<Posted> queue;
std::vector<WindowId> holds; // innermost last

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
    for (const Posted& posted : queue) {
        if (posted.window == window && posted.message.number == number) {
            return true;
        }
    }
    return false;
}

bool DeliverOneMessage() {
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const Posted posted = queue[i];
        const WindowRecord* record = FindWindow(posted.window);
        const bool dropped = record == nullptr;
        if (!dropped && (record->runningCalls != 0 || !HoldLetsThrough(posted.window))) {
            continue;
        }
        // Nearly always the first message goes, which the queue takes off its front at once.
        if (i == 0) {
            queue.pop_front();
        } else {
            queue.erase(queue.begin() + std::ptrdiff_t(i));
        }
        if (!dropped) {
            SendWindowMessage(posted.window, posted.message);
        }
        return true;
    }
    return false;
}

int QueuedMessageCount() {
    return int(queue.size());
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
    for (std::size_t i = 0; i < queue.size(); ++i) {
        ActiveBackend().messagePosted();
    }
}

bool IsModalOpen() {
    return !holds.empty();
}

void ResetMessageQueue() {
    queue.clear();
    holds.clear();
}

} // namespace platform
