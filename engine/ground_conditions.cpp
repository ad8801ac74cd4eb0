// The ground's run thresholds and the day's session times, set at the start of every innings.
#include "engine/ground_conditions.h"

#include <algorithm>
#include <cstdint>

#include "data/state.h"
#include "engine/clock_time.h"
#include "engine/replay_log.h"
#include "engine/replay_values.h"
#include "engine/state.h"
#include "engine/test_access.h"

namespace {

// The latest time of day a session can hold.
constexpr int kLatestTime = 2359;

void WorkOutConditions() {
    const GroundStructure* ground = TestGround();
    // Without a ground the size counts as 0. The clamp also keeps the thresholds in rising order:
    // at -3 the third and fourth are 178 and 179, but at -4 they would cross, 179 and 177.
    const int size = ground != nullptr ? std::clamp<int>(ground->help.size, -3, 3) : 0;
    // Size 0 gives 115, 148, 175, 185 and 210; size 3 gives 118, 145, 172, 191 and 216.
    RunThresholds = {std::int16_t(size + 115), std::int16_t(148 - size), std::int16_t(175 - size),
                     std::int16_t(2 * size + 185), std::int16_t(2 * size + 210)};
    const int start = ground != nullptr ? ground->startOfPlay : 1100;
    // Times are held as hours times 100 plus minutes, so whole hours can be added plainly: a start
    // at 1100 puts lunch at 1300.
    const int lunch = start + 200;
    const int tea = AddClockMinutes(lunch, 240);
    const int lastHour = AddClockMinutes(tea, 120);
    SessionTimes = {std::uint16_t(start), std::uint16_t(lunch), std::uint16_t(tea),
                    std::uint16_t(lastHour), std::uint16_t(lastHour + 100)};
}

// The order and widths here are the log's format, and ReadConditions must match them: five
// thresholds from t6 down to t1, then five times from the start of play to stumps.
void RecordConditions() {
    ReplayLog& log = CurrentTest->replayLog;
    for (const int threshold : {RunThresholds.t6, RunThresholds.t4, RunThresholds.t3,
                                RunThresholds.t2, RunThresholds.t1}) {
        // A byte is wide enough, as the largest threshold the clamped size allows is 216; the
        // times below need a word.
        AppendReplayByte(log, unsigned(threshold));
    }
    for (const int time : {SessionTimes.startOfPlay, SessionTimes.lunch, SessionTimes.tea,
                           SessionTimes.lastHour, SessionTimes.stumps}) {
        AppendReplayWord(log, unsigned(time));
    }
}

// Each read takes the next value from the log, so these lines can't be reordered. The second
// figures for the thresholds equal what WorkOutConditions gives for size 0.
void ReadConditions() {
    RunThresholds.t6 = std::int16_t(ReadCheckedReplayByte(255, 210));
    RunThresholds.t4 = std::int16_t(ReadCheckedReplayByte(255, 185));
    RunThresholds.t3 = std::int16_t(ReadCheckedReplayByte(255, 175));
    RunThresholds.t2 = std::int16_t(ReadCheckedReplayByte(255, 148));
    RunThresholds.t1 = std::int16_t(ReadCheckedReplayByte(255, 115));
    SessionTimes.startOfPlay = std::uint16_t(ReadCheckedReplayWord(kLatestTime, 1100));
    SessionTimes.lunch = std::uint16_t(ReadCheckedReplayWord(kLatestTime, 1300));
    SessionTimes.tea = std::uint16_t(ReadCheckedReplayWord(kLatestTime, 1540));
    SessionTimes.lastHour = std::uint16_t(ReadCheckedReplayWord(kLatestTime, 1700));
    SessionTimes.stumps = std::uint16_t(ReadCheckedReplayWord(kLatestTime, 1800));
}

} // namespace

void SetGroundConditions(bool record) {
    // Only a recorded call reads from the replay; one without record leaves the log alone, so the
    // values that follow in it keep their place.
    if (record && IsReplay()) {
        ReadConditions();
        return;
    }
    WorkOutConditions();
    if (record) {
        RecordConditions();
    }
}
