// The checks a series or one-off Test set-up must pass before it is played.
#include "competition/series_setup_checks.h"

#include <algorithm>
#include <span>

#include "data/state.h"
#include "data/text_field.h"

namespace {

constexpr int kXIPlayers = 11;
// A Test's ground is kept in one byte, 255 meaning none.
constexpr int kHighestTestGround = 254;

using platform::MessageIcon;

// A slot without a name holds no squad or ground.
bool NamesSquad(std::uint16_t squad) {
    return SquadTable != nullptr && squad < TableCounts.squads && SquadTable[squad].name[0] != 0;
}

bool NamesGround(std::int32_t ground) {
    return GroundTable != nullptr && ground >= 0 && ground < TableCounts.grounds &&
           GroundTable[ground].name[0] != 0;
}

bool IsTestGround(std::int32_t ground) {
    return NamesGround(ground) && ground <= kHighestTestGround;
}

// The player indices of a squad's slots that name a player.
std::vector<std::uint16_t> SquadPlayers(const SquadStructure& squad) {
    std::vector<std::uint16_t> players;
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

// The last player of the away list who is also in the home list.
std::optional<std::uint16_t> LastSharedPlayer(std::span<const std::uint16_t> home,
                                              std::span<const std::uint16_t> away) {
    std::optional<std::uint16_t> shared;
    for (const std::uint16_t player : away) {
        if (std::find(home.begin(), home.end(), player) != home.end()) {
            shared = player;
        }
    }
    return shared;
}

// The first Tests of a series are played at the home squad's venues in order.
bool HasTestVenues(const SquadStructure& home, std::uint32_t tests) {
    if (tests > home.groundCount) {
        return false;
    }
    for (std::uint32_t test = 0; test < tests; ++test) {
        if (!IsTestGround(home.grounds[test])) {
            return false;
        }
    }
    return true;
}

SetupProblem Exclaim(std::string text) {
    return {std::move(text), MessageIcon::Warning};
}

SetupProblem Tell(std::string text) {
    return {std::move(text), MessageIcon::None};
}

} // namespace

std::optional<SetupProblem> CheckSeriesSetup(const SetupRequest& request) {
    if (!NamesSquad(request.homeSquad)) {
        return Exclaim("No Home Squad has been selected.");
    }
    if (!NamesSquad(request.awaySquad)) {
        return Exclaim("No Away Squad has been selected.");
    }
    if (request.oneOffTest && !NamesGround(request.oneOffGround)) {
        return Exclaim("No Ground has been selected.");
    }
    if (request.oneOffTest && !IsTestGround(request.oneOffGround)) {
        return Exclaim("This Ground cannot be used for a Test.");
    }
    if (request.homeSquad == request.awaySquad) {
        return Exclaim("Selected same Squad twice!");
    }
    const SquadStructure& home = SquadTable[request.homeSquad];
    const SquadStructure& away = SquadTable[request.awaySquad];
    const std::vector<std::uint16_t> homePlayers = SquadPlayers(home);
    const std::vector<std::uint16_t> awayPlayers = SquadPlayers(away);
    if (const auto shared = LastSharedPlayer(homePlayers, awayPlayers)) {
        return Exclaim(PlayerFullName(PlayerTable[*shared]) + " is in both Squads!");
    }
    if (!request.oneOffTest && (request.testCount < 1 || request.testCount > 6)) {
        return Exclaim("Invalid number of Tests.");
    }
    if (homePlayers.size() < kXIPlayers) {
        return Tell("Home Squad does not have enough players.");
    }
    if (awayPlayers.size() < kXIPlayers) {
        return Tell("Away Squad does not have enough players.");
    }
    if (FitPlayers(homePlayers) < kXIPlayers) {
        return Tell("Home Squad does not have enough fit players.");
    }
    if (FitPlayers(awayPlayers) < kXIPlayers) {
        return Tell("Away Squad does not have enough fit players.");
    }
    if (!request.oneOffTest && !HasTestVenues(home, request.testCount)) {
        return Tell("Home Squad does not have enough Test venues.");
    }
    return std::nullopt;
}
