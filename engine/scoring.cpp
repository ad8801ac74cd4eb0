// The outcomes of a delivery that score: runs off the bat, wides, no-balls, leg byes and byes.
#include "engine/scoring.h"

#include <utility>

#include "data/state.h"
#include "engine/ball_by_ball_lines.h"
#include "engine/ball_icon.h"
#include "engine/crease_texts.h"
#include "engine/match_flow.h"
#include "engine/match_screen.h"
#include "engine/pace_class.h"
#include "engine/random_generator.h"
#include "engine/replay_log.h"
#include "engine/replay_values.h"
#include "engine/test_access.h"

namespace {

// Turns a scoring delivery into changes to the innings, the players' figures and points, and the
// replay log. The handlers settle their amount first, add it to the tallies, record one outcome
// code and then ask whether the target is reached, which only works once the runs are in.
// DrawExtrasOutcome picks one of the extras handlers, and these find their own amount when given a
// negative one. The delivery must already stand in the ball counts, because wides and no-balls
// take it out again.
int Striker() {
    return XIPositionOf(Current.striker);
}
int Bowler() {
    return XIPositionOf(Current.bowler);
}

// A batsman kept from the strike refuses the runs that would give it to him.
int AfterProtection(int runs) {
    // A replay's amounts were logged after protection, so they pass unchanged, as they do when
    // protectedBatsman is above 10.
    if (IsReplay() || Current.protectedBatsman > 10) {
        return runs;
    }
    const bool nonStriker = Current.protectedBatsman == Current.nonStriker;
    const bool striker = Current.protectedBatsman == Current.striker;
    const int ball = Current.legalBalls;
    const bool early = ball >= 1 && ball <= 4;
    const bool late = ball >= 5 && ball <= 6;
    // Odd runs swap the ends at once, and the end of the over swaps them again. So a protected
    // non-striker turns a three on ball 2 into a two, but a two on ball 6 into a one.
    switch (runs) {
    case 3:
        return (nonStriker && early) || (striker && late) ? 2 : 3;
    case 2:
        return (nonStriker && late) || (striker && ball >= 1 && ball <= 3) ? 1 : 2;
    case 1:
        return (nonStriker && early) || (striker && late) ? 0 : 1;
    default:
        return runs;
    }
}

void Record(int code) {
    Current.lastOutcome = std::uint16_t(code);
    DrawBallIcon();
    if (IsInteractivePlay()) {
        if (const auto draw = InstalledMatchScreen().drawScoreboard) {
            draw();
        }
    }
    // A replay's log already holds this outcome, and appending would overwrite bytes at the cursor
    // it reads from.
    if (!IsReplay()) {
        AppendReplayByte(CurrentTest->replayLog, unsigned(code));
    }
}

int TargetReached() {
    // A target of 0 means there is none; drawing level with any other target reaches it.
    if (Current.target == 0 || CurrentInnings->runs < Current.target) {
        return 0;
    }
    CurrentInnings->state = kInningsTestDecided;
    FinishBallByBallOverLine();
    EndBallByBallOverBlock();
    return 1;
}

void ChangeStrikeOnOdd(int runs) {
    if (runs % 2 != 0) {
        std::swap(Current.striker, Current.nonStriker);
    }
}

void AddExtras(int runs) {
    CurrentInnings->extras = std::uint8_t(CurrentInnings->extras + runs);
    CurrentInnings->runs = std::uint16_t(CurrentInnings->runs + runs);
}

// A wide or no-ball is no legal ball of the over, the bowler, his spell or the innings.
void TakeBackLegalBall() {
    // These counts are unsigned, so each must already include this delivery: taking one from 0
    // would wrap to 65535.
    Current.legalBalls = std::uint16_t(Current.legalBalls - 1);
    CurrentInnings->bowlers[Bowler()].balls =
        std::uint16_t(CurrentInnings->bowlers[Bowler()].balls - 1);
    Current.fielders[Bowler()].spellBalls =
        std::uint16_t(Current.fielders[Bowler()].spellBalls - 1);
    CurrentInnings->balls = std::uint16_t(CurrentInnings->balls - 1);
}

void ChargeBowler(int runs) {
    if ((Options.matchBits & kExtrasInBowlerAnalysis) != 0) {
        CurrentInnings->bowlers[Bowler()].runs =
            std::uint16_t(CurrentInnings->bowlers[Bowler()].runs + runs);
        Current.fielders[Bowler()].spellRuns =
            std::uint16_t(Current.fielders[Bowler()].spellRuns + runs);
    }
}

void AddBowlingPoints(int points) {
    std::int16_t& bowling = CurrentTest->bowlingPoints[Bowler()][CurrentInnings->fieldingSide & 1];
    bowling = std::int16_t(bowling + points);
}

} // namespace

