// The squad picker other boxes open to choose a squad, and the list of squads it shows.
#include "data/squad_picker.h"

#include "data/state.h"
#include "data/text_field.h"

std::vector<PickerEntry> SquadListEntries(std::uint16_t filter) {
    std::vector<PickerEntry> entries;
    for (int index = 0; SquadTable != nullptr && index < TableCounts.squads; ++index) {
        const SquadStructure& squad = SquadTable[index];
        if (squad.name[0] != 0 && (filter != kNeverInTestFilter || squad.results.played == 0)) {
            entries.push_back({std::string(TextOfField(squad.name)), std::uint16_t(index)});
        }
    }
    SortPickerEntries(entries);
    return entries;
}

std::uint16_t RunGetSquadBox(std::uint16_t argument) {
    return RunRecordPicker("GetSquadBox", SquadListEntries(argument), argument);
}
