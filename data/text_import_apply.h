// The second pass of an import: copying each record of the file into the slot the first pass chose.
#pragma once

#include "data/ground_record.h"
#include "data/player_record.h"
#include "data/squad_record.h"

// Copy the record of a file id into its slot, keeping what the text format does not hold
// (injuries, morale, ratings, statistics, results). 0 when the slot lies outside its table.
int ApplyImportedPlayer(const PlayerStructure& player, int id);
int ApplyImportedGround(const GroundStructure& ground, int id);
// The squad's player and ground slots hold the file's ids; they are stored as table slots.
int ApplyImportedSquad(const SquadStructure& squad, int id);
