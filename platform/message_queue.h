// The queue of posted messages: handled one per turn of the loop, held while a modal dialog,
// box or print job is open, and never handed to a window whose procedure is still running.
#pragma once

#include <cstdint>

#include "platform/types.h"

namespace platform {

class Backend;

// Appends the message; it is handled after everything queued before it.
void PostWindowMessage(WindowId window, const Message& message);
// Posts to the main window, where the chain of play posts nearly every message.
void PostToMainWindow(const Message& message);
// Posts to the main window unless a message of the same number already waits for it.
void PostToMainWindowOnce(const Message& message);
// Whether a message of that number waits for the window; nothing is removed.
bool IsMessageQueued(WindowId window, std::uint32_t number);

// Hands the first message that may be handled now to its window. False when none may.
bool DeliverOneMessage();
// Hands on messages one by one until none may be handed on now; the number handed on.
int DeliverWaitingMessages();
// The number of messages waiting, deliverable or not.
int QueuedMessageCount();

// Runs the loop until QuitMessageLoop; the result is the code given there.
int RunMessageLoop();
void QuitMessageLoop(int code);

// While one lives, messages wait unless they are for the given dialog (or its controls), which
// may be none: a message box or a print job without a dialog of its own.
class ModalHold {
  public:
    explicit ModalHold(WindowId allowed = kNoWindow);
    ~ModalHold();
    ModalHold(const ModalHold&) = delete;
    ModalHold& operator=(const ModalHold&) = delete;
};

// Whether a modal dialog, box or print job is open.
bool IsModalOpen();

// For InstallBackend: the back end that hears of every post and release, or none.
void ListenForPosts(Backend* backend);

// For the tests: the queue emptied, back to the slots it starts with, and every hold forgotten.
void ResetMessageQueue();

} // namespace platform
