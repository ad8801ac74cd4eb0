// The league's constructor, which also resets its grid of series and the squads' league data.
#include "data/league_record.h"

#include <cstring>

#include "data/none.h"
#include "data/state.h"
#include "data/tables.h"

// Resets the given league and then, through the global tables, the grid's series, the squads'
// league blocks and slots and the players' injuryTests; a table whose pointer is null is skipped,
// and the league's kind, name, commentaryWanted, ballByBallWanted and reserved bytes stay as they
// were.
void InitLeagueStructure(LeagueStructure& league) {
    league.squadCount = 0;
    league.round = 0;
    league.pairing = 0;
    std::memset(league.controller, 0, sizeof league.controller);
    for (auto& squad : league.squad) {
        squad = std::int16_t(kNone16);
    }
    // Bytes of 0xFF make both slots of a fixture 65535, which is none; zeros would name squad slot
    // 0.
    std::memset(league.fixtures, 0xFF, sizeof league.fixtures);
    std::memset(league.results, 0, sizeof league.results);
    std::memset(league.table, 0, sizeof league.table);
    if (LeagueSeriesGrid != nullptr) {
        for (int i = 0; i < kLeagueGridSeries; ++i) {
            InitSeriesStructure(LeagueSeriesGrid[i]);
        }
    }
    if (SquadTable != nullptr) {
        for (int i = 0; i < TableCounts.squads; ++i) {
            InitSquadLeagueBlock(SquadTable[i].leagueBlock);
            SquadTable[i].leagueSlot = std::int16_t(kNone16);
            SquadTable[i].reservedWords[2] = 0;
        }
    }
    if (PlayerTable != nullptr) {
        for (int i = 0; i < TableCounts.players; ++i) {
            PlayerTable[i].injuryTests = 0;
        }
    }
}
