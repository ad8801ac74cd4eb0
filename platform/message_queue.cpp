// The queue of posted messages and the holds that keep it waiting.
#include "platform/message_queue.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "platform/backend.h"
#include "platform/windows.h"

namespace platform {

namespace {

// The message comes first: so laid out, a post stores its fields with three plain moves.
struct Posted {
    Message message;
    WindowId window;
};

// The queue: the slots from the read position up to the write position hold the messages
// waiting, oldest first. Both move on through the slots, which are kept, so that posting a
// message and handing one on neither allocate nor move the others; only once the last slot is
// taken do the waiting messages go back to the first (see MakeRoomWhenFull). There is always a
// free slot at the write position, so that a post stores its message first.
// The positions are pointers into the slots, so that neither the post nor the delivery works
// out an address from an index.
constexpr std::size_t kFirstSlots = 64;
std::vector<Posted> queue(kFirstSlots);
Posted* front = queue.data();
Posted* back = front;
Posted* slotsEnd = front + queue.size();
std::vector<WindowId> holds; // innermost last
// The number of holds, kept beside them so that the delivery tells in one test that neither a
// hold nor a running call of the procedure keeps a message waiting.
int openHolds = 0;
Backend* postListener = nullptr;
// A post that reaches this takes the slow path: the end of the slots, or the first slot while a
// back end hears of every post, so that one comparison tells the post whether it has more to do.
Posted* slowPostLimit = slotsEnd;

void SetSlowPostLimit() {
    slowPostLimit = postListener != nullptr ? queue.data() : slotsEnd;
}

void NoticePost() {
    if (postListener != nullptr) {
        postListener->messagePosted();
    }
}

// Once a post has taken the last slot: the waiting messages move back to the first slot, or,
// when they fill more than half the slots, the queue gets twice the slots.
void MakeRoomWhenFull() {
    if (back != slotsEnd) {
        return;
    }
    std::ptrdiff_t read = front - queue.data();
    const std::ptrdiff_t waiting = back - front;
    if (2 * std::size_t(waiting) > queue.size()) {
        queue.resize(2 * queue.size());
    } else {
        std::move(front, back, queue.data());
        read = 0;
    }
    front = queue.data() + read;
    back = front + waiting;
    slotsEnd = queue.data() + queue.size();
    SetSlowPostLimit();
}

// The rest of a post that took the last slot or that a back end hears of. Kept apart from the
// post, which seldom needs it.
[[gnu::noinline]] void FinishSlowPost() {
    MakeRoomWhenFull();
    NoticePost();
}

void RemoveFirst() {
    ++front;
}

// Removes a message from behind the first, moving up those after it.
void RemoveBehindFirst(Posted* slot) {
    std::move(slot + 1, back, slot);
    --back;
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

// Whether the innermost open dialog, box or print job lets the message through to the window.
// Kept apart from the delivery, which seldom finds one open.
[[gnu::noinline]] bool InnermostHoldLetsThrough(WindowId window) {
    return holds.back() != kNoWindow && BelongsTo(window, holds.back());
}

// Whether the message may be handed on now: to a window whose procedure is not running and that
// no hold keeps waiting, or dropped, its window gone. Gives the record it is handed to.
bool MayHandOn(const Posted& posted, WindowRecord*& record) {
    record = &RecordToHandTo(posted.window);
    if ((record->runningCalls | openHolds) == 0) [[likely]] {
        return true;
    }
    return record->runningCalls == 0 &&
           (record->id == kNoWindow || InnermostHoldLetsThrough(posted.window));
}

// Hands on the first message behind the first one that may be handed on now. False when none
// may. Kept apart from the delivery, which nearly always takes the first message.
[[gnu::noinline]] bool DeliverFromBehindFirst() {
    for (Posted* slot = front + 1; slot < back; ++slot) {
        WindowRecord* record = nullptr;
        if (MayHandOn(*slot, record)) {
            const Message message = slot->message;
            RemoveBehindFirst(slot);
            CallWindowProcedure(*record, message);
            return true;
        }
    }
    return false;
}

// Stores the message at the write position; taken into each of the posts below. The number and
// wParam go in as one store, as the delivery reads them as one: a read that spans two stores
// still on their way to the cache waits until both are there.
void Post(WindowId window, const Message& message) {
    static_assert(std::endian::native == std::endian::little && offsetof(Message, wParam) == 4);
    static_assert(std::is_trivially_copyable_v<Message>);
    const std::uint64_t numberAndWParam = message.number | std::uint64_t(message.wParam) << 32;
    // The two stores below hold the whole message: a field added to it must be stored too.
    static_assert(sizeof(Message) == sizeof numberAndWParam + sizeof message.lParam);
    Posted* slot = back++;
    std::memcpy(static_cast<void*>(&slot->message), &numberAndWParam, sizeof numberAndWParam);
    slot->message.lParam = message.lParam;
    slot->window = window;
    if (back >= slowPostLimit) {
        FinishSlowPost();
    }
}

} // namespace

void ListenForPosts(Backend* backend) {
    postListener = backend;
    SetSlowPostLimit();
}

void PostWindowMessage(WindowId window, const Message& message) {
    Post(window, message);
}

void PostToMainWindow(const Message& message) {
    Post(MainWindow(), message);
}

bool IsMessageQueued(WindowId window, std::uint32_t number) {
    for (const Posted* slot = front; slot < back; ++slot) {
        if (slot->window == window && slot->message.number == number) {
            return true;
        }
    }
    return false;
}

void PostToMainWindowOnce(const Message& message) {
    const WindowId window = MainWindow();
    // In play the queue is nearly always empty here: that is told first.
    if (front == back || !IsMessageQueued(window, message.number)) {
        Post(window, message);
    }
}

bool DeliverOneMessage() {
    if (front == back) {
        return false;
    }
    WindowRecord* record = nullptr;
    if (!MayHandOn(*front, record)) {
        return DeliverFromBehindFirst();
    }
    // Copied out of its slot, which the posts of the call may move messages over or free.
    const Message message = front->message;
    RemoveFirst();
    CallWindowProcedure(*record, message);
    return true;
}

int DeliverWaitingMessages() {
    int handed = 0;
    while (DeliverOneMessage()) {
        ++handed;
    }
    return handed;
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
    openHolds = int(holds.size());
}

ModalHold::~ModalHold() {
    if (!holds.empty()) {
        holds.pop_back();
    }
    openHolds = int(holds.size());
    for (const Posted* slot = front; slot < back; ++slot) {
        NoticePost();
    }
}

bool IsModalOpen() {
    return !holds.empty();
}

void ResetMessageQueue() {
    queue.assign(kFirstSlots, Posted{});
    front = queue.data();
    back = front;
    slotsEnd = front + queue.size();
    SetSlowPostLimit();
    holds.clear();
    openHolds = 0;
}

} // namespace platform
