// Injuries after a Test: players of both squads hurt at random, and the Tests they still miss.
#pragma once

// Each fit player of both squads is injured on one draw in 25 while his squad keeps more than 12
// fit players; he then misses 2, 3 or 4 Tests.
void InjurePlayers();

// Every injured player of both squads has one Test fewer to miss.
void RunDownInjuries();
