// One delivery of a Test: counted, decided or read back from the log, and the step after it.
#include "engine/delivery.h"

#include "data/state.h"
#include "engine/ball_icon.h"
#include "engine/chances.h"
#include "engine/delivery_decision.h"
#include "engine/match_flow.h"
#include "engine/match_messages.h"
#include "engine/match_screen.h"
#include "engine/per_over_rule.h"
#include "engine/replay_log.h"
#include "engine/replay_values.h"
#include "engine/scoring.h"
#include "engine/state.h"
#include "engine/take_wicket.h"
#include "engine/weather.h"

namespace {

// Serves both as the value of Current.lastOutcome and as the byte in the replay log, so changing
// it would make logs already recorded replay differently.
constexpr int kDotBall = 1;
// Also the test for a choice having been made: a stored value above 10 leaves the player's own
// aggression in force.
constexpr int kHighestAggression = 10;
// Side control values with which a person sets the side's aggression pairing by pairing.
constexpr unsigned kAggressionSetByPerson = 2 | 4 | 8;

void ShowDotBall() {
    DrawBallIcon();
    if ((Options.gameBits & kControlBallByBall) != 0) {
        ShowWhileWatched(InstalledMatchScreen().drawScoreboard);
    }
}

// A person's aggression for this pairing takes the place of the player's own.
void UseAggressionsSetByPerson(const DeliveryPairing& pairing) {
    // Asked of both sides at once, as mostly neither sets them.
    if ((BothSidesControl() & (kAggressionSetByPerson << 16 | kAggressionSetByPerson)) == 0)
        [[likely]] {
        return;
    }
    const int striker = pairing.striker;
    const int bowler = pairing.bowler;
    if ((CurrentSeries.sideControl[pairing.batting] & kAggressionSetByPerson) != 0) {
        // The two tables are indexed the opposite way round: batting by striker and then bowler,
        // bowling by bowler and then striker. Swapped indexes would read another pairing's choice.
        const std::uint16_t set = Current.setBattingAggression[striker][bowler];
        if (set <= kHighestAggression) {
            Current.battingAggression[striker] = set;
        }
    }
    if ((CurrentSeries.sideControl[pairing.fielding] & kAggressionSetByPerson) != 0) {
        const std::uint16_t set = Current.setBowlingAggression[bowler][striker];
        if (set <= kHighestAggression) {
            Current.bowlingAggression[bowler] = set;
        }
    }
}

// A stroke may bring neither runs nor a chance. The outcome then stays the dot ball that
// CountLegalBall() set, and PlayLiveDelivery() shows and logs it as one.
int PlayStroke(const DeliveryDecision& decision) {
    int result = 0;
    if (decision.runs > 0) {
        result = ScoreRuns(decision.runs);
    }
    if (decision.chanceOffStroke) {
        result = DrawChance();
    }
    return result;
}

int PlayLiveDelivery(const DeliveryPairing& pairing) {
    // Must come before the figures are worked out, as they read the aggressions this may replace.
    UseAggressionsSetByPerson(pairing);
    const DeliveryDecision decision = DecideDelivery(WorkOutDeliveryFigures(pairing));
    int result = 0;
    switch (decision.kind) {
    case DeliveryKind::kChance:
        result = DrawChance();
        break;
    case DeliveryKind::kDotBall:
        break;
    case DeliveryKind::kExtra:
        result = DrawExtrasOutcome();
        break;
    case DeliveryKind::kStroke:
        result = PlayStroke(decision);
        break;
    }
    // Asks the outcome, not decision.kind, so that a stroke without runs, or a handler that left
    // the outcome alone, is treated as a dot ball too.
    if (Current.lastOutcome == kDotBall) {
        ShowDotBall();
        AppendReplayByte(CurrentTest->replayLog, kDotBall);
    }
    return result;
}

// Replays the recorded outcome with the handler that produced it; a code that means nothing
// leaves a counted legal ball without runs.
int DispatchRecordedOutcome(int code) {
    // Code 1 is the dot ball, so a code is one more than its runs: 5 replays four runs.
    if (code >= 2 && code <= 7) {
        return ScoreRuns(code - 1);
    }
    // These start at one run, so 9 is a wide of two; a wide of no runs has a code of its own
    // below.
    if (code >= 8 && code <= 11) {
        return ScoreWide(code - 7);
    }
    if (code >= 12 && code <= 15) {
        return ScoreLegByes(code - 11);
    }
    if (code >= 16 && code <= 19) {
        return ScoreByes(code - 15);
    }
    // Unlike the ranges above, this one counts from 0: codes 23 to 26 pass 0 to 3.
    if (code >= 23 && code <= 26) {
        return ReplayRunOutChance(code - 23);
    }
    switch (code) {
    case kDotBall:
        // CountLegalBall() has already counted the ball, so only the showing is left.
        ShowDotBall();
        return 0;
    case 21:
        return ReplayCatchingChance();
    case 27:
        return ReplayLbwAppeal();
    case 28:
        return ReplayStumpingChance();
    case 32:
        return TakeWicket(kBowled, kFielderFromLog, 0);
    case 33:
        return TakeWicket(kCaught, kFielderFromLog, 0);
    case 35:
        return TakeWicket(kRunOut, kFielderFromLog, 0);
    case 36:
        return TakeWicket(kLbw, kFielderFromLog, 0);
    case 37:
        return TakeWicket(kStumped, kFielderFromLog, 0);
    case 64:
        return ScoreNoBall();
    case kWideOfNoRuns:
        return ScoreWide(0);
    default:
        return 0;
    }
}

} // namespace

