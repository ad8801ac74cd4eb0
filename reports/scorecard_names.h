// The names a Test's reports give its squads, players and ground, read from the squads of the
// series; a name the records do not hold is empty.
#pragma once

#include <string>

#include "data/series_record.h"

// The name of the squad of a side (0 home, 1 away) of the series.
std::string SideSquadName(const SeriesStructure& series, int side);

// The display name of the slot of the player at an XI position (0-10) of a side.
std::string XIDisplayName(const SeriesStructure& series, const TestStructure& test, int side,
                          int position);

// The player's initials, a blank when he has initials, and his surname.
std::string XIFullName(const SeriesStructure& series, const TestStructure& test, int side,
                       int position);

// The name of the series' own copy of the ground of a Test (index 0-5).
std::string TestGroundName(const SeriesStructure& series, int testIndex);
