// A side's keeper and bowler list: the computer captain's bowling order and its counts.
#pragma once

#include "engine/team_selection.h"

// The computer's own order, or the league's, built around the keeper and the two opening bowlers
// entered for the Test.
enum class BowlerListMode { kComputer, kLeague };

// Chooses the keeper and the bowler list of the selection's XI and stores them with the two
// counts; the number of keeper candidates in the XI, at least 1.
int SetUpBowlerList(TeamSelection& selection, BowlerListMode mode);
