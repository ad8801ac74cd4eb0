// A main window for the engine's tests that keeps every message posted to it.
#include "tests/engine/posted_messages.h"

#include <utility>

#include "platform/message_queue.h"
#include "platform/windows.h"

namespace {

// Holds the messages the main window has received, filled by the window's handler and emptied by
// each reading.
std::vector<platform::Message> delivered;

} // namespace

void CreateRecordingMainWindow() {
    // Drops what an earlier test left unread.
    delivered.clear();
    platform::CreateMainWindow({"Quillmont",
                                {0, 0, 640, 480},
                                {0, 128, 0},
                                "",
                                [](platform::WindowId, const platform::Message& message) {
                                    delivered.push_back(message);
                                }});
}

std::vector<platform::Message> PostedMessages() {
    // A posted message reaches the list only on delivery, so the queue is drained before the list
    // is handed over.
    while (platform::DeliverOneMessage()) {
    }
    return std::exchange(delivered, {});
}
