// The queue of posted messages and the holds that keep it waiting.
#include "platform/message_queue.h"

#include <algorithm>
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

bool MayDeliver(WindowId window) {
    if (IsProcedureRunning(window)) {
        return false;
    }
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
    return std::any_of(queue.begin(), queue.end(), [&](const Posted& posted) {
        return posted.window == window && posted.message.number == number;
    });
}

bool DeliverOneMessage() {
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        if (FindWindow(it->window) == nullptr) {
            queue.erase(it);
            return true;
        }
        if (!MayDeliver(it->window)) {
            continue;
        }
        const Posted posted = *it;
        queue.erase(it);
        SendWindowMessage(posted.window, posted.message);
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
