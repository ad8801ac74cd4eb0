// A computer side's aggression moved by the runs made or conceded since it last moved.
#include "engine/aggression_moves.h"

#include <algorithm>
#include <cstdint>

#include "data/state.h"
#include "engine/test_access.h"

namespace {

// Runs gained since a stored mark decide whether a computer side changes its aggression. The two
// functions at the end compare the present runs with the marks and call a move when the gap
// exceeds a margin. The move steps the aggression and sets the mark to the present runs, so the
// next gap is counted from there. The batting and fielding sides keep separate team marks against
// the same innings total.
constexpr int kLastPosition = 10;
constexpr int kMostAggressive = 10;

bool IsPosition(int value) {
    return value >= 0 && value <= kLastPosition;
}

// The sum is taken as an int and clamped before it is narrowed, so a step of -1 from 0 stays 0
// instead of wrapping to 65535.
std::uint16_t StepAggression(int aggression, int by) {
    return std::uint16_t(std::clamp(aggression + by, 0, kMostAggressive));
}

int BatsmanRuns(int position) {
    return CurrentInnings->batsmen[position].runs;
}

int BowlerRuns(int position) {
    return CurrentInnings->bowlers[position].runs;
}

} // namespace

// The four moves are kept out of line: they are rare, and the checks after every over then need no
// registers saved.
[[gnu::noinline]] void MoveBatsmanAggression(int position, int by) {
    if (IsPosition(position)) {
        Current.battingAggression[position] =
            StepAggression(Current.battingAggression[position], by);
        // The mark moves even when the aggression was already at its limit; otherwise the margin
        // would stay exceeded at every later check.
        Current.batsmanRunsMark[position] = std::int16_t(BatsmanRuns(position));
    }
}

[[gnu::noinline]] void MoveBowlerAggression(int position, int by) {
    if (IsPosition(position)) {
        Current.bowlingAggression[position] =
            StepAggression(Current.bowlingAggression[position], by);
        Current.fielderRunsMark[position].runsMark = std::int16_t(BowlerRuns(position));
    }
}

[[gnu::noinline]] void MoveBattingTeamAggression(int by) {
    const int side = BattingSide();
    Current.teamAggression[side] = StepAggression(Current.teamAggression[side], by);
    Current.battingTeamMark = std::int16_t(CurrentInnings->runs);
}

[[gnu::noinline]] void MoveFieldingTeamAggression(int by) {
    const int side = FieldingSide();
    Current.teamAggression[side] = StepAggression(Current.teamAggression[side], by);
    Current.fieldingTeamMark = std::int16_t(CurrentInnings->runs);
}

void RaiseBattingAggressionByRuns(int batsmanMargin, int teamMargin) {
    for (const int position : {int(Current.striker), int(Current.nonStriker)}) {
        // The comparison is strict: with a mark of 20 and a margin of 15, 35 runs change nothing,
        // while 36 raise him by 1 and make the mark 36. A larger gap still gives a single step.
        if (IsPosition(position) &&
            BatsmanRuns(position) - Current.batsmanRunsMark[position] > batsmanMargin) {
            MoveBatsmanAggression(position, 1);
        }
    }
    if (CurrentInnings->runs - Current.battingTeamMark > teamMargin) {
        MoveBattingTeamAggression(1);
    }
}

void LowerBowlingAggressionByRuns(int bowlerMargin, int teamMargin) {
    for (const int position : {int(Current.bowler), int(Current.otherBowler)}) {
        if (IsPosition(position) &&
            BowlerRuns(position) - Current.fielderRunsMark[position].runsMark > bowlerMargin) {
            MoveBowlerAggression(position, -1);
        }
    }
    if (CurrentInnings->runs - Current.fieldingTeamMark > teamMargin) {
        MoveFieldingTeamAggression(-1);
    }
}
