// The process-wide records and tables of the game's data.
#pragma once

#include <filesystem>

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

// The table counts the program starts with.
NumberStructure StartUpTableCounts();

// Frees the tables and puts every record above back as it is when the process starts.
void ResetDataState();
