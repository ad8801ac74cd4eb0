// Which rounds of a play-by-mail league its files and pages are about.
#include "reports/pbm/pbm_rounds.h"

#include <string>

#include "competition/league_fixtures.h"
#include "data/state.h"
#include "data/text_field.h"
#include "reports/squad_players.h"

// Derives the rounds, fixtures and squads of the league from CurrentLeague and its squad count. A
// negative pairing means that the current round has not begun, which moves both the round just
// played and the next one.
int PbmRoundJustPlayed() {
    const int round = CurrentLeague.round;
    return CurrentLeague.pairing < 0 && round > 0 ? round - 1 : round;
}

int PbmNextRound() {
    // In round 3, pairing -1 gives 3 here and 2 as just played; pairing 0 gives 4 and 3.
    return CurrentLeague.pairing < 0 ? CurrentLeague.round : CurrentLeague.round + 1;
}

int PbmLeagueRounds() {
    // Eight squads play 2 * 7 = 14 rounds of 4 fixtures.
    return 2 * (LeagueSquadCount() - 1);
}

int PbmRoundFixtures() {
    return LeagueSquadCount() / 2;
}

const LeagueFixture* PbmFixture(int round, int pairing) {
    if (pairing >= PbmRoundFixtures()) {
        return nullptr;
    }
    const LeagueFixture* fixture = LeagueFixtureAt(round, pairing);
    return fixture != nullptr && IsRealFixture(*fixture) ? fixture : nullptr;
}

const SeriesStructure* PbmFixtureSeries(const LeagueFixture& fixture) {
    return LeagueSeriesGrid != nullptr
               ? &LeagueSeriesGrid[LeagueGridIndex(fixture.homeSlot, fixture.awaySlot)]
               : nullptr;
}

int PbmSlotSquad(int slot) {
    // The slot is checked before it indexes the league's squads.
    if (slot < 0 || slot >= LeagueSquadCount()) {
        return -1;
    }
    return SquadAt(CurrentLeague.squad[slot]) != nullptr ? CurrentLeague.squad[slot] : -1;
}

std::string PbmSlotName(int slot) {
    const SquadStructure* squad = SquadAt(PbmSlotSquad(slot));
    return squad != nullptr ? std::string(TextOfField(squad->name)) : std::string();
}
