// What a squad must have to be played: its players, their fitness, its Test venues, and players
// that two squads share.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/player_record.h"
#include "data/squad_record.h"

// A table slot that holds a squad with a name.
bool NamesSquad(std::uint16_t squad);

// A table slot that holds a ground with a name.
bool NamesGround(std::int32_t ground);

// A named ground whose index a Test's ground byte can hold.
bool IsTestGround(std::int32_t ground);

// The player indices of a squad's slots that name a player.
std::vector<std::uint16_t> SquadPlayers(const SquadStructure& squad);

// How many of the players have no injury to sit out.
int FitPlayers(std::span<const std::uint16_t> players);

// The last player of the second list who is also in the first.
std::optional<std::uint16_t> LastSharedPlayer(std::span<const std::uint16_t> first,
                                              std::span<const std::uint16_t> second);

// The first Tests of a series are played at the home squad's venues in order: whether it has
// that many that can be a Test's ground.
bool HasTestVenues(const SquadStructure& home, std::uint32_t tests);
