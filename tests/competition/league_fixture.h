// A small league for the table, results and fixtures tests: four squads, one of them yet to
// play, with results and figures set by hand.
#pragma once

#include <cstdint>

// Slots 0-3 hold "Ashgrove & Co" (ASH), "Brackwater" (BRK), "Cinderfell" (CIN) and "Dunmore"
// (DUN), squads 0-3 of the tables; the fixtures are drawn up and the league stands at the second
// fixture of round 3. A league of series of two Tests, or with playByMail a play-by-mail league
// with bonus points, where Brackwater's Test at home to Ashgrove & Co was tied.
void BuildLeagueFixture(bool playByMail);
