// The sites of a running league: for a league of series the index page with its table, results
// and fixtures and, with the extended league pages, a page per fixture's series; for a
// play-by-mail league the index, table, fixtures, round and Test pages, a page per squad and the
// ratings and record lists.
#pragma once

// Each writes its pages beside the database; an error box names any that could not be written.
// True when all were.
bool WriteLeagueSite();
bool WritePbmLeagueSite();

// The site of the running league by its kind; false, with nothing written, without a league.
bool WriteRunningLeagueSite();

// The HTML League command: the site of the league that runs, with a notice naming its index
// page once it was written; nothing without a league.
void WriteLeagueSiteCommand();
