// The process-wide records and tables of the game's data.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "data/country_record.h"
#include "data/current_record.h"
#include "data/database_header.h"
#include "data/ground_record.h"
#include "data/league_record.h"
#include "data/mail_record.h"
#include "data/options_record.h"
#include "data/player_record.h"
#include "data/records_row.h"
#include "data/series_record.h"
#include "data/squad_record.h"
#include "data/toolbar_record.h"

// The tables; each null while it does not exist. Their counts are TableCounts.
extern PlayerStructure* PlayerTable;
extern CountryStructure* CountryTable;
extern SquadStructure* SquadTable;
extern GroundStructure* GroundTable;
extern RecordsStructure* RecordsTable;
extern SeriesStructure* LeagueSeriesGrid; // 10 x 10, home slot x 10 + away slot

extern NumberStructure TableCounts;
extern DatabaseHeader DbHeader;
extern std::filesystem::path DatabasePath;

extern SeriesStructure CurrentSeries;
extern CurrentStructure Current;      // the state of the Test in play
extern CurrentStructure SavedCurrent; // the live state while another series is shown or replayed
extern Toolbar ToolbarButtons;
extern LeagueStructure CurrentLeague;
extern OptionData Options;
extern MailData Mail;

// The Test and innings in play, inside CurrentSeries; null when none.
extern TestStructure* CurrentTest;
extern InningsStructure* CurrentInnings;

// The series, with SavedCurrent and the two pointers, put back when a replay ends.
extern SeriesStructure SavedSeries;
extern TestStructure* SavedTest;
extern InningsStructure* SavedInnings;

// The text database format: the import mode, the export marks and the map of an import between its
// two passes.
// How an import puts the file's records into the tables; kept between imports.
extern std::uint16_t ImportMode;
// 1 while an import checks and maps the file, 2 while it applies it.
extern std::uint16_t ImportPass;

// One mark per table record, below 65535 when the record is to be written; a record beyond the
// end of its marks is not written.
extern std::vector<std::uint16_t> PlayerExportMarks;
extern std::vector<std::uint16_t> GroundExportMarks;
extern std::vector<std::uint16_t> SquadExportMarks;

// What the first pass of an import decided for one table, for the second pass to apply.
struct ImportTableMap {
    // File id to table slot, 65535 for an id the file does not define.
    std::vector<std::uint16_t> slotOfId;
    // Records sent to slots beyond the table's count.
    int newRecords = 0;
    // Free slots marked as taken, to be freed again if the import goes no further.
    std::vector<int> taken;
    // Slots of the table already given to a record of the file.
    std::vector<bool> claimed;
    // Every slot below this one is in use.
    int freeSearchStart = 0;
};

struct ImportMapping {
    ImportTableMap players;
    ImportTableMap grounds;
    ImportTableMap squads;
};
extern ImportMapping ImportMap;

// The table counts the program starts with.
NumberStructure StartUpTableCounts();

// Frees the tables and puts every record above back as it is when the process starts.
void ResetDataState();
