// The process-wide state of the match engine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <vector>

#include "data/test_record.h"
#include "engine/match_screen.h"

// The generator's state and the values a test has scripted for it.
struct RandomState {
    std::uint64_t state;
    std::vector<std::uint32_t> scripted;
    std::size_t nextScripted;
    std::size_t scriptedLeft; // of them still to come: the one count that every draw checks
};

extern RandomState Random;

// The size the match windows are laid out for: a layout width (640 to 1280) and the height. The
// shell sets it; the engine's session lines are worded by it.
extern std::int16_t LayoutWidth;
extern std::int16_t LayoutHeight;

// The screen and boxes of a Test, as the code that shows them installed them.
extern MatchScreen InstalledScreen;

// The times of the day's sessions (hhmm), set at the start of each innings.
struct DaySessionTimes {
    std::uint16_t startOfPlay;
    std::uint16_t lunch;
    std::uint16_t tea;
    std::uint16_t lastHour;
    std::uint16_t stumps;
};

extern DaySessionTimes SessionTimes;

// The run thresholds of the Test's ground, set at the start of each innings: a stroke scores one
// above T1, two above T2, three above T3, four above T4, and six at T6 or more.
struct GroundRunThresholds {
    std::int16_t t1;
    std::int16_t t2;
    std::int16_t t3;
    std::int16_t t4;
    std::int16_t t6;
};

extern GroundRunThresholds RunThresholds;

// The player's own match options, kept aside while a replay plays with those of its Test.
extern TestMatchOptions PlayerMatchOptions;
extern bool PlayerMatchOptionsAside;

// The captains of the Test being replayed, as it was played (the side controls of its series).
extern std::uint16_t PlayedSideControl[2];

// The menu items a replay greys or enables while it runs, and how each stood before the replay
// began; held from the replay's start until its end puts them back.
inline constexpr int kReplayMenuItems[] = {1201, 1220, 2000, 2001, 2002, 2003, 1810,
                                           1202, 1203, 1204, 1001, 1800, 1901, 1902,
                                           1903, 1904, 1909, 1910, 1206, 1002, 1205};
inline constexpr int kReplayMenuItemCount = int(std::size(kReplayMenuItems));
extern bool MenuBeforeReplayHeld;
extern bool MenuEnabledBeforeReplay[kReplayMenuItemCount];

// Set when a replay read a value that is missing from its log or out of its range; the replay
// is then stopped, and ReplayStopped set, before its next step.
extern bool ReplayFault;
extern bool ReplayStopped;

// The open match logs, the ball-by-ball scorecard and the commentary; null when none.
extern std::FILE* BallByBallFile;
extern std::FILE* CommentaryFile;

// The over line of the ball-by-ball scorecard being built: 78 characters and a terminator.
inline constexpr int kBallByBallLineWidth = 78;
extern char BallByBallLine[kBallByBallLineWidth + 1];
// Set while a block of over lines is begun and has no closing rule yet.
extern bool BallByBallBlockOpen;
// Set while the open block's column heads wait to be written above its first over line.
extern bool BallByBallHeadsDue;
// Set while BallByBallLine holds an over line not yet written.
extern bool BallByBallLineOpen;
// Set once a delivery stands on the open over line.
extern bool BallByBallLineUsed;

// Puts the engine's state back as it is at start-up; open match logs are closed.
void ResetEngineState();
