// The match clock: the time an over takes, the intervals, the last hour and the close of play.
#include "engine/match_clock.h"

#include "data/state.h"
#include "engine/ball_by_ball_lines.h"
#include "engine/bowling_changes.h"
#include "engine/captain_notices.h"
#include "engine/clock_time.h"
#include "engine/conditions_text.h"
#include "engine/entered_aggression.h"
#include "engine/fielder_rest.h"
#include "engine/highlights.h"
#include "engine/match_flow.h"
#include "engine/match_logs.h"
#include "engine/match_screen.h"
#include "engine/match_text.h"
#include "engine/pace_class.h"
#include "engine/per_over_rule.h"
#include "engine/session_summary.h"
#include "engine/side_control.h"
#include "engine/state.h"
#include "engine/text_format.h"
#include "engine/timed_commentary.h"
#include "engine/tiredness.h"
#include "engine/weather.h"
#include "platform/message_box.h"

namespace {

// Keeps the time of day and decides when play stops. AdvanceClockAfterOver charges a finished over
// to the clock and the bowler and settles whether the innings goes on; the session checks then
// compare the time with the session times and take whatever is due. Both work on the clock, the
// overs bowled today and the day's minimum, which the last hour and a new day rewrite. The check
// between overs must follow AdvanceClockAfterOver, as it takes the clock as it stands.
constexpr int kLastHourMessageBit = 12;

// False when the checks run during the changeover, since the finished innings has another state by
// then; the scoreboard wait and the closing of the over block are then skipped.
bool InPlay() {
    return CurrentInnings->state == kInningsInProgress;
}

// The full scoreboard at an interval of a Test that a person watches.
void WaitForScoreboard() {
    if (!IsInteractivePlay()) {
        return;
    }
    if (const auto box = InstalledMatchScreen().runScoreboardBox) {
        box();
    }
}

void CloseBlockInPlay() {
    if (InPlay()) {
        EndBallByBallOverBlock();
    }
}

void WriteDayText(const char* format) {
    if (BallByBallFile == nullptr) {
        return;
    }
    // The format must hold exactly one %d, which receives the day.
    char text[64];
    FormatText(text, sizeof text, format, int(Current.day));
    WriteBallByBallText(text);
}

// An interval of the given length from its start, with the rest and recovery it brings.
void TakeInterval(int kind, int start, int length, int rest, int recovery, int presentTime) {
    WriteSessionSummary(kind);
    CloseBlockInPlay();
    WriteDayText(kind == kLunchSession ? "** Lunch - Day %d **\n" : "** Tea - Day %d **\n");
    // Moves the clock by the time left until the interval ends. With start 1300, length 40, clock
    // 1301 and present time 1303 it becomes 1301 + 37 = 1338; the 2 minutes of the unfinished over
    // are added when that over ends, so they are not counted twice.
    Current.timeOfDay =
        std::uint16_t(CarryClock(Current.timeOfDay + (start + length - presentTime)));
    RestFielders(rest);
    RecoverTiredness(std::uint16_t(recovery));
    // TakeChangeover reads this mark and then adds no changeover of its own.
    CurrentTest->playStopped = 1;
}

bool WithinInterval(int presentTime, int start) {
    // Both ends count, so an interval due at 1300 is taken from 1300 to 1308. The sum is carried
    // because a start such as 1255 would otherwise give 1263.
    return start <= presentTime && presentTime <= CarryClock(start + 8);
}

void BeginLastHour() {
    CloseBlockInPlay();
    WriteBallByBallText("** Start of Last Hour **\n");
    AddHighlight("** Start of Last Hour **\n");
    WriteTimedCommentary("** Start of Last Hour **\n");
    // Stops LastHourDueAt from being true again and lets the tests for the close use lastHourEnd.
    CurrentTest->lastHourBegun = 1;
    if (IsInteractivePlay() && (Options.messageBits & (1u << kLastHourMessageBit)) != 0) {
        platform::ShowMessageBox("Start of the Last Hour", "Last Hour",
                                 platform::MessageButtons::Ok, platform::MessageIcon::Information);
    }
    // The clock keeps hours in the hundreds, so adding 100 is one hour.
    CurrentTest->lastHourEnd = std::uint16_t(Current.timeOfDay + 100);
    // Counts from the overs already bowled: after 70 the minimum becomes 85. The Test goes on
    // until both these overs and the hour are done.
    Current.minimumOversToday = std::uint16_t(Current.oversToday + 15);
}

void StartNewDay() {
    // Written before the day is raised, so that it names the day just finished.
    WriteDayText("** Stumps - End of Day %d **\n");
    Current.day = std::uint16_t(Current.day + 1);
    Current.oversToday = 0;
    Current.minimumOversToday = Options.oversPerDay;
    Current.timeOfDay = SessionTimes.startOfPlay;
    ChangeOutfieldOvernight(50);
    DrawDailyWeather();
    RestFielders(100);
    RecoverTiredness(8);
    WriteCommentaryText("\n");
    MatchText session;
    session << "Day " << int(Current.day) << ": Morning session";
    WriteTimedCommentary(session.view());
    WriteConditionsText();
    // New opening bowlers are picked only between overs; an over cut short by stumps is left to
    // its bowler.
    if (ComputerChoosesBowlers(CurrentInnings->fieldingSide) && Current.legalBalls == 0) {
        AnnounceStartingBowlers(ChooseOpeningBowlers(kNewDayBowlers));
    }
    if (IsLastDay()) {
        CurrentTest->lastHourBegun = 0;
    }
}

} // namespace

