// The records of the program's windows, dialogs and controls.
#include "platform/windows.h"

#include <map>
#include <memory>
#include <vector>

#include "platform/backend.h"
#include "platform/message_queue.h"

namespace platform {

namespace {

// The records by id. Each lives on its own, so that the record of a window destroyed while its
// procedure runs can be kept aside, procedure and all, until that call returns.
std::map<WindowId, std::unique_ptr<WindowRecord>> windows;
std::vector<std::unique_ptr<WindowRecord>> destroyedWhileRunning;
WindowId nextId = 1;
WindowId mainWindow = kNoWindow;
// What a message to a window that is gone is handed to: a record of no window, whose procedure
// lets the message go.
WindowRecord goneWindow;
// The main window's record, which nearly every message goes to, is found without a search;
// goneWindow while there is none, so that it is never null.
WindowRecord* mainRecord = &goneWindow;

// Added to the running calls of a record taken out of the windows while its procedure runs, so
// that the end of a call needs only the count's own test to tell that the record stays.
constexpr int kRetiredMark = 1 << 24;

// Takes a record out of the windows; one whose procedure is running is kept until it returns.
void RetireRecord(std::unique_ptr<WindowRecord> record) {
    if (record.get() == mainRecord) {
        mainRecord = &goneWindow;
    }
    if (record->runningCalls != 0) {
        record->runningCalls += kRetiredMark;
        destroyedWhileRunning.push_back(std::move(record));
    }
}

// The record of any window by its id; kept out of line, so that finding the main window's is
// inlined where it is asked.
[[gnu::noinline]] WindowRecord* LookUpRecord(WindowId window) {
    const auto it = windows.find(window);
    return it == windows.end() ? nullptr : it->second.get();
}

// The record a message to a window other than the main window is handed to; kept out of line,
// as the main window's is nearly always the one.
[[gnu::noinline]] WindowRecord& LookUpRecordToHandTo(WindowId window) {
    WindowRecord* record = LookUpRecord(window);
    return record != nullptr ? *record : goneWindow;
}

// After a call that leaves others of the same procedure running or its record kept aside: lets
// the record go once the last of its calls has returned. Apart from the calls of procedures,
// which seldom need it.
[[gnu::noinline]] void ForgetRecordIfRetired(const WindowRecord& record) {
    if (record.runningCalls != kRetiredMark) {
        return;
    }
    std::erase_if(destroyedWhileRunning, [&record](const std::unique_ptr<WindowRecord>& kept) {
        return kept.get() == &record;
    });
}

// The call of a procedure that is not a plain function.
void CallStoredProcedure(WindowId window, const Message& message) {
    LookUpRecord(window)->procedure(window, message);
}

} // namespace

WindowId AddWindow(WindowRecord record) {
    record.id = nextId++;
    if (const auto* plain = record.procedure.target<decltype(record.callProcedure)>()) {
        record.callProcedure = *plain;
    } else if (record.procedure) {
        record.callProcedure = CallStoredProcedure;
    }
    const WindowId id = record.id;
    auto added = std::make_unique<WindowRecord>(std::move(record));
    WindowRecord& created = *added;
    windows.emplace(id, std::move(added));
    ActiveBackend().windowCreated(created);
    return id;
}

WindowId CreateMainWindow(const TopLevelSpec& spec) {
    WindowRecord record;
    record.kind = WindowKind::TopLevel;
    record.text = spec.title;
    record.rect = spec.rect;
    record.background = spec.background;
    record.iconName = spec.iconName;
    record.procedure = spec.procedure;
    mainWindow = AddWindow(std::move(record));
    mainRecord = windows.at(mainWindow).get();
    return mainWindow;
}

WindowId MainWindow() {
    return mainWindow;
}

WindowId CreateChildWindow(WindowId parent, const Rect& rect, Colour background, bool border,
                           WindowProcedure procedure) {
    WindowRecord record;
    record.kind = WindowKind::Child;
    record.parent = parent;
    record.rect = rect;
    record.background = background;
    record.border = border;
    record.procedure = std::move(procedure);
    return AddWindow(std::move(record));
}

WindowId CreateControl(WindowId parent, const ControlSpec& spec) {
    WindowRecord record;
    record.kind = WindowKind::Control;
    record.parent = parent;
    record.control = spec.kind;
    record.controlId = spec.id;
    record.text = spec.kind == ControlKind::StaticIcon ? std::string() : spec.text;
    record.iconName = spec.kind == ControlKind::StaticIcon ? spec.text : std::string();
    record.rect = spec.rect;
    record.alignment = spec.alignment;
    record.isDefault = spec.isDefault;
    record.readOnly = spec.readOnly;
    record.visible = spec.visible;
    record.enabled = spec.enabled;
    return AddWindow(std::move(record));
}

void DestroyWindow(WindowId window) {
    for (const WindowId child : ChildWindows(window)) {
        DestroyWindow(child);
    }
    const auto it = windows.find(window);
    if (it != windows.end()) {
        std::unique_ptr<WindowRecord> record = std::move(it->second);
        windows.erase(it);
        ActiveBackend().windowDestroyed(window);
        RetireRecord(std::move(record));
    }
    if (window == mainWindow) {
        mainWindow = kNoWindow;
    }
}

const WindowRecord* FindWindow(WindowId window) {
    return MutableWindow(window);
}

WindowRecord* MutableWindow(WindowId window) {
    if (window == mainWindow && mainRecord != &goneWindow) {
        return mainRecord;
    }
    return LookUpRecord(window);
}

WindowRecord& RecordToHandTo(WindowId window) {
    if (window == mainWindow) [[likely]] {
        return *mainRecord;
    }
    return LookUpRecordToHandTo(window);
}

WindowId ControlWindow(WindowId parent, int controlId) {
    for (const auto& [id, record] : windows) {
        if (record->parent == parent && record->kind == WindowKind::Control &&
            record->controlId == controlId) {
            return id;
        }
    }
    return kNoWindow;
}

std::vector<WindowId> ChildWindows(WindowId parent) {
    std::vector<WindowId> children;
    for (const auto& [id, record] : windows) {
        if (record->parent == parent) {
            children.push_back(id);
        }
    }
    return children;
}

void NotifyWindowChanged(WindowId window) {
    if (const WindowRecord* record = FindWindow(window)) {
        ActiveBackend().windowChanged(*record);
    }
}

void MoveWindow(WindowId window, const Rect& rect) {
    if (WindowRecord* record = MutableWindow(window)) {
        record->rect = rect;
        NotifyWindowChanged(window);
    }
}

Rect WindowRectangle(WindowId window) {
    const WindowRecord* record = FindWindow(window);
    return record != nullptr ? record->rect : Rect{};
}

Size ClientSize(WindowId window) {
    const WindowRecord* record = FindWindow(window);
    if (record == nullptr) {
        return {};
    }
    const int border = record->border ? 2 : 0;
    const Insets& frame = record->frame;
    return {std::max(0, record->rect.width() - border - frame.left - frame.right),
            std::max(0, record->rect.height() - border - frame.top - frame.bottom)};
}

void ShowWindow(WindowId window, bool visible) {
    if (WindowRecord* record = MutableWindow(window)) {
        record->visible = visible;
        NotifyWindowChanged(window);
    }
}

bool IsWindowVisible(WindowId window) {
    const WindowRecord* record = FindWindow(window);
    return record != nullptr && record->visible;
}

void EnableWindow(WindowId window, bool enabled) {
    if (WindowRecord* record = MutableWindow(window)) {
        record->enabled = enabled;
        NotifyWindowChanged(window);
    }
}

bool IsWindowEnabled(WindowId window) {
    const WindowRecord* record = FindWindow(window);
    return record != nullptr && record->enabled;
}

void SetWindowText(WindowId window, std::string_view text) {
    if (WindowRecord* record = MutableWindow(window)) {
        record->text = std::string(text);
        NotifyWindowChanged(window);
    }
}

void FocusWindow(WindowId window) {
    if (FindWindow(window) != nullptr) {
        ActiveBackend().focusControl(window);
    }
}

std::string WindowText(WindowId window) {
    const WindowRecord* record = FindWindow(window);
    return record != nullptr ? record->text : std::string();
}

void CallWindowProcedure(WindowRecord& record, const Message& message) {
    ++record.runningCalls;
    record.callProcedure(record.id, message);
    if (--record.runningCalls != 0) {
        ForgetRecordIfRetired(record);
    }
}

void SendWindowMessage(WindowId window, const Message& message) {
    if (WindowRecord* record = MutableWindow(window)) {
        CallWindowProcedure(*record, message);
    }
}

void RepaintWindow(WindowId window) {
    SendWindowMessage(window, {kPaintMessage, 0, 0});
}

void UpdateWindowNow(WindowId window) {
    if (FindWindow(window) != nullptr) {
        ActiveBackend().updateNow(window);
    }
}

void NoteFrameInsets(WindowId window, const Insets& frame) {
    if (WindowRecord* record = MutableWindow(window)) {
        record->frame = frame;
    }
}

void ResetWindows() {
    for (auto& [id, record] : windows) {
        RetireRecord(std::move(record));
    }
    windows.clear();
    mainWindow = kNoWindow;
    ResetMessageQueue();
}

} // namespace platform
