// The start and the end of an over.
#include "engine/over_start_end.h"

#include <algorithm>
#include <string>
#include <utility>

#include "data/none.h"
#include "data/state.h"
#include "engine/ball_by_ball_lines.h"
#include "engine/bowler_of_over.h"
#include "engine/bowling_changes.h"
#include "engine/captain_notices.h"
#include "engine/highlights.h"
#include "engine/match_clock.h"
#include "engine/match_flow.h"
#include "engine/match_logs.h"
#include "engine/match_messages.h"
#include "engine/match_screen.h"
#include "engine/new_ball.h"
#include "engine/pair_aggressions.h"
#include "engine/per_over_rule.h"
#include "engine/replay_log.h"
#include "engine/replay_values.h"
#include "engine/side_control.h"
#include "engine/state.h"
#include "engine/test_access.h"
#include "engine/test_commands.h"
#include "engine/timed_commentary.h"
#include "engine/weather.h"
#include "engine/weather_interruption.h"
#include "platform/menu.h"
#include "platform/message_box.h"

namespace {

constexpr std::uint16_t kUnset = 65535;

bool BallByBallControl() {
    return (Options.gameBits & kControlBallByBall) != 0;
}

// The rows of the over strip that the Over window shows; all eight while it tells none.
int LastUsableRow() {
    const int rows = Current.overRowsShown;
    return rows <= 0 ? kOverStripRows - 1 : std::min(rows, kOverStripRows) - 1;
}

// A row of the over strip that holds no over: every mark none.
constexpr OverStripRow EmptyStripRow() {
    OverStripRow row{};
    row.head = kNone16;
    std::fill(std::begin(row.ballMarks), std::end(row.ballMarks), kNone16);
    std::fill(std::begin(row.batsmanMarks), std::end(row.batsmanMarks), kNone16);
    return row;
}

constexpr OverStripRow kEmptyStripRow = EmptyStripRow();

// A new over's row of the strip: once the last usable row holds an over, the rows move up by one
// and the last is emptied for the new over.
void PrepareStripRow() {
    const int last = LastUsableRow();
    const int row = Current.overStripRow;
    if (row > last || (row == last && !IsNone16(Current.overStrip[last].head))) {
        std::move(Current.overStrip + 1, Current.overStrip + last + 1, Current.overStrip);
        Current.overStripRow = std::uint16_t(last);
        Current.overStrip[last] = kEmptyStripRow;
    }
    Current.nextBallIconLeft = 180;
}

// Shows the person's box until both aggressions are set. Out of line: a computer side sets its
// own, and the over's start then saves fewer registers.
[[gnu::noinline]] void WaitForSetAggressions(void (*runBox)(bool force), const std::uint16_t& one,
                                             const std::uint16_t& other) {
    while (one == kUnset || other == kUnset) {
        runBox(false);
    }
}

// The aggressions that hold for the over: set by a person in his boxes while any is unset, else
// each player's own.
void SetAggressionsOfOver(int first, int second, int bowler) {
    const MatchScreen& screen = InstalledMatchScreen();
    const int batting = CurrentInnings->battingSide;
    const int fielding = CurrentInnings->fieldingSide;
    auto& batsmen = Current.setBattingAggression;
    auto& bowlers = Current.setBowlingAggression;
    if (!IsComputerSide(batting) && screen.runBattingFactorBox != nullptr) {
        WaitForSetAggressions(screen.runBattingFactorBox, batsmen[first][bowler],
                              batsmen[second][bowler]);
    } else {
        batsmen[first][bowler] = Current.battingAggression[first];
        batsmen[second][bowler] = Current.battingAggression[second];
    }
    if (!IsComputerSide(fielding) && screen.runBowlingFactorBox != nullptr) {
        WaitForSetAggressions(screen.runBowlingFactorBox, bowlers[bowler][first],
                              bowlers[bowler][second]);
    } else {
        bowlers[bowler][first] = Current.bowlingAggression[bowler];
        bowlers[bowler][second] = Current.bowlingAggression[bowler];
    }
}

// The commands a person captain has between overs, closed for the over and opened at its end. Kept
// out of line: most Tests have no person captain, and the over's steps then save fewer registers.
[[gnu::noinline]] void CloseCommandsOfPersons(bool humanFielding) {
    bool changed = false;
    if (humanFielding && BallByBallControl()) {
        changed = SetTestCommand(kNewBowlerButton, 1304, false) || changed;
    }
    if (!BallByBallControl()) {
        changed = SetTestCommand(kBattingButton, 1301, false) || changed;
        changed = SetTestCommand(kBowlingButton, 1302, false) || changed;
        changed = SetTestCommand(kTeamButton, 1303, false) || changed;
    }
    if (changed) {
        ShowWhileWatched(InstalledMatchScreen().drawToolbarAndConditions);
    }
}

[[gnu::noinline]] void OpenCommandsOfPersons(bool humanBatting, bool humanFielding) {
    const bool control = BallByBallControl();
    bool changed = false;
    if (humanFielding) {
        changed = SetTestCommand(kNewBowlerButton, 1304, true) || changed;
        if (!control) {
            changed = SetTestCommand(kBowlingButton, 1302, true) || changed;
        }
    }
    if (humanBatting && !control) {
        changed = SetTestCommand(kBattingButton, 1301, true) || changed;
    }
    if (!control) {
        changed = SetTestCommand(kTeamButton, 1303, true) || changed;
    }
    if (changed) {
        ShowWhileWatched(InstalledMatchScreen().drawToolbarAndConditions);
    }
}

// A person captaining the fielding side is asked once the ball is old enough. Out of line, as
// the commands are.
[[gnu::noinline]] void OfferNewBall() {
    if (Current.ballOvers == Options.oversBeforeNewBall &&
        platform::ShowMessageBox("Do you wish to take the New Ball?", "New Ball",
                                 platform::MessageButtons::YesNo,
                                 platform::MessageIcon::Question) == platform::MessageResult::Yes) {
        TakeNewBall();
    }
}

// The new ball between overs of a replay, as the log holds it. Out of line, as a replay is rare.
[[gnu::noinline]] void ReadNewBallOfReplay(bool captainsNewBall) {
    if (captainsNewBall) {
        // The replayed captain took the new ball again: the log must say it was taken here.
        ReplayFault = ReplayFault || !ReadReplayedNewBallMarker();
    } else {
        TakeReplayedNewBall();
    }
}

// A new ball that a person took between overs, read back in a replay.
[[gnu::noinline]] void TakeReplayedNewBallOfPerson() {
    if (TakeReplayedNewBall()) {
        AnnounceNewBall();
    }
}

bool EndsInningsInReplay() {
    if (!ReplayedDeclaration()) {
        return false;
    }
    PostMainWindowMessageOnce(WM_ENDINNINGS, 0);
    return true;
}

} // namespace

