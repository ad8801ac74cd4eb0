// The league table and the league's results grid as 78-column text.
#pragma once

// Computes the table order, then writes the title, the heads and a row for each squad in that
// order: its Tests, home and away results, run rates (a league of series) or bonus points (a
// play-by-mail league) and points. A squad that has played nothing shows its name alone.
void WriteLeagueTableText();

// The heads and rows of the table, in the order they are written; also the body of the HTML
// table. The caller has computed the order.
void WriteLeagueTableLines();

// The title, then the grid: a head per away squad and a row per home squad, each cell the
// Tests each side won in that pairing, blank where none was played.
void WriteLeagueResultsText();

// The heads and rows of the grid with the names at the margin given and the cells 5 columns
// apart from column 31 past it; also the body of the HTML grid.
void WriteLeagueResultsLines(int margin);