// Call it after CountLegalBall(), which would otherwise overwrite the recorded outcome with a dot
// ball.
int ReplayRecordedOutcome() {
    const int code = ReadCheckedReplayByte(254, 0);
    // Set before the handler runs, so that an outcome the handler sets itself is the one that
    // stays.
    Current.lastOutcome = std::uint16_t(code);
    return DispatchRecordedOutcome(code);
}

void CountLegalBall(const DeliveryPairing& pairing) {
    const int striker = pairing.striker;
    const int bowler = pairing.bowler;
    // The over, batsman, bowler, spell and innings counts go up together; leaving one out would
    // make the scorecard and the over disagree.
    Current.legalBalls = std::uint16_t(Current.legalBalls + 1);
    BatsmanInnings& batsman = CurrentInnings->batsmen[striker];
    batsman.balls = std::uint16_t(batsman.balls + 1);
    BowlerInnings& figures = CurrentInnings->bowlers[bowler];
    figures.balls = std::uint16_t(figures.balls + 1);
    Current.fielders[bowler].spellBalls = std::uint16_t(Current.fielders[bowler].spellBalls + 1);
    CurrentInnings->balls = std::uint16_t(CurrentInnings->balls + 1);
    // Without this the previous ball's outcome would still stand, and PlayLiveDelivery() would
    // judge a dot ball by it.
    Current.lastOutcome = kDotBall;
    const int column = Current.overStripColumn;
    // An over can have more deliveries than the strip has columns; those beyond the last go
    // unmarked instead of being written past the row. The rows are used in rotation.
    if (column < kOverStripMarks) {
        Current.overStrip[Current.overStripRow % kOverStripRows].batsmanMarks[column] =
            Current.striker == Current.shownBatsmen[0] ? 1 : 2;
    }
}

void PlayDelivery() {
    const bool replay = IsReplay();
    // A declaration has no delivery of its own, so it is looked for before anything is counted.
    // Live play does not reach the read, as replay is tested first.
    if (replay && ReadReplayedDeclaration()) {
        PostMainWindowMessageOnce(WM_ENDINNINGS, 0);
        return;
    }
    // Taken once, before play: the delivery may change who is on strike, and the tiredness below
    // belongs to the batsman who faced it.
    const DeliveryPairing pairing = CurrentPairing();
    const int striker = pairing.striker;
    // A live and a replayed delivery are both counted as a legal ball first.
    CurrentTest->playStopped = 0;
    CountLegalBall(pairing);
    const int result = replay ? ReplayRecordedOutcome() : PlayLiveDelivery(pairing);
    const BatsmanInnings& batsman = CurrentInnings->batsmen[striker];
    // A batsman still in tires by one for each six balls faced, at 6, 12, 18 and so on. A wide is
    // not a ball faced, so it must not tire him.
    if (batsman.balls % 6 == 0 && batsman.howOut == kNotOut &&
        !IsWideOutcome(Current.lastOutcome)) {
        std::uint16_t& tiredness = Current.tiredness[striker][CurrentInnings->battingSide & 1];
        tiredness = std::uint16_t(tiredness + 1);
    }
    Current.inningsOver = std::uint16_t(result);
    // A result of 1 means the innings is over, which also ends the over, even after three balls.
    if (Current.legalBalls >= 6 || result == 1) {
        // The weather and the outfield move on at the sixth legal ball, which nothing else of the
        // delivery reads.
        if (Current.legalBalls == 6) {
            // Skipped when the innings ends earlier in the over: a last wicket on the third ball
            // leaves weather and outfield as they are.
            UpdateWeatherAndOutfield();
        }
        PostMainWindowMessageOnce(WM_ENDOVER, Current.overNumber);
    } else {
        PostMainWindowMessageOnce(WM_BALLPLAYED, 0);
    }
}
