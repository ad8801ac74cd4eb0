// The match clock: the time an over takes, the intervals, the last hour and the close of play.
#pragma once

// After an over: the clock, the bowler's fatigue and the fielders' rest, the end of a drawn Test
// in the last hour, and the computer captain's per-over rule. True when the innings is over.
bool AdvanceClockAfterOver(bool inningsOver);

// Takes lunch, tea, the start of the last hour and the close of play that the present ball (the
// clock and extra minutes) has reached; sets the break flag when play stopped for one. True when
// the Test ended at the close of its last day.
bool CheckSessionBreaks(bool& breakFlag, int extraMinutes);

// The same at the end of an over, after AdvanceClockAfterOver: the clock is carried and no ball
// of the next over is bowled, so the present time is the clock's.
bool CheckSessionBreaksBetweenOvers();

// Marks the Test decided when an all-out third or fourth innings has settled it.
void CheckInningsDecided();

// True on the Test's last day.
bool IsLastDay();

// True when the last hour begins at this time of day: its time reached on the last day with no
// more than 15 of the day's minimum overs still to bowl, and not yet begun.
bool LastHourDueAt(int timeOfDay);

// True when play closes for the day at this time of day: the day's minimum overs bowled and
// stumps reached, or on the last day the end of the last hour.
bool CloseDueAt(int timeOfDay);
