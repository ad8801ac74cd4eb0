// The league table and the league's results grid on the printer, each on one page.
#pragma once

// Computes the table order, then prints the title, the heads and a row for each squad in that
// order: its Tests, its home and its away results each with their own run rates (a league of
// series) or bonus points (a play-by-mail league), and its points; a squad that has played
// nothing has its name alone. True when the page reached the printer; every failure is shown.
bool PrintLeagueTable();

// The title, then the grid: a head per away squad and a row per home squad, each cell the
// Tests each side won in that pairing, blank where none was played. True when the page reached
// the printer; every failure is shown.
bool PrintLeagueResults();
