// The controls of a dialog or window, addressed by their parent and id.
#include "platform/controls.h"

#include <algorithm>
#include <cctype>

#include "platform/backend.h"
#include "platform/windows.h"

namespace platform {

namespace {

WindowRecord* Control(WindowId parent, int id) {
    return MutableWindow(ControlWindow(parent, id));
}

template <typename Change> void Update(WindowId parent, int id, Change change) {
    if (WindowRecord* record = Control(parent, id)) {
        change(*record);
        NotifyWindowChanged(record->id);
    }
}

} // namespace

void SetControlText(WindowId parent, int id, std::string_view text) {
    Update(parent, id, [&](WindowRecord& record) { record.text = std::string(text); });
}

std::string ControlText(WindowId parent, int id) {
    const WindowRecord* record = Control(parent, id);
    return record != nullptr ? record->text : std::string();
}

void CheckControl(WindowId parent, int id, bool checked) {
    Update(parent, id, [&](WindowRecord& record) { record.checked = checked; });
}

bool IsControlChecked(WindowId parent, int id) {
    const WindowRecord* record = Control(parent, id);
    return record != nullptr && record->checked;
}

void CheckRadioButton(WindowId parent, int first, int last, int checked) {
    for (int id = first; id <= last; ++id) {
        CheckControl(parent, id, id == checked);
    }
}

void EnableControl(WindowId parent, int id, bool enabled) {
    Update(parent, id, [&](WindowRecord& record) { record.enabled = enabled; });
}

bool IsControlEnabled(WindowId parent, int id) {
    const WindowRecord* record = Control(parent, id);
    return record != nullptr && record->enabled;
}

void ShowControl(WindowId parent, int id, bool visible) {
    Update(parent, id, [&](WindowRecord& record) { record.visible = visible; });
}

bool IsControlVisible(WindowId parent, int id) {
    const WindowRecord* record = Control(parent, id);
    return record != nullptr && record->visible;
}

void FocusControl(WindowId parent, int id) {
    if (const WindowId control = ControlWindow(parent, id); control != kNoWindow) {
        ActiveBackend().focusControl(control);
    }
}

void SetControlIcon(WindowId parent, int id, std::string_view iconName) {
    Update(parent, id, [&](WindowRecord& record) { record.iconName = std::string(iconName); });
}

NumberEntry ReadUnsignedNumber(WindowId parent, int id) {
    const std::string text = ControlText(parent, id);
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) {
        ++begin;
    }
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) {
        --end;
    }
    if (begin == end) {
        return {NumberEntry::Status::Empty, 0};
    }
    std::uint64_t value = 0;
    for (std::size_t i = begin; i < end; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            return {NumberEntry::Status::NotNumber, 0};
        }
        value = value * 10 + std::uint64_t(c - '0');
        if (value > 0xFFFFFFFFull) {
            return {NumberEntry::Status::NotNumber, 0};
        }
    }
    return {NumberEntry::Status::Number, std::uint32_t(value)};
}

void SetUnsignedNumber(WindowId parent, int id, std::uint32_t value) {
    SetControlText(parent, id, std::to_string(value));
}

void SetScrollRange(WindowId parent, int id, int minimum, int maximum) {
    Update(parent, id, [&](WindowRecord& record) {
        record.scrollMinimum = minimum;
        record.scrollMaximum = std::max(minimum, maximum);
        record.scrollPosition =
            std::clamp(record.scrollPosition, record.scrollMinimum, record.scrollMaximum);
    });
}

void SetScrollPosition(WindowId parent, int id, int position) {
    Update(parent, id, [&](WindowRecord& record) {
        record.scrollPosition = std::clamp(position, record.scrollMinimum, record.scrollMaximum);
    });
}

int ScrollPosition(WindowId parent, int id) {
    const WindowRecord* record = Control(parent, id);
    return record != nullptr ? record->scrollPosition : 0;
}

} // namespace platform
