// The squad picker other boxes open to choose a squad.
#include "data/squad_picker.h"

#include "data/record_picker.h"
#include "data/state.h"
#include "data/text_field.h"

std::uint16_t RunGetSquadBox(std::uint16_t argument) {
    std::vector<PickerEntry> entries;
    for (int index = 0; SquadTable != nullptr && index < TableCounts.squads; ++index) {
        const SquadStructure& squad = SquadTable[index];
        if (squad.name[0] != 0 && (argument != kNeverInTestFilter || squad.results.played == 0)) {
            entries.push_back({std::string(TextOfField(squad.name)), std::uint16_t(index)});
        }
    }
    SortPickerEntries(entries);
    return RunRecordPicker("GetSquadBox", entries, argument);
}
