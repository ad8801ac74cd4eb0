// The commands of the Archive menu: the current series or league archived to a file, and an
// archived series viewed again through the series summary, an archived league through its table
// and results.
#pragma once

// Each answers 1 when the file was chosen, 0 when the user cancelled.
int ArchiveSeries();
int ArchiveLeague();

// Loads the chosen series file in place of the current series and shows its summary from the
// series' own squads, players and grounds. Answers 0.
int ViewArchivedSeries();

// Loads the chosen league file in place of the league and its grid and shows its table, then its
// results, from the series' own squads; the league is not played on. Answers 0.
int ViewArchivedLeague();
