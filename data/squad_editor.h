// The squad editor and the Squad Database box that leads to it: creating a squad, editing one,
// and deleting one that has never played a Test and no series or league uses. From the editor
// players and grounds are created and edited, and the skills of the squad's players adjusted.
#pragma once

#include <cstdint>

#include "data/editor_modes.h"
#include "data/squad_record.h"

// The most players the editor gives a squad.
inline constexpr int kEditedSquadPlayers = 20;

// Edits the squad of the index (65535 for a new one) in the mode given; on OK stores, updates
// or deletes it in the squad table. Returns kEditCancelled, kEditChanged or kEditUnchanged.
int EditSquad(EditMode mode, std::uint16_t squad);

// The Squad Database box; the database is saved when it closes after a change.
void RunSquadDatabaseBox();

// Orders the squad's players by batting class, openers first, then batting skill, highest first,
// and names them again.
void SortEditedSquadPlayers(SquadStructure& squad);
