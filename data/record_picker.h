// The pickers of a squad or a ground: the named records sorted by name, one shown at a time and
// stepped through with a scroll bar.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The argument that lists only the records that have never been in a Test.
inline constexpr std::uint16_t kNeverInTestFilter = 32769;

struct PickerEntry {
    std::string name;
    std::uint16_t index; // in its table
};

// Sorts the entries by name in ascending byte order; equal names keep their order.
void SortPickerEntries(std::vector<PickerEntry>& entries);

// The entry an argument preselects: the one of its record when the argument, read as a signed
// number, names a record in the list; else the first. 0 for an empty list.
std::size_t PreselectedEntry(const std::vector<PickerEntry>& entries, std::uint16_t argument);

// Runs the picker of the template over the entries, the preselected one shown first. Returns the
// index of the entry shown at OK, or 65535 when the box is closed or the list is empty.
std::uint16_t RunRecordPicker(std::string_view templateName,
                              const std::vector<PickerEntry>& entries, std::uint16_t argument);
