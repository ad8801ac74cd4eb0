// The lines of one innings shared by the scorecards: the batting block with extras, total and
// fall of wickets, and the bowling block, composed in the line buffer at fixed columns.
#pragma once

#include <string>

#include "data/series_record.h"

// How the batting block names batsmen: who batted and who did not, in full or by display name.
struct BatsmanNaming {
    bool displayNamesForBatsmen = false;
    bool displayNamesForNonBatsmen = false;
};

// The naming of the full scoreboard: display names while the series plays from its own copies.
BatsmanNaming ScoreboardNaming();

// An innings counts once a ball has been bowled in it.
bool IsPlayedInnings(const InningsStructure& innings);

// "<squad> 1st Innings" or "2nd", with " Following On" for the third innings of a side that
// follows on.
std::string InningsHeading(const SeriesStructure& series, const TestStructure& test,
                           int inningsIndex);

// One line per batsman who batted, then the players who did not, the extras, the total and the
// fall of wickets.
void WriteInningsBattingBlock(const SeriesStructure& series, const TestStructure& test,
                              const InningsStructure& innings, BatsmanNaming naming);

// One line per bowler in the order they came on.
void WriteInningsBowlingBlock(const SeriesStructure& series, const TestStructure& test,
                              const InningsStructure& innings);
