// The controls of a dialog or window, addressed by their parent and id.
#include "platform/controls.h"

#include <algorithm>
#include <cctype>

#include "platform/backend.h"
#include "platform/message_queue.h"
#include "platform/windows.h"

namespace platform {

namespace {

// Reads and changes controls through their window records, found by parent and id. Changes by the
// program go through Update, which edits the record and then reports it. The Note functions work
// the other way: given the control's own id, they bring its record into line with what was typed
// or picked, and post a command to the parent when a choice changes. A missing control is no
// error: setters do nothing and readers give an empty text, false, 0 or -1.
WindowRecord* Control(WindowId parent, int id) {
    return MutableWindow(ControlWindow(parent, id));
}

template <typename Change> void Update(WindowId parent, int id, Change change) {
    if (WindowRecord* record = Control(parent, id)) {
        change(*record);
        // Reported after the change, so whoever is told finds the new values; it is reported even
        // when the value stayed the same.
        NotifyWindowChanged(record->id);
    }
}

bool IsComboBox(const WindowRecord& record) {
    return record.control == ControlKind::DropDownCombo ||
           record.control == ControlKind::SimpleCombo;
}

// Chooses an entry of the record (-1 none, anything else out of range as none); a combo box
// shows its text. True when the choice changed.
bool Choose(WindowRecord& record, int index) {
    if (index < 0 || index >= int(record.items.size())) {
        index = -1;
    }
    // Compared before the selection is overwritten, and after an index out of range has become -1,
    // so clearing an empty choice counts as no change.
    const bool changed = record.selection != index;
    record.selection = index;
    if (IsComboBox(record)) {
        // Done even when the choice is unchanged, so text typed into the combo box gives way to
        // the entry's own text.
        record.text = index < 0 ? std::string() : record.items[std::size_t(index)];
    }
    return changed;
}

void PostNotification(const WindowRecord& record, ControlNotification notification) {
    // The id and the notification travel packed in one value. The message is posted to the parent,
    // so the code that changed the record does not wait for an answer.
    PostWindowMessage(record.parent,
                      {kCommandMessage, PackCommand(record.controlId, notification), 0});
}

char LowerCase(char c) {
    // Folds only A to Z; other bytes, accented letters among them, must match exactly.
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

} // namespace

void SetControlText(WindowId parent, int id, std::string_view text) {
    Update(parent, id, [&](WindowRecord& record) { record.text = std::string(text); });
}

std::string ControlText(WindowId parent, int id) {
    const WindowRecord* record = Control(parent, id);
    return record != nullptr ? record->text : std::string();
}

void LimitControlText(WindowId parent, int id, int characters) {
    // Only stores the limit. NoteControlText applies it to typed text, while SetControlText can
    // still set a longer one; 0 or less means no limit.
    Update(parent, id, [&](WindowRecord& record) { record.textLimit = characters; });
}

void CheckControl(WindowId parent, int id, bool checked) {
    Update(parent, id, [&](WindowRecord& record) { record.checked = checked; });
}

bool IsControlChecked(WindowId parent, int id) {
    const WindowRecord* record = Control(parent, id);
    return record != nullptr && record->checked;
}

void CheckRadioButton(WindowId parent, int first, int last, int checked) {
    // The ids of a group must be consecutive, as the whole range is walked. With 100 to 101 and
    // 101 checked, 100 is cleared; an id outside the range clears the group.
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
        // Focus is not kept in the record, so the request goes straight to the back end.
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
    // The cast is needed because isspace is undefined for negative values, which a plain char
    // above 127 may have.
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
        // Signs, points and inner spaces are refused, so "-5" and "1 2" are not numbers, while "
        // 12 " is read as 12.
        if (c < '0' || c > '9') {
            return {NumberEntry::Status::NotNumber, 0};
        }
        value = value * 10 + std::uint64_t(c - '0');
        // Tested after each digit, so the 64-bit value cannot overflow however long the text is.
        // 4294967295 is accepted and 4294967296 is not.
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
        // A maximum below the minimum is raised to it, so 5 to 2 becomes 5 to 5; the clamp below
        // needs its bounds in order. A position left outside the new range is pulled in.
        record.scrollMaximum = std::max(minimum, maximum);
        record.scrollPosition =
            std::clamp(record.scrollPosition, record.scrollMinimum, record.scrollMaximum);
    });
}

void SetScrollPosition(WindowId parent, int id, int position) {
    Update(parent, id, [&](WindowRecord& record) {
        // Clamped to the range held now, so the range must be set before a position that only the
        // new range allows.
        record.scrollPosition = std::clamp(position, record.scrollMinimum, record.scrollMaximum);
    });
}

