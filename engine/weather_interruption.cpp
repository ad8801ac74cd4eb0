// Bad light or rain that stops play: the steps of four minutes it lasts, the intervals and the
// close it runs into, and what it cost.
#include "engine/weather_interruption.h"

#include <string>
#include <string_view>

#include "data/state.h"
#include "engine/ball_by_ball_lines.h"
#include "engine/bowling_changes.h"
#include "engine/captain_notices.h"
#include "engine/clock_time.h"
#include "engine/conditions_text.h"
#include "engine/fielder_rest.h"
#include "engine/highlights.h"
#include "engine/match_clock.h"
#include "engine/match_flow.h"
#include "engine/match_logs.h"
#include "engine/match_screen.h"
#include "engine/match_text.h"
#include "engine/per_over_rule.h"
#include "engine/session_summary.h"
#include "engine/side_control.h"
#include "engine/state.h"
#include "engine/text_format.h"
#include "engine/timed_commentary.h"
#include "engine/tiredness.h"
#include "engine/weather.h"
#include "engine/weather_stoppage.h"
#include "platform/message_box.h"

namespace {

// Plays out a weather stoppage in steps of four minutes. Each step is charged to the day, rests
// the fielders, moves the clock and changes the weather; the new time then decides whether lunch,
// tea, the last hour or the close has come. A StoppageTally carries the cost through the steps to
// the final report. The stoppage can run on into later days, and ends when the weather allows play
// or the last day closes.
constexpr int kWeatherMessageBit = 11;
constexpr int kBadLightClass = 7;

void WriteToBothLogs(std::string_view text) {
    WriteBallByBallText(text);
    WriteCommentaryText(text);
}

void AddMinutes(int minutes) {
    // The sum may run past the hour, so CarryClock turns it back into a proper clock time before
    // it is stored.
    Current.timeOfDay = std::uint16_t(CarryClock(Current.timeOfDay + minutes));
}

// Steps of an interval taken in the stoppage: time passes and the weather changes, but nothing
// counts as lost.
void PassIntervalSteps(int count, StoppageTally& tally) {
    for (int step = 0; step < count; ++step) {
        AddMinutes(4);
        UpdateWeatherAndOutfield();
        // Interval steps count here but not in the minutes lost, so they do help to reach the
        // three steps a stoppage must last.
        ++tally.steps;
    }
}

void TakeIntervalInStoppage(int kind, StoppageTally& tally) {
    const bool lunch = kind == kLunchSession;
    const int time = lunch ? SessionTimes.lunch : SessionTimes.tea;
    RestFielders(lunch ? 20 : 10);
    RecoverTiredness(lunch ? 4 : 2);
    ShowWhileWatched(InstalledMatchScreen().runScoreboardBox);
    // Lunch may be taken from 70 below its set time on the clock and is called early only when
    // below the mark at 45; tea is called early at any time before its set time.
    const bool early = Current.timeOfDay < (lunch ? CarryClock(time - 45) : time);
    MatchText interval;
    interval << (early ? "** Early " : "** ") << (lunch ? "Lunch" : "Tea") << " - Day "
             << int(Current.day) << " **\n";
    WriteToBothLogs(interval.view());
    WriteSessionSummary(kind);
    // Ten steps make a lunch of 40 minutes and five a tea of 20; the session heading below is
    // written once that time has passed.
    PassIntervalSteps(lunch ? 10 : 5, tally);
    WriteCommentaryText("\n");
    MatchText session;
    session << "Day " << int(Current.day)
            << (lunch ? ": Afternoon session\n" : ": Evening session\n");
    WriteTimedCommentary(session.view());
    WriteConditionsText();
    WriteCommentaryText("\n");
}

MatchText LostText(const StoppageTally& tally, const char* ending) {
    // The overs are named only when some were lost. If the day had no earlier stoppage, 17 counted
    // steps give 68 minutes and 2 overs, as the first 15 steps cost none, provided the day's
    // minimum allows it.
    MatchText text;
    text << "\nA total of " << tally.minutesLost << " minutes";
    if (tally.oversLost > 0) {
        text << " and " << tally.oversLost << (tally.oversLost == 1 ? " over" : " overs");
    }
    text << " were lost due to the weather." << ending;
    return text;
}

// The close of play reached in the stoppage; true when it was the close of the last day.
bool CloseInStoppage(const StoppageTally& tally) {
    if (!IsLastDay()) {
        ShowWhileWatched(InstalledMatchScreen().runScoreboardBox);
    }
    if (IsLastDay()) {
        // The caller returns at once after a drawn Test and skips ReportLoss, so the loss has to
        // be written to the logs here.
        CurrentInnings->state = kInningsTestDrawn;
        WriteToBothLogs(LostText(tally, "\n\n").view());
        WriteBallByBallText("** End of Test **\n\n");
        WriteTimedCommentary("** End of Test **\n\n");
        return true;
    }
    // The summary and the saved day number must come before the day is advanced, as both belong to
    // the day that has ended.
    WriteSessionSummary(kStumpsSession);
    const int endedDay = Current.day;
    Current.day = std::uint16_t(Current.day + 1);
    Current.oversToday = 0;
    Current.minimumOversToday = Options.oversPerDay;
    Current.timeOfDay = SessionTimes.startOfPlay;
    DrawDailyWeather();
    // Needs the new day number set above, because the slot for the night is worked out from it.
    ChangeOutfieldOvernight(25);
    RestFielders(100);
    RecoverTiredness(8);
    MatchText stumps;
    stumps << "** Stumps - End of Day " << endedDay << " **\n";
    WriteBallByBallText(stumps.view());
    WriteTimedCommentary(stumps.view());
    // The caller's loop goes on from the start of the new day: if the weather just drawn is 35 or
    // more, the stoppage continues there.
    return false;
}

void AnnounceStoppage() {
    const bool hasBalls = CurrentInnings->balls > 0;
    // An over block is closed only when balls have been bowled and the day is under way; at the
    // start of a later day a blank line is enough.
    if (hasBalls && Current.timeOfDay != SessionTimes.startOfPlay) {
        EndBallByBallOverBlock();
    } else if (hasBalls && Current.day > 1) {
        WriteBallByBallText("\n");
    }
    // Values 35 to 39 are bad light. Everything else reads as rain, so this must be called only
    // while the weather is stopping play.
    WriteToBothLogs(Current.weather / 5 == kBadLightClass ? "** Bad Light stopped play **\n"
                                                          : "** Rain stopped play **\n");
    ShowWhileWatched(InstalledMatchScreen().drawOverWindow, false);
    ShowWhileWatched(InstalledMatchScreen().drawToolbarAndConditions);
}

void ReportLoss(const StoppageTally& tally) {
    const MatchScreen& screen = InstalledMatchScreen();
    ShowWhileWatched(screen.drawToolbarAndConditions);
    ShowWhileWatched(screen.drawOverWindow, true);
    ShowWhileWatched(screen.drawScoreboard);
    // The box depends on interactive play and on its option bit; the log lines and the highlight
    // below are written regardless.
    if (IsInteractivePlay() && (Options.messageBits & (1u << kWeatherMessageBit)) != 0) {
        const std::string text =
            tally.oversLost > 0
                ? Format("A total of %d minutes and %d over%s\nwere lost due to the weather.",
                         tally.minutesLost, tally.oversLost, tally.oversLost == 1 ? "" : "s")
                : Format("A total of %d minutes were lost due to the\nweather.", tally.minutesLost);
        platform::ShowMessageBox(text, "Weather Interruption");
    }
    const MatchText lost = LostText(tally, "\n");
    WriteBallByBallText(lost.view());
    AddHighlight(lost.view());
    WriteTimedCommentary(lost.view());
    CurrentTest->playStopped = 1;
}

} // namespace

