// The ground picker other boxes open to choose a ground, and the list of grounds it shows.
#include "data/ground_picker.h"

#include "data/state.h"
#include "data/text_field.h"

std::vector<PickerEntry> GroundListEntries(std::uint16_t filter) {
    std::vector<PickerEntry> entries;
    for (int index = 0; GroundTable != nullptr && index < TableCounts.grounds; ++index) {
        const GroundStructure& ground = GroundTable[index];
        if (ground.name[0] != 0 && (filter != kNeverInTestFilter || ground.results.played == 0)) {
            entries.push_back({std::string(TextOfField(ground.name)), std::uint16_t(index)});
        }
    }
    SortPickerEntries(entries);
    return entries;
}

std::uint16_t RunGetGroundBox(std::uint16_t argument) {
    return RunRecordPicker("GetGroundBox", GroundListEntries(argument), argument);
}
