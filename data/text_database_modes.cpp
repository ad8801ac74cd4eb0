// Marking every record for export in the text database format.
#include "data/text_database_modes.h"

#include "data/state.h"

void MarkEverythingForExport() {
    PlayerExportMarks.assign(std::size_t(TableCounts.players), 0);
    GroundExportMarks.assign(std::size_t(TableCounts.grounds), 0);
    SquadExportMarks.assign(std::size_t(TableCounts.squads), 0);
}
