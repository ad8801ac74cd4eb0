// The files of a play-by-mail league that go to its managers: a starting file for every squad
// when the league starts, and a turn file for every squad after each round.
#pragma once

#include <cstdint>

class FileRun;
class SquadFileNames;
struct SeriesStructure;

// The league's squads' files named as every file of the league names them.
SquadFileNames PbmSquadFileNames();

// One squad's starting file: its players and the first round's fixtures.
void WritePbmStartingFile(std::int16_t squad, const SquadFileNames& names, FileRun& run);
// Every squad's starting file, in slot order; an error box names any that could not be
// written. True when all were.
bool WritePbmStartingFiles();

// One squad's turn file after the round given, with the Test of its fixture's series: the Test,
// the round's summary, the table, the squad's details, averages and players and the next
// fixtures.
void WritePbmTurnFile(std::int16_t squad, int round, const SeriesStructure& fixture,
                      const SquadFileNames& names, FileRun& run);
// The turn files of the home and the away squad of every fixture of the round just played,
// fixture by fixture; an error box names any that could not be written. True when all were.
bool WritePbmTurnFiles();
