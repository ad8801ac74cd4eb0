// The process-wide state of the text database format: import mode and pass, export marks, id maps.
#include "data/text_database_state.h"

#include "data/state.h"

std::uint16_t ImportMode = kImportAdd;
std::uint16_t ImportPass = 1;
std::vector<std::uint16_t> PlayerExportMarks;
std::vector<std::uint16_t> GroundExportMarks;
std::vector<std::uint16_t> SquadExportMarks;
ImportMapping ImportMap;

void MarkEverythingForExport() {
    PlayerExportMarks.assign(std::size_t(TableCounts.players), 0);
    GroundExportMarks.assign(std::size_t(TableCounts.grounds), 0);
    SquadExportMarks.assign(std::size_t(TableCounts.squads), 0);
}

void ResetTextDatabaseState() {
    ImportMode = kImportAdd;
    ImportPass = 1;
    PlayerExportMarks.clear();
    GroundExportMarks.clear();
    SquadExportMarks.clear();
    ImportMap = ImportMapping{};
}
