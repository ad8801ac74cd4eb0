// The sections of the play-by-mail turn and starting files that are theirs alone: a Test's match
// log, the summary of a round's Tests and the next round's fixtures.
#pragma once

#include "data/match_log_names.h"
#include "data/series_record.h"

// Copies in a match log the series names, but only one whose name is a bare log name beside the
// database; any other name, or a log that is missing, gives the not-found line. 1 when copied.
int InsertMatchLog(MatchLog log, const char (&name)[13]);

// "Summary of Tests played", then each fixture of the round just played with its Test's summary.
void WriteRoundSummaryText();

// The fixtures of the round the managers play next, or after the league's last round that it is
// completed.
void WriteNextFixturesText();