void StartOver() {
    const bool humanBatting = IsPersonSide(CurrentInnings->battingSide);
    const bool humanFielding = IsPersonSide(CurrentInnings->fieldingSide);
    if (humanBatting || humanFielding) {
        CloseCommandsOfPersons(humanFielding);
    }
    if (EndsInningsInReplay()) {
        return;
    }
    if (CurrentInnings->state != kInningsInProgress) {
        PostMainWindowMessageOnce(WM_ENDINNINGS, 0);
        return;
    }
    if (Current.weather >= kBadLightWeather) {
        PostMainWindowMessageOnce(CheckWeatherInterruption() == 0 ? WM_OVERREADY : WM_ENDINNINGS,
                                  0);
        return;
    }
    Current.inningsOver = 0;
    PrepareStripRow();
    if (IsReplay()) {
        TakeReplayedNewBallOfPerson();
    }
    ChangeBowler();
    if (EndsInningsInReplay()) {
        return;
    }
    // Taken once the bowler of the over is known: a replay reads him only now.
    const int bowler = XIPositionOf(Current.bowler);
    Current.bowlerRunsAtOverStart = CurrentInnings->bowlers[bowler].runs;
    Current.legalBalls = 0;
    Current.overStrip[Current.overStripRow].head = std::uint16_t(bowler);
    Current.overStripColumn = 0;
    StartBallByBallOverLine();
    const int first = XIPositionOf(Current.shownBatsmen[0]);
    const int second = XIPositionOf(Current.shownBatsmen[1]);
    if (!IsReplay()) {
        SetAggressionsOfOver(first, second, bowler);
    }
    RecordOrReadPairAggressions(first, second, bowler);
    ShowWhileWatched(InstalledMatchScreen().drawAggressionWindow);
    PostMainWindowMessageOnce(WM_PLAYBALL, 0);
}

