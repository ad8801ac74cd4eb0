// Small tables for the series set-up tests: squads of named players with home venues, and named
// grounds.
#include "tests/competition/setup_tables_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "data/state.h"
#include "data/tables.h"
#include "data/text_field.h"

// Sizes the shared tables and fills them with predictable names and numbers, so a test can work
// out which squad, player or ground to expect from the indexes alone. The venues reach ground 7,
// so a caller has to ask for at least eight grounds.
void BuildSetupTables(int grounds) {
    ASSERT_EQ(ReallocateAndInitTables(
                  NumberStructure{kSetupPlayers, kSetupSquads, std::int16_t(grounds), 10, 1, 0, 0}),
              1);
    const char* names[kSetupGrounds] = {"Oval", "Park",  "Road",  "Fields",
                                        "Bay",  "Green", "Point", "Heath"};
    for (int g = 0; g < grounds; ++g) {
        char name[32];
        std::snprintf(name, sizeof name, "Ground %d", g);
        SetTextField(GroundTable[g].name, g < kSetupGrounds ? names[g] : name);
    }
    const char* squads[kSetupSquads] = {"Northland", "", "Eastmark", "Westholm", "Southby"};
    for (int s = 0; s < kSetupSquads; ++s) {
        SquadStructure& squad = SquadTable[s];
        SetTextField(squad.name, squads[s]);
        squad.playerCount = 14;
        for (int i = 0; i < 14; ++i) {
            // Squads start 20 players apart but use 14, so the last one ends at 20 * 4 + 13 = 93,
            // inside the 120 allocated.
            const int index = 20 * s + i;
            char surname[21];
            std::snprintf(surname, sizeof surname, "S%dP%d", s, i);
            SetTextField(PlayerTable[index].surname, surname);
            SetTextField(PlayerTable[index].initials, "A B");
            PlayerTable[index].injuryTests = 0;
            squad.players[i] = std::int16_t(index);
        }
        squad.groundCount = 6;
        for (int g = 0; g < 6; ++g) {
            // The remainder wraps the venues round: squad 4 gets 4, 5, 6, 7, 0, 1.
            squad.grounds[g] = std::int16_t((s + g) % kSetupGrounds);
        }
    }
}
