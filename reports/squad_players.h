// The players and home grounds of a squad as the reports walk them, every index checked.
#pragma once

#include "data/ground_record.h"
#include "data/player_record.h"
#include "data/squad_record.h"

// How many of the squad's player slots are in use, within the slots it has.
int SquadPlayerCount(const SquadStructure& squad);
// The player of a slot of a squad; null for a slot or player index out of range.
const PlayerStructure* SquadPlayerAt(const SquadStructure& squad, int slot);

// How many home grounds the squad lists, within the slots it has.
int SquadGroundCount(const SquadStructure& squad);
// The home ground of a slot; null for a slot or ground index out of range.
const GroundStructure* SquadGroundAt(const SquadStructure& squad, int slot);

// The squad of a table index; null for an index of no counted squad.
const SquadStructure* SquadAt(int index);
