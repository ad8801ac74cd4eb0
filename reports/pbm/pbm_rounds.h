// Which rounds of a play-by-mail league its files and pages are about.
#pragma once

#include <string>

#include "data/league_record.h"
#include "data/series_record.h"

// The round just played (0-based): the league's round, the one before while no fixture of it
// has begun.
int PbmRoundJustPlayed();
// The round the managers play next: the league's round while none of it has begun, else the one
// after it.
int PbmNextRound();
// Two rounds for every squad but one.
int PbmLeagueRounds();
// Two squads meet in each fixture of a round.
int PbmRoundFixtures();

// The fixture of a round and pairing between two squads of the league; null for any other.
const LeagueFixture* PbmFixture(int round, int pairing);
// The fixture's series in the league's grid; null without a grid.
const SeriesStructure* PbmFixtureSeries(const LeagueFixture& fixture);
// The squad table index of a league slot's squad, -1 for none.
int PbmSlotSquad(int slot);
// The name of a league slot's squad, empty for none.
std::string PbmSlotName(int slot);
