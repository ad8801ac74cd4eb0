// A computer side's aggression moved by the runs made or conceded since it last moved.
#pragma once

#include "engine/side_control.h"
#include "engine/test_access.h"

// Moves a batsman's batting aggression by the step, within 0-10, and his runs mark to his runs;
// nothing for a position outside the XI.
void MoveBatsmanAggression(int position, int by);

// Moves a fielder's bowling aggression by the step, within 0-10, and his runs mark to the runs he
// has conceded; nothing for a position outside the XI.
void MoveBowlerAggression(int position, int by);

// Moves the team aggression of the batting or the fielding side by the step, within 0-10, and
// that side's team mark to the innings total.
void MoveBattingTeamAggression(int by);
void MoveFieldingTeamAggression(int by);

// The striker and then the non-striker rise by 1 when their runs exceed their marks by more than
// batsmanMargin; the batting side's team when the total exceeds its mark by more than teamMargin.
void RaiseBattingAggressionByRuns(int batsmanMargin, int teamMargin);

// The bowler due and then the other bowler fall by 1 when the runs they conceded exceed their
// marks by more than bowlerMargin; the fielding side's team when the total exceeds its mark by
// more than teamMargin.
void LowerBowlingAggressionByRuns(int bowlerMargin, int teamMargin);

// The move of the first three innings after every over, for each side the computer captains.
// Defined here, so that the end of every over asks it in place.
inline void MoveAggressionByProgress() {
    if (IsComputerSide(BattingSide())) {
        RaiseBattingAggressionByRuns(15, 30);
    }
    if (IsComputerSide(FieldingSide())) {
        LowerBowlingAggressionByRuns(15, 25);
    }
}
