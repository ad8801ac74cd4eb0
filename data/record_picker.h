// The pickers of a squad, a ground or a player: the named records sorted by name in a list under
// an edit line, where typing chooses the first name it begins.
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

// The entries' names, in order, as a list shows them.
std::vector<std::string> EntryNames(const std::vector<PickerEntry>& entries);

// The record of the entry a list has chosen; 65535 when none is chosen.
std::uint16_t ChosenRecord(const std::vector<PickerEntry>& entries, int chosen);

// Runs the picker of the template over the entries with the preselected one chosen. OK or a
// double click on an entry gives the chosen entry's record; closing the box or an empty list
// gives 65535.
std::uint16_t RunRecordPicker(std::string_view templateName,
                              const std::vector<PickerEntry>& entries, std::uint16_t argument);
