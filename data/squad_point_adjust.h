// The Adjust Squad Points box: the batting, bowling and fielding skill of every player of the
// squad being edited, moved with scroll bars, with each player's change and total and the
// squad's totals; OK writes the players that changed and saves the database.
#pragma once

#include "data/squad_record.h"

void RunSquadPointAdjustBox(const SquadStructure& squad);
