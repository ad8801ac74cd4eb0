// The wordings and career figures of one player, as his details report and box show them.
#pragma once

#include <array>
#include <string>

#include "data/player_record.h"

// A rating's change, as 16-bit as the ratings: "[+14]", "[-18]", nothing for none.
std::string RatingChangeText(int change);

// "Rock Bottom" to "Sky High"; "Unknown" outside 0-7.
const char* MoraleWord(int morale);
// The batting style by the scoring rate: "Defensive", "Stroke Playing", "Aggressive" or
// "Slogging".
const char* BattingStyleWord(int scoringRate);
// "New Ball ", "Main ", "Support ", "Occasional ", "Very Occasional " (each with its trailing
// blank), or "" for any other role.
const char* BowlingRoleWord(int role);
// The scoring-rate word and the batting class words: "Aggressive Opening Batsman".
std::string BattingTypeWording(const PlayerStructure& player);
// The role word and the bowling type words: "New Ball Fast Bowler"; nothing for a keeper.
std::string BowlingTypeWording(const PlayerStructure& player);
// "Poor Fielder" to "Wicket Keeper"; "Unknown Type Fielder" for any other type.
const char* FieldingTypeWording(int fieldingType);
// A keeper's keeping skill, anyone else's fielding skill times 3.
int ShownFieldingSkill(const PlayerStructure& player);

// The three lines of the ratings block: batting, bowling and fielding, each with its label, the
// current rating, the label of the highest and the highest rating.
struct RatingLine {
    const char* label;
    int rating;
    const char* highestLabel;
    int highest;
};
std::array<RatingLine, 3> RatingLinesOf(const PlayerStructure& player);

// The career figures as texts; a figure with no value (an average before any dismissal or
// wicket, a rate of nothing) is empty.
struct PlayerCareerTexts {
    std::string innings, notOuts, runs, average, highest, hundreds, fifties, fiftiesShare;
    std::string ballsFaced, strikeRate, fours, sixes, boundaryShare;
    std::string overs, maidens, runsConceded, wickets, bowlingAverage, best, fiveWicketInnings,
        tenWicketTests, bowlingStrikeRate, economyRate;
    std::string caught, stumped;
    std::string totalPoints, averagePoints, bestPoints;
};
PlayerCareerTexts CareerTextsOf(const PlayerStructure& player);
