// The XI a side played with last, offered again when a person picks its team, and where a league
// of series keeps it.
#pragma once

#include <array>
#include <optional>

// A league whose fixtures are series of one to six Tests.
bool IsLeagueOfSeries();

// The squad slots of the side's last XI in batting order: the XI of the series' previous Test,
// or in a league of series the squad's last league XI. None in the first Test of a series or a
// one-off Test, and in a league of series before the squad has played a league Test.
std::optional<std::array<int, 11>> LastTestSide(int side);

// The league Tests the side's squad has played; 0 outside a fixture of the league.
int LeagueTestsPlayed(int side);

// The side's XI of the Test in play becomes its squad's last league XI.
void KeepLastLeagueXI(int side);
