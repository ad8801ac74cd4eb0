// A Test in play for the engine's tests: two squads, a ground and the first innings.
#include "tests/engine/match_fixture.h"

#include <cstdio>

#include "data/current_record.h"
#include "data/innings_record.h"
#include "data/options_record.h"
#include "data/series_record.h"
#include "data/state.h"
#include "data/tables.h"
#include "data/test_record.h"
#include "engine/state.h"

// Puts the global tables, series and state of play into a known starting position, with two named
// squads, both captained by the computer, and the first innings in progress. The order matters:
// the counts are set before the tables are allocated, the options before the state that reads the
// overs per day, and the current Test before its XIs and innings. The two lookups below read what
// it leaves behind.
void SetUpMatch(int players) {
    TableCounts = NumberStructure{64, 2, 2, 1, 1, 0, 0};
    AllocateTables();
    ConstructTables();
    SetDefaultOptions(Options);
    for (int side = 0; side < 2; ++side) {
        SquadStructure& squad = SquadTable[side];
        std::snprintf(squad.name, sizeof squad.name, "%s", side == 0 ? "Northland" : "Southland");
        squad.playerCount = std::uint16_t(players);
        for (int slot = 0; slot < players; ++slot) {
            // Side 1 starts at player 30, so its slot 3 is player 33. More than 30 players a side
            // would make the squads share records.
            squad.players[slot] = std::int16_t(side * 30 + slot);
            std::snprintf(squad.displayNames[slot], sizeof squad.displayNames[slot], "%c%d",
                          side == 0 ? 'N' : 'S', slot);
        }
        CurrentSeries.squad[side] = std::int16_t(side);
        CurrentSeries.sideControl[side] = kComputerCaptain;
    }
    CurrentTest = &CurrentSeries.tests[0];
    InitTestStructure(*CurrentTest);
    CurrentTest->ground = 0;
    for (int position = 0; position < 11; ++position) {
        for (int side = 0; side < 2; ++side) {
            CurrentTest->xi[position][side] = std::int16_t(position);
        }
    }
    InitCurrentStructure(Current, Options.oversPerDay);
    InitCurrentStructureTables(Current);
    CurrentInnings = &CurrentTest->innings[0];
    InitInningsStructure(*CurrentInnings);
    CurrentInnings->battingSide = kBattingSide;
    CurrentInnings->fieldingSide = kFieldingSide;
    CurrentInnings->state = kInningsInProgress;
    SessionTimes = DaySessionTimes{1100, 1300, 1540, 1700, 1800};
}

PlayerStructure& SquadPlayer(int side, int slot) {
    return PlayerTable[SquadTable[side].players[slot]];
}

// The XI holds squad slots, not player numbers, so position 3 gives slot 3 and then player 33.
PlayerStructure& Fielder(int position) {
    return SquadPlayer(kFieldingSide, CurrentTest->xi[position][kFieldingSide]);
}
