// The record of the aggressions that hold at the crease: of the two batsmen against the bowler,
// of the bowler against each of them, and of both teams.
#include "engine/pair_aggressions.h"

#include <algorithm>
#include <cstdint>

#include "data/state.h"
#include "engine/replay_log.h"
#include "engine/replay_values.h"
#include "engine/state.h"

namespace {

constexpr int kHighestAggression = 10;

std::uint8_t Nibbles(int high, int low) {
    return std::uint8_t(((high & 15) << 4) | (low & 15));
}

std::uint16_t CheckedAggression(int value) {
    ReplayFault = ReplayFault || value > kHighestAggression;
    return std::uint16_t(std::min(value, kHighestAggression));
}

void RecordPairAggressions(int first, int second, int bowler, int batting, int fielding) {
    const auto& batsmen = Current.setBattingAggression;
    const auto& bowlers = Current.setBowlingAggression;
    const std::uint8_t bytes[3] = {
        Nibbles(batsmen[first][bowler], batsmen[second][bowler]),
        Nibbles(bowlers[bowler][first], bowlers[bowler][second]),
        Nibbles(Current.teamAggression[fielding], Current.teamAggression[batting])};
    ReplayLog& log = CurrentTest->replayLog;
    // At the end of the log as many of them go in as would one by one.
    if (!AppendReplayBytes(log, bytes, 3)) {
        for (const std::uint8_t byte : bytes) {
            AppendReplayByte(log, byte);
        }
    }
}

// Out of line, so that recording, as every live Test does, saves no registers for its calls.
[[gnu::noinline]] void ReadPairAggressions(int first, int second, int bowler, int batting,
                                           int fielding) {
    auto& batsmen = Current.setBattingAggression;
    auto& bowlers = Current.setBowlingAggression;
    const int bats = ReadCheckedReplayByte(255, 0x55);
    const int bowls = ReadCheckedReplayByte(255, 0x55);
    const int teams = ReadCheckedReplayByte(255, 0x55);
    batsmen[first][bowler] = CheckedAggression(bats >> 4);
    batsmen[second][bowler] = CheckedAggression(bats & 15);
    bowlers[bowler][first] = CheckedAggression(bowls >> 4);
    bowlers[bowler][second] = CheckedAggression(bowls & 15);
    Current.teamAggression[fielding] = CheckedAggression(teams >> 4);
    Current.teamAggression[batting] = CheckedAggression(teams & 15);
}

} // namespace

void RecordOrReadPairAggressions(int first, int second, int bowler) {
    const int batting = CurrentInnings->battingSide & 1;
    const int fielding = CurrentInnings->fieldingSide & 1;
    if (IsReplay()) {
        ReadPairAggressions(first, second, bowler, batting, fielding);
    } else {
        RecordPairAggressions(first, second, bowler, batting, fielding);
    }
}
