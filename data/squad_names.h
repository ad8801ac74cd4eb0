// The display names of a squad's player slots.
#pragma once

#include "data/squad_record.h"

// Names each slot by the player's surname, with a blank and his initials when another player of
// the squad has the same surname. Slots naming no player of the table are left as they are.
void RebuildSquadDisplayNames(SquadStructure& squad);
