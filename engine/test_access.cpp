// The records of the Test in play: its ground and the players of its two sides.
#include "engine/test_access.h"

#include <cstring>

#include "data/state.h"
#include "data/tables.h"

namespace {

// Answers questions about the Test in play from the global records, with a fallback value where an
// index names nothing: no ground, no help, league slot -1 or an empty name. Ratings come from the
// copy kept with the Test when it carries one, and otherwise from the player's present record. The
// results are read afresh on each call, so they follow whatever Test and league are current.
bool NamesGroundSlot(int ground) {
    return ground < TableCounts.grounds + kSpareGroundSlots;
}

} // namespace

const GroundStructure* TestGround() {
    const int ground = CurrentTest->ground;
    return NamesGroundSlot(ground) ? &GroundTable[ground] : nullptr;
}

GroundHelp TestGroundHelp() {
    const int ground = CurrentTest->ground;
    return NamesGroundSlot(ground) ? GroundTable[ground].help : GroundHelp{};
}

namespace {

const TestPlayedRatings* PlayedRatings() {
    const TestPlayedRatings& ratings = CurrentTest->playedRatings;
    // The four marker bytes are compared without a terminator. A Test lacking them yields null,
    // which sends both rating functions to the player table.
    return std::memcmp(ratings.marker, "RATE", 4) == 0 ? &ratings : nullptr;
}

} // namespace

int PlayedBattingRating(int side, int position) {
    const TestPlayedRatings* played = PlayedRatings();
    // Kept ratings wrap the position and side, so position 13 reads as 2. The fallback uses both
    // unchanged and needs a position of 0-10 and a side of 0 or 1.
    return played != nullptr ? played->batting[position % 11][side & 1]
                             : XIPlayer(side, position).battingRating;
}

int PlayedBowlingRating(int side, int position) {
    const TestPlayedRatings* played = PlayedRatings();
    return played != nullptr ? played->bowling[position % 11][side & 1]
                             : XIPlayer(side, position).bowlingRating;
}

bool IsPlayByMailLeague() {
    return CurrentLeague.kind == kPlayByMailLeague;
}

int LeagueSlotOfSide(int side) {
    const int round = CurrentLeague.round;
    const int pairing = CurrentLeague.pairing;
    // The league's kind is not looked at here, so a caller that needs a league to exist must test
    // it separately.
    if (round < 0 || round >= kLeagueRounds || pairing < 0 || pairing >= kLeaguePairings) {
        return -1;
    }
    const LeagueFixture fixture = CurrentLeague.fixtures[round][pairing];
    const int slot = side == 0 ? fixture.homeSlot : fixture.awaySlot;
    return slot < kMaxLeagueSquads ? slot : -1;
}

const char* XIDisplayName(int side, int position) {
    const int slot = position >= 0 && position < 11 ? CurrentTest->xi[position][side & 1] : -1;
    return slot >= 0 && slot < kSquadPlayerSlots ? SideSquad(side & 1).displayNames[slot] : "";
}
