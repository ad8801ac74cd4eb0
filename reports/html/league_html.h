// The league table, the results grid and the fixtures of every round in an HTML page.
#pragma once

// Computes the table order; a heading and the text table's heads and rows preformatted.
void WriteLeagueTableHtml();

// A heading and the results grid preformatted, its names at the left edge.
void WriteLeagueResultsHtml();

// The same with every played cell a link to the page of its series ("series" with the home and
// away slot digits).
void WriteLinkedLeagueResultsHtml();

// Every round with its pairings, byes left out: a played pairing with its result, linked to
// the page of its Test (play-by-mail) or, with the extended league pages, of its series; one
// not yet played with "vs".
void WriteLeagueFixturesHtml();
