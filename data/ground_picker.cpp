// The ground picker other boxes open to choose a ground.
#include "data/ground_picker.h"

#include "data/record_picker.h"
#include "data/state.h"
#include "data/text_field.h"

std::uint16_t RunGetGroundBox(std::uint16_t argument) {
    std::vector<PickerEntry> entries;
    for (int index = 0; GroundTable != nullptr && index < TableCounts.grounds; ++index) {
        const GroundStructure& ground = GroundTable[index];
        if (ground.name[0] != 0 && (argument != kNeverInTestFilter || ground.results.played == 0)) {
            entries.push_back({std::string(TextOfField(ground.name)), std::uint16_t(index)});
        }
    }
    SortPickerEntries(entries);
    return RunRecordPicker("GetGroundBox", entries, argument);
}
