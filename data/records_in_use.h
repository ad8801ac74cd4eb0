// The squads, players and grounds that the current series and the league use, which the database
// editors keep.
#pragma once

#include <cstdint>

// A squad either side of the current series or a slot of the league plays with.
bool IsSquadInUse(std::uint16_t squad);

// A squad either side of a Test being played plays with; the Test's XIs name its players by their
// places in it.
bool IsSquadInTestInPlay(std::uint16_t squad);

// A player of either side's squad while the current series has a Test to play or in play, or of
// a squad of the league; their figures are kept by his place in the squad.
bool IsPlayerInUse(std::uint16_t player);

// A ground of the current series' Tests while it has a Test to play or in play, or a venue of a
// squad of the league, where its fixtures are played.
bool IsGroundInUse(std::uint16_t ground);
