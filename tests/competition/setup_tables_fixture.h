// Small tables for the series set-up tests: squads of named players with home venues, and named
// grounds.
#pragma once

#include <cstdint>

inline constexpr int kSetupPlayers = 120;
inline constexpr int kSetupSquads = 5;
inline constexpr int kSetupGrounds = 8;

// Builds the tables. Squad s holds players 20s to 20s + 13 (14 players, "S<s>P<i>", initials
// "A B") and venues s to s + 5 of the first eight grounds; squad 1 has an empty name. Grounds
// past the eighth, when asked for, are named "Ground <index>".
void BuildSetupTables(int grounds = kSetupGrounds);