int ScoreRuns(int runs) {
    const int n = AfterProtection(runs);
    // A single refused down to nothing leaves here, before anything is counted or logged.
    if (n == 0 && Current.lastOutcome == 1) {
        return 0;
    }
    BatsmanInnings& batsman = CurrentInnings->batsmen[Striker()];
    // Taken as 32 bits: the remainder of a 16-bit field compiles to a longer sequence.
    const std::uint32_t runsAfter = batsman.runs + unsigned(n);
    batsman.runs = std::uint16_t(runsAfter);
    BowlerInnings& bowler = CurrentInnings->bowlers[Bowler()];
    bowler.runs = std::uint16_t(bowler.runs + n);
    Current.fielders[Bowler()].spellRuns = std::uint16_t(Current.fielders[Bowler()].spellRuns + n);
    CurrentInnings->runs = std::uint16_t(CurrentInnings->runs + n);
    // The whole-number division makes steps of 192: a rating of 0 gives 4, and 192 gives 5.
    const int q = (PlayedBowlingRating(CurrentInnings->fieldingSide, Bowler()) + 768) / 192;
    std::int16_t& points = CurrentTest->battingPoints[Striker()][CurrentInnings->battingSide & 1];
    if (n == 4) {
        batsman.fours = std::uint8_t(batsman.fours + 1);
        points = std::int16_t(points + 3 * q);
        Current.ballWear = std::uint16_t(Current.ballWear + 1);
        Current.bounce = std::uint16_t(Current.bounce + 1);
    } else if (n == 6) {
        batsman.sixes = std::uint8_t(batsman.sixes + 1);
        points = std::int16_t(points + 6 * q);
        Current.ballWear = std::uint16_t(Current.ballWear + 3);
        Current.bounce = std::uint16_t(Current.bounce + 1);
    }
    // This comes on top of the boundary bonus, so with q at 4 a four earns 12 + 16 = 28 points and
    // a six 24 + 24 = 48.
    points = std::int16_t(points + n * q);
    // Outcomes 1 and 23 are bases that the runs are added to, so a four becomes 5 or 27; other
    // outcomes keep their code whatever the runs.
    const int code = Current.lastOutcome == 1 || Current.lastOutcome == 23 ? Current.lastOutcome + n
                                                                           : Current.lastOutcome;
    Record(code);
    // The runs took him past a fifty when fewer of his runs lie past his last fifty than were
    // added.
    if (int(runsAfter % 50) < n) {
        // From 48, a four makes 52, whose remainder 2 is below 4; from 44 it makes 48, and nothing
        // is written.
        WriteBattingMilestone();
    }
    WritePartnershipMilestone(n);
    if (TargetReached() != 0) {
        return 1;
    }
    ChangeStrikeOnOdd(n);
    return 0;
}

// One draw from 0 to 24 is split by pace class, each test taking what the earlier ones left. For
// class 4, k is 3: 0 to 1 is a wide, 2 to 9 a no-ball, 10 to 14 byes, 15 to 19 nothing and 20 to
// 24 leg byes. For class 2 no draw gives a wide.
int DrawExtrasOutcome() {
    const int k = GetBowlerPaceClass() - 1;
    const int d = Draw(25);
    if (d < k - 1) {
        return ScoreWide(-1);
    }
    if (d <= 3 * k) {
        return ScoreNoBall();
    }
    if (d < 5 * k) {
        return ScoreByes(-1);
    }
    if (d >= 20) {
        return ScoreLegByes(-1);
    }
    return 0;
}

