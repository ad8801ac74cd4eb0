// The process-wide state of the match engine.
#include "engine/state.h"

#include <algorithm>
#include <iterator>

#include "engine/match_logs.h"

// Gives the engine's shared variables their start-up values, which ResetEngineState later puts
// back by hand. The values stand in both places, so a changed default or a new variable has to be
// entered in both.
RandomState Random{0x9E3779B97F4A7C15ull, {}, 0, 0};
MatchScreen InstalledScreen{};
std::int16_t LayoutWidth = 640;
std::int16_t LayoutHeight = 480;
DaySessionTimes SessionTimes{};
GroundRunThresholds RunThresholds{};
std::uint16_t PlayedSideControl[2]{};
bool MenuBeforeReplayHeld = false;
bool MenuEnabledBeforeReplay[kReplayMenuItemCount]{};
bool ReplayFault = false;
bool ReplayStopped = false;
TestMatchOptions PlayerMatchOptions{};
bool PlayerMatchOptionsAside = false;
std::FILE* BallByBallFile = nullptr;
std::FILE* CommentaryFile = nullptr;
char BallByBallLine[kBallByBallLineWidth + 1]{};
bool BallByBallBlockOpen = false;
bool BallByBallHeadsDue = false;
bool BallByBallLineOpen = false;
bool BallByBallLineUsed = false;

void ResetEngineState() {
    // Assigning a whole new state also empties the scripted values and zeroes their two counters,
    // so the three stay in step.
    Random = RandomState{0x9E3779B97F4A7C15ull, {}, 0, 0};
    SessionTimes = DaySessionTimes{};
    RunThresholds = GroundRunThresholds{};
    PlayedSideControl[0] = 0;
    PlayedSideControl[1] = 0;
    MenuBeforeReplayHeld = false;
    std::fill(std::begin(MenuEnabledBeforeReplay), std::end(MenuEnabledBeforeReplay), false);
    ReplayFault = false;
    ReplayStopped = false;
    PlayerMatchOptions = TestMatchOptions{};
    PlayerMatchOptionsAside = false;
    // The two log pointers are not assigned in this function; they are left to this call. The line
    // buffer and its flags are cleared only after it.
    CloseMatchLogFiles();
    std::fill(std::begin(BallByBallLine), std::end(BallByBallLine), '\0');
    BallByBallBlockOpen = false;
    BallByBallHeadsDue = false;
    BallByBallLineOpen = false;
    BallByBallLineUsed = false;
    InstalledScreen = MatchScreen{};
    LayoutWidth = 640;
    LayoutHeight = 480;
}
