// The process-wide records and tables of the game's data.
#include "data/state.h"

#include <cstring>

#include "data/tables.h"
#include "data/text_database_modes.h"

// Holds the game's data for the whole process: the table pointers, their counts, the current and
// saved play, and the state of an import. The tables start null while TableCounts already has its
// start-up sizes, which AllocateTables then uses. ResetDataState returns everything to these
// starting values, so a variable added here needs a line there too.
PlayerStructure* PlayerTable = nullptr;
CountryStructure* CountryTable = nullptr;
SquadStructure* SquadTable = nullptr;
GroundStructure* GroundTable = nullptr;
RecordsStructure* RecordsTable = nullptr;
SeriesStructure* LeagueSeriesGrid = nullptr;

NumberStructure TableCounts = StartUpTableCounts();
DatabaseHeader DbHeader;
std::filesystem::path DatabasePath;

SeriesStructure CurrentSeries;
CurrentStructure Current;
CurrentStructure SavedCurrent;
Toolbar ToolbarButtons;
LeagueStructure CurrentLeague;
OptionData Options;
MailData Mail;

// These point into CurrentSeries, so they must not outlive its contents.
TestStructure* CurrentTest = nullptr;
InningsStructure* CurrentInnings = nullptr;
SeriesStructure SavedSeries;
TestStructure* SavedTest = nullptr;
InningsStructure* SavedInnings = nullptr;

std::uint16_t ImportMode = kImportAdd;
std::uint16_t ImportPass = 1;
std::vector<std::uint16_t> PlayerExportMarks;
std::vector<std::uint16_t> GroundExportMarks;
std::vector<std::uint16_t> SquadExportMarks;
ImportMapping ImportMap;

NumberStructure StartUpTableCounts() {
    return NumberStructure{4096, 256, 1024, 20, 10, 0, 0};
}

// Pointers to tables, Tests or innings taken before this call are no longer valid after it.
void ResetDataState() {
    // Frees the memory and sets the table pointers to null, so the new counts describe no existing
    // table.
    FreeTables();
    TableCounts = StartUpTableCounts();
    std::memset(&DbHeader, 0, sizeof DbHeader);
    DatabasePath.clear();
    std::memset(&CurrentSeries, 0, sizeof CurrentSeries);
    std::memset(&Current, 0, sizeof Current);
    std::memset(&SavedCurrent, 0, sizeof SavedCurrent);
    std::memset(&ToolbarButtons, 0, sizeof ToolbarButtons);
    std::memset(&CurrentLeague, 0, sizeof CurrentLeague);
    std::memset(&Options, 0, sizeof Options);
    std::memset(&Mail, 0, sizeof Mail);
    CurrentTest = nullptr;
    CurrentInnings = nullptr;
    std::memset(&SavedSeries, 0, sizeof SavedSeries);
    SavedTest = nullptr;
    SavedInnings = nullptr;
    ImportMode = kImportAdd;
    ImportPass = 1;
    // The vectors and the import map own memory, so they are emptied through their own operations;
    // memset would corrupt them.
    PlayerExportMarks.clear();
    GroundExportMarks.clear();
    SquadExportMarks.clear();
    ImportMap = ImportMapping{};
}
