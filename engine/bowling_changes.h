// The computer captain's bowling: spells, opening bowlers, bowling changes and the new ball.
#pragma once

// The two bowlers a new day or a restart begins with, in the order their notice names them.
struct StartingBowlers {
    bool chosen;
    int first; // XI positions of the fielding side
    int second;
};

// What an over's end has to announce.
struct BowlingChange {
    bool newBallTaken;
    bool bowlerReplaced;
    int replacedBowler; // XI positions of the fielding side
    int newBowler;
};

inline constexpr int kNewDayBowlers = 0;
inline constexpr int kBowlersAfterStoppage = 1;

// The fielding side's spells, opening bowlers and rotation at the start of an innings.
void SetUpFieldingSide();

// The two bowlers from the top of the list who start a day (kind 0) or a restart after the weather
// (kind 1), while the innings is in play.
StartingBowlers ChooseOpeningBowlers(int kind);

// At the end of an over: the spell of the bowler who bowled it, the change of ends, the new ball
// and the replacement of a bowler whose spell is over. runsBeforeOver are the runs he had
// conceded in the innings when the over began.
BowlingChange MakeBowlingChange(int runsBeforeOver);

// The index of the XI position among the first ten entries of the fielding side's bowler list,
// or -1.
int FindBowlerInList(int position);