int CheckWeatherInterruption() {
    if (CurrentInnings == nullptr || CurrentInnings->state != kInningsInProgress) {
        return 1;
    }
    if (CurrentSeries.weatherInterrupts == 0) {
        // With interruptions switched off, the weather goes back to very overcast with its grade
        // kept: 42 becomes 32, below the 35 that stops play.
        Current.weather = std::uint16_t(Current.weather % 5 + 30);
        return 0;
    }
    AnnounceStoppage();
    const int startDay = Current.day;
    StoppageTally tally{0, 0, 0};
    do {
        const MatchScreen& screen = InstalledMatchScreen();
        ShowWhileWatched(screen.drawScoreboard);
        ShowWhileWatched(screen.drawToolbarAndConditions);
        // Counted before the clock moves, so the step is charged to the day on which it began,
        // even if the close follows.
        CountStoppageStep(tally);
        RestFielders(2);
        // True at steps 3, 7, 11 and so on. An interval adds its own steps, so the count can jump
        // over one of these.
        if (tally.steps % 4 == 3) {
            RecoverTiredness(1);
        }
        AddMinutes(4);
        UpdateWeatherAndOutfield();
        const int time = Current.timeOfDay;
        // The day of the last lunch is stored instead of a flag, so a new day makes lunch due
        // again with no reset. It is set before the interval is played.
        if (Current.progress.engine.lunchTakenDay != Current.day &&
            CarryClock(SessionTimes.lunch - 70) <= time &&
            time <= CarryClock(SessionTimes.lunch + 5)) {
            Current.progress.engine.lunchTakenDay = Current.day;
            TakeIntervalInStoppage(kLunchSession, tally);
        }
        if (Current.progress.engine.teaTakenDay != Current.day &&
            CarryClock(SessionTimes.tea - 50) <= Current.timeOfDay &&
            Current.timeOfDay <= CarryClock(SessionTimes.tea + 5)) {
            Current.progress.engine.teaTakenDay = Current.day;
            TakeIntervalInStoppage(kTeaSession, tally);
        }
        if (LastHourDueAt(Current.timeOfDay)) {
            WriteBallByBallText("** Start of Last Hour **\n");
            WriteTimedCommentary("** Start of Last Hour **\n");
            CurrentTest->lastHourBegun = 1;
            CurrentTest->lastHourEnd = std::uint16_t(Current.timeOfDay + 100);
            // Fifteen overs are due from this point whatever was due before: with 72 bowled today
            // the minimum becomes 87.
            Current.minimumOversToday = std::uint16_t(Current.oversToday + 15);
        }
        // CloseInStoppage changes the day and the state, so it must run only once the close is
        // due; the order of the two tests ensures that.
        if (CloseDueAt(Current.timeOfDay) && CloseInStoppage(tally)) {
            return 1;
        }
    } while (Current.weather >= kBadLightWeather || tally.steps < 3);
    ReportLoss(tally);
    if (CurrentInnings->balls > 0) {
        const bool newDay = Current.day != startDay;
        if (tally.oversLost >= 20 || newDay) {
            WriteConditionsText();
        }
        // A new day calls for opening bowlers again, but they are chosen here only if the computer
        // does so for the fielding side.
        if (newDay && ComputerChoosesBowlers(CurrentInnings->fieldingSide)) {
            AnnounceStartingBowlers(ChooseOpeningBowlers(kBowlersAfterStoppage));
        }
    }
    // Called on its own line because the "or" below would skip it whenever a replayed declaration
    // had already ended the innings.
    const bool over = ComputerPerOverRule();
    return ReplayedDeclaration() || over ? 1 : 0;
}

bool IsPlayStoppedByWeather() {
    return Current.weather >= kBadLightWeather && CurrentInnings != nullptr &&
           CurrentInnings->state == kInningsInProgress;
}