bool AdvanceClockAfterOver(bool inningsOver) {
    // The pace class serves as the over's length in minutes and, plus one, as the bowler's
    // fatigue. A class of 4 moves the clock from 1058 to 1102 and adds 5.
    const int pace = GetBowlerPaceClass();
    Current.oversToday = std::uint16_t(Current.oversToday + 1);
    Current.legalBalls = 0;
    if (Current.bowler < 11) {
        FielderSpell& bowler = Current.fielders[Current.bowler];
        bowler.fatigue = std::uint16_t(bowler.fatigue + pace + 1);
    }
    RestFieldersAfterOver();
    Current.timeOfDay = std::uint16_t(CarryClock(Current.timeOfDay + pace));
    // An innings already over needs no captain's rule or entered aggressions, just the test
    // whether it settled the match.
    if (inningsOver) {
        CheckInningsDecided();
        return true;
    }
    bool over = false;
    // The draw needs both the hour used up and the minimum overs bowled; until then the captain's
    // rule still runs.
    if (IsLastDay() && CurrentTest->lastHourBegun != 0 &&
        CurrentTest->lastHourEnd <= Current.timeOfDay &&
        Current.oversToday >= Current.minimumOversToday) {
        CurrentInnings->state = kInningsTestDrawn;
        over = true;
    } else {
        over = ComputerPerOverRule();
        ApplyEnteredBattingAggression(CurrentInnings->battingSide);
        ApplyEnteredBowlingAggression(CurrentInnings->fieldingSide);
    }
    // The call stands on the left so that it is made even when over is already true; the other way
    // round it would be skipped.
    over = ReplayedDeclaration() || over;
    if (over) {
        EndBallByBallOverBlock();
    }
    return over;
}

namespace {

// Remembering the day on which lunch was taken keeps a second check within the same window from
// taking it again, and needs no reset overnight.
bool LunchDueAt(int present) {
    return Current.progress.engine.lunchTakenDay != Current.day &&
           WithinInterval(present, SessionTimes.lunch);
}

bool TeaDueAt(int present) {
    return Current.progress.engine.teaTakenDay != Current.day &&
           WithinInterval(present, SessionTimes.tea);
}

// Takes what the present time has reached, in order: lunch, tea, the last hour, the close. Kept
// out of line so that the check after every over needs no registers saved.
[[gnu::noinline]] bool TakeSessionBreaksAt(bool& breakFlag, int present) {
    if (LunchDueAt(present)) {
        Current.progress.engine.lunchTakenDay = Current.day;
        TakeInterval(kLunchSession, SessionTimes.lunch, 40, 30, 4, present);
        breakFlag = true;
        if (InPlay()) {
            WaitForScoreboard();
        }
    }
    if (TeaDueAt(present)) {
        Current.progress.engine.teaTakenDay = Current.day;
        TakeInterval(kTeaSession, SessionTimes.tea, 20, 15, 2, present);
        breakFlag = true;
        if (InPlay()) {
            WaitForScoreboard();
        }
    }
    // Starting the last hour lifts the minimum 15 above the overs bowled, so the close tested next
    // cannot be due in the same call.
    if (LastHourDueAt(present)) {
        BeginLastHour();
    }
    if (!CloseDueAt(present)) {
        return false;
    }
    breakFlag = true;
    CurrentTest->playStopped = 1;
    if (InPlay()) {
        WaitForScoreboard();
    }
    // The summary and the block come before StartNewDay, which changes the day and resets its
    // overs.
    WriteSessionSummary(kStumpsSession);
    CloseBlockInPlay();
    if (IsLastDay()) {
        WriteBallByBallText("** End of Test **\n\n");
        CurrentInnings->state = kInningsTestDrawn;
        return true;
    }
    StartNewDay();
    return false;
}

// See CheckSessionBreaks. Most overs end with nothing due, and then nothing is taken; inlined, so
// that the end of an over asks it in place.
[[gnu::always_inline]] inline bool CheckSessionBreaksAt(bool& breakFlag, int present) {
    // The same four tests guard the steps of TakeSessionBreaksAt, so a new kind of break has to be
    // added in both places.
    const bool anyDue =
        LunchDueAt(present) || TeaDueAt(present) || LastHourDueAt(present) || CloseDueAt(present);
    return anyDue && TakeSessionBreaksAt(breakFlag, present);
}

} // namespace