int ScrollPosition(WindowId parent, int id) {
    const WindowRecord* record = Control(parent, id);
    return record != nullptr ? record->scrollPosition : 0;
}

void SetListItems(WindowId parent, int id, std::vector<std::string> items) {
    Update(parent, id, [&](WindowRecord& record) {
        record.items = std::move(items);
        // The marks must match the entries one for one, so they are made anew, all unset, with
        // each new list.
        record.chosenItems.assign(record.items.size(), false);
        ++record.itemsVersion;
        // Comes after the new entries are in place. It drops a selection that pointed into the old
        // list, and empties the text of a combo box.
        Choose(record, -1);
    });
}

int ListItemCount(WindowId parent, int id) {
    const WindowRecord* record = Control(parent, id);
    return record != nullptr ? int(record->items.size()) : 0;
}

std::string ListItemText(WindowId parent, int id, int index) {
    const WindowRecord* record = Control(parent, id);
    if (record == nullptr || index < 0 || index >= int(record->items.size())) {
        return {};
    }
    return record->items[std::size_t(index)];
}

void SelectListItem(WindowId parent, int id, int index) {
    // A selection made by the program posts nothing to the parent, unlike one that arrives through
    // NoteListSelection.
    Update(parent, id, [&](WindowRecord& record) { Choose(record, index); });
}

int SelectedListItem(WindowId parent, int id) {
    const WindowRecord* record = Control(parent, id);
    return record != nullptr ? record->selection : -1;
}

void ChooseListItem(WindowId parent, int id, int index, bool chosen) {
    Update(parent, id, [&](WindowRecord& record) {
        if (index >= 0 && index < int(record.chosenItems.size())) {
            // These marks are separate from the single selection, so several entries can be chosen
            // at once; an index out of range is ignored.
            record.chosenItems[std::size_t(index)] = chosen;
        }
    });
}

bool IsListItemChosen(WindowId parent, int id, int index) {
    const WindowRecord* record = Control(parent, id);
    return record != nullptr && index >= 0 && index < int(record->chosenItems.size()) &&
           record->chosenItems[std::size_t(index)];
}

int TypeAheadEntry(const std::vector<std::string>& items, std::string_view typed) {
    // An empty text would begin every entry and pick the first, so it counts as no match.
    if (typed.empty()) {
        return -1;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string& item = items[i];
        // The length test must come first, or the comparison could read past the end of a shorter
        // entry. The first match in list order wins: "sm" in Jones, Smith, Smyth gives 1.
        if (item.size() >= typed.size() &&
            std::equal(typed.begin(), typed.end(), item.begin(),
                       [](char a, char b) { return LowerCase(a) == LowerCase(b); })) {
            return int(i);
        }
    }
    return -1;
}

void NoteControlText(WindowId control, std::string_view text) {
    WindowRecord* record = MutableWindow(control);
    if (record == nullptr) {
        return;
    }
    if (record->textLimit > 0 && text.size() > std::size_t(record->textLimit)) {
        // The cut comes before the text is stored and matched, so the record and the search both
        // use the shortened text.
        text = text.substr(0, std::size_t(record->textLimit));
    }
    record->text = std::string(text);
    if (record->control != ControlKind::SimpleCombo) {
        return;
    }
    // The typed text stays as it is; the list follows it to the first entry it begins.
    const int match = TypeAheadEntry(record->items, text);
    if (match >= 0 && match != record->selection) {
        // Set directly and not through Choose, which would replace the typed text with the whole
        // entry. Without a match the earlier selection stays.
        record->selection = match;
        NotifyWindowChanged(control);
        PostNotification(*record, kNotifySelectionChanged);
    }
}

void NoteListSelection(WindowId control, int index) {
    WindowRecord* record = MutableWindow(control);
    // Picking the same entry again stops here, so the parent hears only of real changes.
    if (record == nullptr || !Choose(*record, index)) {
        return;
    }
    NotifyWindowChanged(control);
    PostNotification(*record, kNotifySelectionChanged);
}

void NoteListChoices(WindowId control, const std::vector<bool>& chosen) {
    WindowRecord* record = MutableWindow(control);
    // A set of marks whose size differs from the list cannot belong to its present entries and is
    // dropped; an unchanged set posts nothing.
    if (record == nullptr || chosen.size() != record->items.size() ||
        chosen == record->chosenItems) {
        return;
    }
    record->chosenItems = chosen;
    NotifyWindowChanged(control);
    PostNotification(*record, kNotifySelectionChanged);
}

void NoteListActivated(WindowId control) {
    if (const WindowRecord* record = FindWindow(control);
        record != nullptr && record->selection >= 0) {
        PostNotification(*record, kNotifyDoubleClicked);
    }
}

} // namespace platform