void EndOver(std::uint32_t overCount) {
    const int batting = CurrentInnings->battingSide & 1;
    const int fielding = CurrentInnings->fieldingSide & 1;
    if (IsPersonSide(batting) || IsPersonSide(fielding)) {
        OpenCommandsOfPersons(IsPersonSide(batting), IsPersonSide(fielding));
    }
    if (Current.inningsOver == 0 && Current.lastOutcome < 32) {
        FinishBallByBallOverLine();
    }
    const int bowler = XIPositionOf(Current.bowler);
    BowlerInnings& figures = CurrentInnings->bowlers[bowler];
    if (figures.runs == Current.bowlerRunsAtOverStart && Current.legalBalls == 6) {
        figures.maidens = std::uint8_t(figures.maidens + 1);
        Current.fielders[bowler].spellMaidens =
            std::uint8_t(Current.fielders[bowler].spellMaidens + 1);
        const int rating = PlayedBattingRating(batting, Current.striker % 11);
        CurrentTest->bowlingPoints[bowler][fielding] =
            std::int16_t(CurrentTest->bowlingPoints[bowler][fielding] + (rating + 768) / 192 * 2);
        if (ComputerChoosesBowlers(fielding)) {
            Current.fielders[bowler].spellLimit =
                std::uint16_t(Current.fielders[bowler].spellLimit + 1);
        }
    }
    Current.tiredness[bowler][fielding] = std::uint16_t(Current.tiredness[bowler][fielding] + 1);
    bool over = AdvanceClockAfterOver(Current.inningsOver != 0);
    Current.legalBalls = 0;
    Current.ballWear = std::uint16_t(Current.ballWear + 1);
    Current.bounce = std::uint16_t(Current.bounce + 1);
    Current.pitch = std::uint16_t(Current.pitch + 1);
    Current.ballOvers = std::uint16_t(Current.ballOvers + 1);
    if (!over) {
        over = CheckSessionBreaksBetweenOvers();
    }
    if (over) {
        PostMainWindowMessageOnce(WM_ENDINNINGS, 0);
        return;
    }
    const MatchScreen& screen = InstalledMatchScreen();
    ShowAllWhileWatched(screen.drawScoreboard, screen.drawToolbarAndConditions,
                        screen.drawAggressionWindow);
    if (!IsReplay() && !IsComputerSide(fielding)) {
        OfferNewBall();
    }
    const int runsBeforeOver = Current.bowlerRunsAtOverStart;
    bool captainsNewBall = false;
    if (ComputerChoosesBowlers(fielding)) {
        const BowlingChange change = MakeBowlingChange(runsBeforeOver);
        captainsNewBall = change.newBallTaken;
        AnnounceBowlingChange(change);
    } else {
        std::swap(Current.bowler, Current.otherBowler);
    }
    Current.comingBowler = Current.bowler;
    std::swap(Current.striker, Current.nonStriker);
    Current.bowlerRunsAtOverStart = 0;
    ShowAllWhileWatched(screen.drawBowlers, screen.drawAggressionWindow,
                        screen.drawToolbarAndConditions);
    if (Current.overStripRow < LastUsableRow()) {
        Current.overStripRow = std::uint16_t(Current.overStripRow + 1);
    }
    Current.overNumber = std::uint16_t(overCount + 1);
    if (!IsReplay()) {
        if (Current.ballOvers == 0) {
            AppendReplayByte(CurrentTest->replayLog, kNewBallMarker);
        }
    } else {
        ReadNewBallOfReplay(captainsNewBall);
    }
    if (Current.ballOvers == 0) {
        AnnounceNewBall();
    }
    PostMainWindowMessageOnce(WM_OVERREADY, overCount + 1);
}
