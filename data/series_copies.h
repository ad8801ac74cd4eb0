// The current series' own copies of its squads, players and grounds, and their installation.
#pragma once

// Takes the copies of CurrentSeries from the tables. Returns false, copying nothing, when a squad
// index names no squad, a squad holds more players or grounds than a copy has slots, or a player
// or ground index names no record.
bool StoreSeriesTeams();

// Builds the spare table slots from the copies (Current.useSeriesCopies 1) or from the database
// records (0) and points the series at them. Returns false, changing nothing, when the tables do
// not exist or a count or index of the series, its copies or its squads is out of range.
bool InstallSeriesTeams();

// Whether the current series points at its working copies in the spare slots, as it does while
// a series shown from its own copies is replayed.
bool IsOnWorkingCopies();
