// What a squad must have to be played.
#include "competition/squad_checks.h"

#include <algorithm>

#include "data/state.h"
#include "data/text_field.h"

namespace {

// A Test's ground is kept in one byte, 255 meaning none.
constexpr int kHighestTestGround = 254;

} // namespace

// Decides whether squads, grounds and players in the tables can be used in a Test. Slots are
// tested for a loaded table, then the range, then a name, so each step may rely on the one before.
// FitPlayers indexes PlayerTable without a check and so needs a list already filtered by
// SquadPlayers.
bool NamesGround(std::int32_t ground) {
    return GroundTable != nullptr && ground >= 0 && ground < TableCounts.grounds &&
           GroundTable[ground].name[0] != 0;
}

bool IsTestGround(std::int32_t ground) {
    return NamesGround(ground) && ground <= kHighestTestGround;
}

bool NamesSquad(std::uint16_t squad) {
    return SquadTable != nullptr && squad < TableCounts.squads && SquadTable[squad].name[0] != 0;
}

std::vector<std::uint16_t> SquadPlayers(const SquadStructure& squad) {
    std::vector<std::uint16_t> players;
    // The cap stops a count above the record's slots from reading past its player array.
    const int slots = std::min<int>(squad.playerCount, kSquadPlayerSlots);
    for (int slot = 0; slot < slots; ++slot) {
        const auto player = std::uint16_t(squad.players[slot]);
        if (PlayerTable != nullptr && player < TableCounts.players) {
            players.push_back(player);
        }
    }
    return players;
}

int FitPlayers(std::span<const std::uint16_t> players) {
    return int(std::count_if(players.begin(), players.end(), [](std::uint16_t player) {
        return PlayerTable[player].injuryTests == 0;
    }));
}

std::optional<std::uint16_t> LastSharedPlayer(std::span<const std::uint16_t> first,
                                              std::span<const std::uint16_t> second) {
    std::optional<std::uint16_t> shared;
    // The search runs on after a match: first {4, 7, 9} and second {9, 2, 4} give 4, not 9.
    for (const std::uint16_t player : second) {
        if (std::find(first.begin(), first.end(), player) != first.end()) {
            shared = player;
        }
    }
    return shared;
}

bool HasTestVenues(const SquadStructure& home, std::uint32_t tests) {
    if (tests > home.groundCount) {
        return false;
    }
    // For 3 Tests only venues 0 to 2 matter; an unusable fourth does not fail the squad.
    for (std::uint32_t test = 0; test < tests; ++test) {
        if (!IsTestGround(home.grounds[test])) {
            return false;
        }
    }
    return true;
}
