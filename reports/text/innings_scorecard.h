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

// One line of an innings' batting card: the batsman's XI position and whether he batted.
struct BattingCardLine {
    int position = 0;
    bool batted = false;
};

// The lines of the batting card, eleven at most: who batted in batting order, then who did not
// bat in XI order. The count of lines.
int BattingCardLines(const InningsStructure& innings, BattingCardLine (&lines)[11]);

// The XI positions of the bowlers in the order they came on, ten at most. The count.
int BowlingCardLines(const InningsStructure& innings, int (&positions)[10]);

// A batsman of the batting side by the naming given: display name or name in full.
std::string CardBatsmanName(const SeriesStructure& series, const TestStructure& test,
                            const InningsStructure& innings, const BattingCardLine& line,
                            BatsmanNaming naming);

// "(byes 1   leg byes 2   no balls 3   wides 4)"
std::string ExtrasDetail(const InningsStructure& innings);
// "(7 Wkts Declared 92.3 Overs)": wickets, a declaration and overs.
std::string TotalDetail(const InningsStructure& innings);
// "Fall of Wkts", or "Fall of Wkt" when exactly one wicket fell.
std::string FallOfWicketsLabel(const InningsStructure& innings);
// The wickets whose fall the card shows, ten at most.
int FallenWickets(const InningsStructure& innings);

// One line per batsman who batted, then the players who did not, the extras, the total and the
// fall of wickets.
void WriteInningsBattingBlock(const SeriesStructure& series, const TestStructure& test,
                              const InningsStructure& innings, BatsmanNaming naming);

// One line per bowler in the order they came on.
void WriteInningsBowlingBlock(const SeriesStructure& series, const TestStructure& test,
                              const InningsStructure& innings);
