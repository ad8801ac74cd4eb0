// The squads, players and grounds that the current series and the league use.
#include "data/records_in_use.h"

#include <algorithm>
#include <iterator>

#include "data/none.h"
#include "data/squad_record.h"
#include "data/state.h"
#include "data/tables.h"

namespace {

// Answers whether the current series or the league still needs a squad, player or ground, by
// scanning the shared records afresh on each call and changing nothing. Squads and the grounds of
// the series' Tests are matched directly, while players and league venues are found through the
// squads that the series or league names in SquadTable. The stored counts of Tests, league slots
// and players are capped before they bound a scan.
int SeriesTests() {
    return std::min<int>(CurrentSeries.testCount, kMaxSeriesTests);
}

// The squads of the league's slots; none outside a league.
int LeagueSlots() {
    return CurrentLeague.kind == 0 ? 0
                                   : std::clamp<int>(CurrentLeague.squadCount, 0, kMaxLeagueSquads);
}

// Outside a league LeagueSlots gives 0, so the range is empty and entries left in the slots cannot
// match.
bool IsLeagueSquad(std::uint16_t squad) {
    return std::any_of(CurrentLeague.squad, CurrentLeague.squad + LeagueSlots(),
                       [squad](std::int16_t entry) { return std::uint16_t(entry) == squad; });
}

bool IsSeriesSquad(std::uint16_t squad) {
    return std::any_of(std::begin(CurrentSeries.squad), std::end(CurrentSeries.squad),
                       [squad](std::int16_t side) { return std::uint16_t(side) == squad; });
}

// The database squad of the index; none for an index outside the table.
const SquadStructure* DatabaseSquad(std::int16_t index) {
    // The unsigned comparison rejects both ends at once: with 20 squads, index 20 fails, and so
    // does -1, which reads as 65535.
    return std::uint16_t(index) < std::uint16_t(TableCounts.squads) ? &SquadTable[index] : nullptr;
}

bool SquadHoldsPlayer(std::int16_t index, std::uint16_t player) {
    const SquadStructure* squad = DatabaseSquad(index);
    if (squad == nullptr) {
        return false;
    }
    const int players = std::min<int>(squad->playerCount, kSquadPlayerSlots);
    return std::any_of(squad->players, squad->players + players,
                       [player](std::int16_t entry) { return std::uint16_t(entry) == player; });
}

bool SquadHasVenue(std::int16_t index, std::uint16_t ground) {
    const SquadStructure* squad = DatabaseSquad(index);
    // The null test has to come first, because a side or slot may name no squad in the table.
    return squad != nullptr &&
           std::any_of(std::begin(squad->grounds), std::end(squad->grounds),
                       [ground](std::int16_t venue) { return std::uint16_t(venue) == ground; });
}

} // namespace

bool IsSquadInUse(std::uint16_t squad) {
    // The sides count here whether or not the series is under way, unlike in the player and ground
    // checks.
    return IsSeriesSquad(squad) || IsLeagueSquad(squad);
}

bool IsSquadInTestInPlay(std::uint16_t squad) {
    return IsSeriesSquad(squad) &&
           std::any_of(CurrentSeries.tests, CurrentSeries.tests + SeriesTests(), IsTestInProgress);
}

bool IsPlayerInUse(std::uint16_t player) {
    // Once the series is no longer under way its sides stop holding their players, but a league
    // squad still does, so the search goes on below.
    if (IsSeriesUnderWay(CurrentSeries) &&
        std::any_of(std::begin(CurrentSeries.squad), std::end(CurrentSeries.squad),
                    [player](std::int16_t side) { return SquadHoldsPlayer(side, player); })) {
        return true;
    }
    return std::any_of(CurrentLeague.squad, CurrentLeague.squad + LeagueSlots(),
                       [player](std::int16_t squad) { return SquadHoldsPlayer(squad, player); });
}

bool IsGroundInUse(std::uint16_t ground) {
    if (IsSeriesUnderWay(CurrentSeries) &&
        std::any_of(CurrentSeries.testGround, CurrentSeries.testGround + SeriesTests(),
                    [ground](std::uint8_t test) { return test != kNone8 && test == ground; })) {
        return true;
    }
    return std::any_of(CurrentLeague.squad, CurrentLeague.squad + LeagueSlots(),
                       [ground](std::int16_t squad) { return SquadHasVenue(squad, ground); });
}
