// The pickers of a squad, a ground or a player.
#include "data/record_picker.h"

#include <algorithm>

#include "data/none.h"
#include "platform/controls.h"
#include "platform/dialog_placement.h"
#include "platform/dialogs.h"

namespace {

// Lets the user pick one of a list of named records and gives back that record's index. The order
// of the entries is the order of the list's rows, so a row number is also a position in the
// vector, both when a row is preselected and when the choice is read back. Sorting is a separate
// step that the runner does not do, so a caller who wants sorted names must sort before running
// it.
constexpr int kOkButton = 150;
constexpr int kList = 200;

} // namespace

void SortPickerEntries(std::vector<PickerEntry>& entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const PickerEntry& a, const PickerEntry& b) {
                         // Characters are compared as unsigned bytes. Where plain char is signed,
                         // a byte such as 0xE9 would otherwise sort before 'A' instead of after
                         // 'z'.
                         return std::lexicographical_compare(
                             a.name.begin(), a.name.end(), b.name.begin(), b.name.end(),
                             [](char x, char y) { return std::uint8_t(x) < std::uint8_t(y); });
                     });
}

std::size_t PreselectedEntry(const std::vector<PickerEntry>& entries, std::uint16_t argument) {
    // Arguments from 32768 up are negative when read as signed, so kNeverInTestFilter (32769, read
    // as -32767) and 65535 (read as -1) take the first row without a search.
    if (std::int16_t(argument) < 0) {
        return 0;
    }
    const auto found =
        std::find_if(entries.begin(), entries.end(),
                     [argument](const PickerEntry& entry) { return entry.index == argument; });
    return found == entries.end() ? 0 : std::size_t(found - entries.begin());
}

std::vector<std::string> EntryNames(const std::vector<PickerEntry>& entries) {
    std::vector<std::string> names;
    names.reserve(entries.size());
    for (const PickerEntry& entry : entries) {
        names.push_back(entry.name);
    }
    return names;
}

std::uint16_t ChosenRecord(const std::vector<PickerEntry>& entries, int chosen) {
    // Both ends are tested before the row is used, so a negative row from a list without a
    // selection never reaches the vector.
    return chosen >= 0 && chosen < int(entries.size()) ? entries[std::size_t(chosen)].index
                                                       : kNone16;
}

std::uint16_t RunRecordPicker(std::string_view templateName,
                              const std::vector<PickerEntry>& entries, std::uint16_t argument) {
    const int result =
        platform::RunDialog(templateName, [&entries, argument](platform::WindowId box,
                                                               const platform::Message& message) {
            switch (message.number) {
            case platform::kInitDialogMessage:
                platform::SetListItems(box, kList, EntryNames(entries));
                // An empty list has no row 0 to select, though PreselectedEntry would still answer
                // 0.
                if (!entries.empty()) {
                    platform::SelectListItem(box, kList, int(PreselectedEntry(entries, argument)));
                }
                platform::FocusControl(box, kList);
                CentreDialog(box);
                break;
            case platform::kCommandMessage: {
                const int id = platform::CommandIdOf(message);
                // The list can send other notifications as commands too; only its double click may
                // end the box.
                if (id == kOkButton || (id == kList && platform::NotificationOf(message) ==
                                                           platform::kNotifyDoubleClicked)) {
                    platform::EndDialog(
                        box, ChosenRecord(entries, platform::SelectedListItem(box, kList)));
                }
                break;
            }
            case platform::kCloseMessage:
                platform::EndDialog(box, kNone16);
                break;
            default:
                break;
            }
        });
    // A negative result must not be narrowed, as -2 would turn into the index 65534. A 65535 from
    // the handler is positive as an int and passes through unchanged.
    return result < 0 ? kNone16 : std::uint16_t(result);
}
