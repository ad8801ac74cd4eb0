// The checks a series or one-off Test set-up must pass before it is played.
#include "competition/series_setup_checks.h"

#include "competition/squad_checks.h"
#include "data/state.h"

namespace {

// Turns a set-up request into nothing or the first problem found, as message text and icon.
// CheckSeriesSetup tests the user's choices before it looks into the tables, then builds both
// squads' player lists once and uses them for the shared-player, size and fitness checks. The
// tables are only read.
constexpr int kXIPlayers = 11;

using platform::MessageIcon;

SetupProblem Exclaim(std::string text) {
    return {std::move(text), MessageIcon::Warning};
}

SetupProblem Tell(std::string text) {
    return {std::move(text), MessageIcon::None};
}

} // namespace

std::optional<SetupProblem> CheckSeriesSetup(const SetupRequest& request) {
    // Both name checks must come before the SquadTable lookups below: an unchosen squad is 65535,
    // and only an index inside the table may get that far.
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
    // SquadPlayers keeps only indices inside PlayerTable, so the shared one can be looked up
    // directly.
    if (const auto shared = LastSharedPlayer(homePlayers, awayPlayers)) {
        return Exclaim(PlayerFullName(PlayerTable[*shared]) + " is in both Squads!");
    }
    if (!request.oneOffTest && (request.testCount < 1 || request.testCount > 6)) {
        return Exclaim("Invalid number of Tests.");
    }
    // Size is tested before fitness, so a squad of 10 is told it is short of players, not of fit
    // ones.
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
