// The league's fixture table: which squads meet in each round, home and away, and how the league
// moves from one fixture to the next.
#pragma once

#include "data/league_record.h"

// Fills the fixture table of the current league for its squads: every pairing home and away
// once, round by round, a bye in each round for an odd number, the byes last in their round
// and the other pairings in the order of their home squads' names.
void BuildLeagueFixtures(int squads);

// The current league's number of squads, kept within its slots.
int LeagueSquadCount();

// The squads rounded up to even: two for each pairing of a round.
int EvenLeagueSquads(int squads);

// The pairings of a round as the league plays them, the one with a bye included.
int PairingsPerRound(int squads);

// The fixture of a round and pairing of the current league; null outside the table.
const LeagueFixture* LeagueFixtureAt(int round, int pairing);

// A fixture between two of the league's squads, not a bye.
bool IsRealFixture(const LeagueFixture& fixture);

// The fixture being played: the current round and pairing; null before the first fixture of a
// play-by-mail league and for a round or pairing outside the table.
const LeagueFixture* FixtureInProgress();