int ScoreWide(int runs) {
    const int n = runs < 0 ? Options.wideRuns : runs;
    TakeBackLegalBall();
    BatsmanInnings& batsman = CurrentInnings->batsmen[Striker()];
    // A wide does not count as a ball faced; ScoreNoBall leaves this count alone.
    batsman.balls = std::uint16_t(batsman.balls - 1);
    BowlerInnings& bowler = CurrentInnings->bowlers[Bowler()];
    bowler.wides = std::uint8_t(bowler.wides + 1);
    Current.fielders[Bowler()].spellWides = std::uint8_t(Current.fielders[Bowler()].spellWides + 1);
    ChargeBowler(n);
    CurrentInnings->wides = std::uint8_t(CurrentInnings->wides + n);
    AddExtras(n);
    // A wide of no runs needs its own code, since 7 + 0 would equal the code of a six, 1 + 6.
    Record(n == 0 ? kWideOfNoRuns : 7 + n);
    WritePartnershipMilestone(n);
    AddBowlingPoints(-6);
    return TargetReached();
}

int ScoreNoBall() {
    // For these bowling types the delivery stays a legal ball and no outcome is recorded here.
    if (XIPlayer(CurrentInnings->fieldingSide, Bowler()).bowlingType <= 2) {
        return 0;
    }
    TakeBackLegalBall();
    BowlerInnings& bowler = CurrentInnings->bowlers[Bowler()];
    bowler.noBalls = std::uint8_t(bowler.noBalls + 1);
    Current.fielders[Bowler()].spellNoBalls =
        std::uint8_t(Current.fielders[Bowler()].spellNoBalls + 1);
    AddBowlingPoints(-6);
    const int n = Options.noBallRuns;
    ChargeBowler(n);
    CurrentInnings->noBalls = std::uint8_t(CurrentInnings->noBalls + n);
    AddExtras(n);
    Record(64);
    WritePartnershipMilestone(n);
    return TargetReached();
}

int ScoreLegByes(int runs) {
    int n = runs;
    if (n < 0) {
        n = Draw(4) + 1;
        // Threes become singles, so a drawn amount is 1 in two cases of four, and 2 or 4 in one
        // each.
        if (n == 3) {
            n = 1;
        }
    }
    n = AfterProtection(n);
    if (n == 0) {
        return 0;
    }
    CurrentInnings->legByes = std::uint8_t(CurrentInnings->legByes + n);
    AddExtras(n);
    Record(11 + n);
    WritePartnershipMilestone(n);
    ChangeStrikeOnOdd(n);
    return TargetReached();
}

int ScoreByes(int runs) {
    int n = runs;
    if (n < 0) {
        const int keeper = XIPositionOf(CurrentInnings->keeper);
        // The keeper's bowlingSkill is his chance in 50 of preventing byes: 30 stops the draws 0
        // to 29, and 50 or more stops them all.
        if (Draw(50) < XIPlayer(CurrentInnings->fieldingSide, keeper).bowlingSkill) {
            return 0;
        }
        n = Draw(4) + 1;
        if (n == 3) {
            // A drawn three runs on to four against the fastest class, 5, and otherwise becomes a
            // single.
            n = GetBowlerPaceClass() == 5 ? 4 : 1;
        }
    }
    n = AfterProtection(n);
    if (n == 0) {
        return 0;
    }
    CurrentInnings->byes = std::uint8_t(CurrentInnings->byes + n);
    AddExtras(n);
    Record(15 + n);
    std::int16_t& keeping = CurrentTest->fieldingPoints[XIPositionOf(CurrentInnings->keeper)]
                                                       [CurrentInnings->fieldingSide & 1];
    // Each bye costs the keeper 6 fielding points, so four byes cost 24.
    keeping = std::int16_t(keeping - 6 * n);
    WritePartnershipMilestone(n);
    ChangeStrikeOnOdd(n);
    return TargetReached();
}
