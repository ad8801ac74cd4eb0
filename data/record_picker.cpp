// The pickers of a squad or a ground: the named records sorted by name, one shown at a time and
// stepped through with a scroll bar.
#include "data/record_picker.h"

#include <algorithm>

#include "data/none.h"
#include "platform/controls.h"
#include "platform/dialog_placement.h"
#include "platform/dialogs.h"

namespace {

constexpr int kOkButton = 150;
constexpr int kEntryText = 200;
constexpr int kEntryScroll = 201;
constexpr int kPageEntries = 5;

// The entry on show while the picker is open.
struct PickerState {
    const std::vector<PickerEntry>& entries;
    int shown;
};

void ShowEntry(platform::WindowId box, PickerState& state, int position) {
    const int last = int(state.entries.size()) - 1;
    state.shown = std::clamp(position, 0, std::max(last, 0));
    platform::SetScrollPosition(box, kEntryScroll, state.shown);
    platform::SetControlText(box, kEntryText,
                             state.entries.empty() ? "" : state.entries[state.shown].name);
}

int ScrolledPosition(const PickerState& state, const platform::Message& message) {
    const int last = int(state.entries.size()) - 1;
    switch (platform::ScrollRequestOf(message)) {
    case platform::kScrollLineLeft:
        return state.shown - 1;
    case platform::kScrollLineRight:
        return state.shown + 1;
    case platform::kScrollPageLeft:
        return state.shown - kPageEntries;
    case platform::kScrollPageRight:
        return state.shown + kPageEntries;
    case platform::kScrollThumbReleased:
        return platform::ScrollPositionOf(message);
    case platform::kScrollLeftEnd:
        return 0;
    case platform::kScrollRightEnd:
        return last;
    default:
        return state.shown;
    }
}

} // namespace

void SortPickerEntries(std::vector<PickerEntry>& entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const PickerEntry& a, const PickerEntry& b) {
                         return std::lexicographical_compare(
                             a.name.begin(), a.name.end(), b.name.begin(), b.name.end(),
                             [](char x, char y) { return std::uint8_t(x) < std::uint8_t(y); });
                     });
}

std::size_t PreselectedEntry(const std::vector<PickerEntry>& entries, std::uint16_t argument) {
    if (std::int16_t(argument) < 0) {
        return 0;
    }
    const auto found =
        std::find_if(entries.begin(), entries.end(),
                     [argument](const PickerEntry& entry) { return entry.index == argument; });
    return found == entries.end() ? 0 : std::size_t(found - entries.begin());
}

std::uint16_t RunRecordPicker(std::string_view templateName,
                              const std::vector<PickerEntry>& entries, std::uint16_t argument) {
    PickerState state{entries, 0};
    const int result = platform::RunDialog(
        templateName, [&state, argument](platform::WindowId box, const platform::Message& message) {
            switch (message.number) {
            case platform::kInitDialogMessage:
                platform::SetScrollRange(box, kEntryScroll, 0,
                                         std::max(int(state.entries.size()) - 1, 0));
                ShowEntry(box, state, int(PreselectedEntry(state.entries, argument)));
                platform::FocusControl(box, kEntryScroll);
                CentreDialog(box);
                break;
            case platform::kHorizontalScrollMessage:
                ShowEntry(box, state, ScrolledPosition(state, message));
                break;
            case platform::kCommandMessage:
                if ((message.wParam & 0xFFFF) == kOkButton) {
                    platform::EndDialog(
                        box, state.entries.empty() ? kNone16 : state.entries[state.shown].index);
                }
                break;
            case platform::kCloseMessage:
                platform::EndDialog(box, kNone16);
                break;
            default:
                break;
            }
        });
    return result < 0 ? kNone16 : std::uint16_t(result);
}
