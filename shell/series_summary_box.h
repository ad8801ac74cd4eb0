// The series summary: each Test's title and result with its scoreboards, files and replay, and
// how the series stands.
#pragma once

#include <string>
#include <string_view>

// Shows the summary of CurrentSeries over the main window. Returns 0 when the box was closed,
// 1 after OK, and 100 + n when the user asked for a replay of Test n.
int RunSeriesSummaryBox();

// How the series stands for the home side with its wins and losses, the larger number first.
std::string SeriesStandingText(std::string_view home, int won, int lost, bool finished);
