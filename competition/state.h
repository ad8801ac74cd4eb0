// The process-wide state of series, leagues and statistics.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/types.h"

// The shared order of the ranked and rate lists, the league table and the averages; valid only
// until the next ranking of any kind.
extern std::vector<std::uint16_t> SortIndex;

// One rate per player, held only while a rate list is shown or written.
extern std::vector<float> RateArray;

// 1 when no league is running or the running one has played its last fixture.
extern std::uint16_t LeagueComplete;

// Not 0 while a replay asked for in the series summary runs; bit 0x4000 when the series replayed
// is a league fixture's, shown in place of the live one.
extern std::uint16_t ReplayState;

// The wickets each player took in the whole Test, by XI position and side.
extern std::uint16_t MatchWicketTally[11][2];

// The last choices of the series and one-off Test set-up boxes, kept for the run only.
struct SetupChoices {
    std::int16_t testCount = 6;
    std::uint16_t squad[2] = {65535, 65535}; // home, away; 65535 none
    std::int16_t controller[2] = {0, 0};     // 0 computer, 1 person
    std::uint16_t oneOffGround = 0;
    std::int16_t oneOffTestNumber = 0; // 0-5 for "1st" to "6th"
    std::int16_t ballByBall = 0;       // the log choices of the open box
    std::int16_t commentary = 0;
};
extern SetupChoices SeriesSetupChoices;

// The last choices of the New League box, kept for the run only.
struct LeagueChoices {
    std::int16_t testCount = 6;
    std::uint16_t rows = 65535; // 65535 until the box has chosen its rows
    std::uint16_t squad[10] = {};
    std::uint16_t controller[10] = {}; // 0 computer, 1 person
    std::int16_t ballByBall = 0;
    std::int16_t commentary = 0;
    std::int16_t playByMail = 0;
    char name[81] = {};
};
extern LeagueChoices LeagueSetupChoices;

// The open league results or current fixtures box, which a replay asked for in it closes; 0
// while neither is open.
extern platform::WindowId LeagueDialogWindow;

void ResetCompetitionState();