bool CheckSessionBreaks(bool& breakFlag, int extraMinutes) {
    int present = CarryClock(Current.timeOfDay + extraMinutes);
    // Between overs no ball of the over has been bowled, so the bowler's pace adds nothing.
    if (Current.legalBalls != 0) {
        // Adds the share of the over bowled so far: a pace of 4 after 3 balls gives 4 * 3 / 6 = 2
        // minutes. Multiplying first matters, as 3 / 6 alone would be 0 in whole numbers.
        present = CarryClock(present + GetBowlerPaceClass() * Current.legalBalls / 6);
    }
    return CheckSessionBreaksAt(breakFlag, present);
}

bool CheckSessionBreaksBetweenOvers() {
    bool breakTaken = false;
    return CheckSessionBreaksAt(breakTaken, Current.timeOfDay);
}

void CheckInningsDecided() {
    const int index = Current.inningsIndex;
    // A declared or drawn innings has another state and is left as it is.
    if ((index != 2 && index != 3) || CurrentInnings->state != kInningsEnded) {
        return;
    }
    const InningsStructure* innings = CurrentTest->innings;
    const bool followedOn = innings[1].battingSide == innings[2].battingSide;
    const int r0 = innings[0].runs;
    const int r1 = innings[1].runs;
    const int r2 = innings[2].runs;
    if (index == 2) {
        // This is the lead of the side that batted third. Totals of 400, 150 and 200 after a
        // follow-on give 150 + 200 - 400 = -50, an innings defeat; a lead of 0 still needs a
        // fourth innings.
        const int lead = followedOn ? r1 + r2 - r0 : r0 + r2 - r1;
        if (lead < 0) {
            CurrentInnings->state = kInningsTestDecided;
        }
        return;
    }
    const int r3 = innings[3].runs;
    const int margin = followedOn ? r0 + r3 - r1 - r2 : r1 + r3 - r0 - r2;
    // With 300, 250 and 200 made, an all-out 249 gives a margin of 250 + 249 - 500 = -1 and a
    // loss. Zero is a tie and settles the Test as well.
    if (margin <= 0) {
        CurrentInnings->state = kInningsTestDecided;
    }
}

bool IsLastDay() {
    return Current.day == Options.testDays;
}

bool LastHourDueAt(int timeOfDay) {
    return timeOfDay >= SessionTimes.lastHour && IsLastDay() &&
           int(Current.oversToday) >= int(Current.minimumOversToday) - 15 &&
           CurrentTest->lastHourBegun == 0;
}

bool CloseDueAt(int timeOfDay) {
    // Tested before the time, so play goes on past stumps until the minimum overs are bowled.
    if (Current.oversToday < Current.minimumOversToday) {
        return false;
    }
    if (!IsLastDay()) {
        return timeOfDay >= SessionTimes.stumps;
    }
    // On the last day the stumps time plays no part: without a last hour begun there is no close.
    return CurrentTest->lastHourBegun != 0 && timeOfDay >= CurrentTest->lastHourEnd;
}
