// A player's figures as the averages lists and reports show them.
#pragma once

#include <string>

#include "competition/averages_source.h"

// The texts of a batting row; an average that does not exist (never out) is empty.
struct BattingFigureTexts {
    std::string name;
    std::string tests;
    std::string innings;
    std::string notOuts;
    std::string runs;
    std::string average;
    std::string highestScore;
    bool highestScoreNotOut = false;
    std::string hundreds;
    std::string fifties;
    std::string catches; // in the field and behind the stumps
    std::string stumpings;
};

// The texts of a bowling row; an average that does not exist (no wicket) is empty.
struct BowlingFigureTexts {
    std::string name;
    std::string tests;
    std::string overs;
    std::string maidens;
    std::string runs;
    std::string wickets;
    std::string average;
    std::string bestWickets; // with its dash
    std::string bestRuns;
    std::string fiveWicketInnings;
    std::string tenWicketTests;
};

struct PointsFigureTexts {
    std::string name;
    std::string tests;
    std::string points;
    std::string average;
    std::string best;
};

// The figures of a statistics block, the name left as it was.
void FormatBattingFigures(const BattingStats& batting, const FieldingStats& fielding,
                          BattingFigureTexts& texts);
void FormatBowlingFigures(const BowlingStats& bowling, BowlingFigureTexts& texts);
void FormatPointsFigures(const PointsStats& points, PointsFigureTexts& texts);

// The row of the player in a squad slot; false, filling nothing, when he has none: no ball
// faced, no ball bowled, no Test for points.
bool BattingFiguresOf(const AveragesSource& source, int slot, BattingFigureTexts& texts);
bool BowlingFiguresOf(const AveragesSource& source, int slot, BowlingFigureTexts& texts);
bool PointsFiguresOf(const AveragesSource& source, int slot, PointsFigureTexts& texts);
