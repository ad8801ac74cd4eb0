// Injuries after a Test: players of both squads hurt at random, and the Tests they still miss.
#include "engine/injuries.h"

#include <cstdint>

#include "engine/random_generator.h"
#include "engine/side_records.h"

namespace {

constexpr int kInjuryDraw = 12;
constexpr int kFewestFitPlayers = 12;

// The Tests an injured player misses: 2 on six draws in ten, 3 on three, 4 on one.
std::uint16_t TestsToMiss() {
    const int draw = Draw(10);
    return draw <= 5 ? 2 : draw <= 8 ? 3 : 4;
}

void InjureSquadPlayers(int side) {
    int players = 0;
    int injured = 0;
    ForEachSeriesSidePlayer(side, [&](const PlayerStructure& player, int) {
        ++players;
        injured += player.injuryTests != 0 ? 1 : 0;
    });
    ForEachSeriesSidePlayer(side, [&](PlayerStructure& player, int) {
        if (player.injuryTests != 0) {
            return;
        }
        if (Draw(25) == kInjuryDraw && players - injured > kFewestFitPlayers) {
            ++injured;
            player.injuryTests = TestsToMiss();
        }
    });
}

} // namespace

void InjurePlayers() {
    for (int side = 0; side < 2; ++side) {
        InjureSquadPlayers(side);
    }
}

void RunDownInjuries() {
    for (int side = 0; side < 2; ++side) {
        ForEachSeriesSidePlayer(side, [](PlayerStructure& player, int) {
            if (player.injuryTests > 0) {
                player.injuryTests = std::uint16_t(player.injuryTests - 1);
            }
        });
    }
}
