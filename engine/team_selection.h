// The working record of a side's team choice and the steps its pick and its check share.
#pragma once

#include "data/player_record.h"

inline constexpr int kSelectionSlots = 30;
inline constexpr int kXIPlaces = 11;

struct TeamSelection {
    int side;
    int squad;
    int playerCount; // squad slots in use, at most kSelectionSlots
    int batsmenWanted;
    int bowlersWanted;
    int battingMerit[kSelectionSlots];
    int bowlingMerit[kSelectionSlots];
    bool picked[kSelectionSlots];
    int battingOrder[kSelectionSlots]; // squad slots
    int bowlingOrder[kSelectionSlots];
    int xi[kXIPlaces]; // squad slots in batting order, -1 where empty
    // The player of each squad slot in use, looked up once for all the steps of the choice.
    const PlayerStructure* players[kSelectionSlots];
};

// A choice for the side: its squad, nobody picked, and the batsmen and bowlers the surface calls
// for (four of each on a pitch and bounce of 375 or more, else three and five).
TeamSelection BeginTeamSelection(int side);

// The pitch the rating steps judge the bowlers on: worn as it will be later in the Test.
int RatingPitch();

inline const PlayerStructure& SelectionPlayer(const TeamSelection& selection, int slot) {
    return *selection.players[slot];
}

bool IsInjured(const PlayerStructure& player);

// A keeper by bowling type or by fielding type.
bool IsKeeperType(const PlayerStructure& player);

void PickForPlace(TeamSelection& selection, int place, int slot);

// Fills every empty place of the XI: fit players first in batting order, then injured ones.
void FillEmptyPlaces(TeamSelection& selection);

// Merits from the skills alone: batting skill, and bowling skill helped by the pitch.
void RateSquadSkills(TeamSelection& selection);

// Orders the XI by batting position, then by batting merit.
void OrderBattingXI(TeamSelection& selection);

// The XI becomes the side's XI in the Test.
void StoreComputerTeam(const TeamSelection& selection);
