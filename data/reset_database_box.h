// The Reset Database box: chosen kinds of data cleared from the whole database, worked out on
// copies of the tables and put in place once the database is saved.
#pragma once

#include <cstdint>

// What a reset clears, one bit each.
inline constexpr std::uint16_t kResetMorale = 1;
inline constexpr std::uint16_t kResetInjuries = 2;
inline constexpr std::uint16_t kResetAverages = 4;
inline constexpr std::uint16_t kResetRecords = 8;
inline constexpr std::uint16_t kResetGroundResults = 16;
inline constexpr std::uint16_t kResetSquadResults = 32;
inline constexpr std::uint16_t kResetSeries = 64;
inline constexpr std::uint16_t kResetLeague = 128;

// Menu command: the box, then the reset of what it was told to clear. Read Data and Write Data
// are greyed afterwards, whatever the box's answer.
void ResetDatabase();

// Clears what the choices say and saves the database; nothing is saved when they are 0. 1 when
// done; 0 after a message, with the tables and the database file as they were.
int ResetDatabaseData(std::uint16_t choices);
