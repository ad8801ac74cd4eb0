// The ground editor and the Ground Database box that leads to it: creating a ground, editing
// one, and deleting one where no Test has been played.
#pragma once

#include <cstdint>

#include "data/editor_modes.h"
#include "data/squad_record.h"

// Edits the ground of the index (65535 for a new one) in the mode given; on OK stores, updates or
// deletes it in the ground table, a deleted ground leaving the squads' venues. Returns
// kEditCancelled, kEditChanged or kEditUnchanged.
int RunEditGroundBox(EditMode mode, std::uint16_t ground);

// The Ground Database box; the database is saved when it closes after a change.
void RunGroundDatabaseBox();

// Takes the ground out of a squad's six venues, the later ones moving up; the places left are
// filled by repeating the remaining venues from the first. False when no venue remains (the
// squad then has no grounds).
bool RemoveVenue(SquadStructure& squad, std::uint16_t ground);
