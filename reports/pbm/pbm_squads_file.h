// The play-by-mail squads file: a wide table of the players of every squad of the league, or of
// every squad when no league runs.
#pragma once

#include <cstdint>

// Writes "pbmsqds.txt" beside the database and says so; an error box names the file when it
// could not be written. True when it was.
bool WritePbmSquadsFile();

// One squad's table, in lines of up to 117 columns.
void WritePbmSquadDetailsText(std::int16_t squad);
