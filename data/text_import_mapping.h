// The first pass of an import: choosing the table slot of each record of the file by ImportMode.
#pragma once

#include "data/ground_record.h"
#include "data/player_record.h"
#include "data/squad_record.h"

// Empties the id maps and the new-record counts before the first pass.
void BeginImportMapping();

// Map the record of a file id to its slot; 0 after a message when OVERWRITE finds no matching
// record in the slot. The squad's player and ground slots hold the file's ids.
int MapImportedPlayer(const PlayerStructure& player, int id, int line);
int MapImportedGround(const GroundStructure& ground, int id, int line);
int MapImportedSquad(const SquadStructure& squad, int id, int line);

// Frees again every free slot the first pass marked as taken.
void ReleaseImportSlots();
