// The player editor and the Player Database box that leads to it: creating a player, editing
// one, and deleting one who has never played a Test.
#pragma once

#include <cstdint>

#include "data/editor_modes.h"

// Edits the player of the index (65535 for a new one) in the mode given; on OK stores, updates
// or deletes him in the player table and the squads. Returns kEditCancelled, kEditChanged or
// kEditUnchanged.
int RunEditPlayerBox(EditMode mode, std::uint16_t player);

// The Player Database box; the database is saved when it closes after a change.
void RunPlayerDatabaseBox();
