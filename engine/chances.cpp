// The chances of a delivery: bowled, LBW appeals, stumpings, catches and run-outs, live and
// read back in a replay.
#include "engine/chances.h"

#include <algorithm>
#include <initializer_list>

#include "data/state.h"
#include "engine/ball_icon.h"
#include "engine/escape_texts.h"
#include "engine/pace_class.h"
#include "engine/random_generator.h"
#include "engine/replay_log.h"
#include "engine/replay_values.h"
#include "engine/scoring.h"
#include "engine/state.h"
#include "engine/take_wicket.h"
#include "engine/test_access.h"

namespace {

// Plays a delivery that might take a wicket. The Draw functions pick the people and a difficulty d
// at random; a skill of at least d sends the wicket to TakeWicket, and a near miss is recorded in
// the replay log and handed to a shared helper for points, outcome and text. The Replay functions
// read the recorded bytes and call the same helpers, so both routes must agree on how the bytes
// are packed.
constexpr int kLbwMessageBit = 5;
constexpr int kDroppedCatchMessageBit = 6;
constexpr int kMissedStumpingMessageBit = 7;
constexpr int kMissedRunOutMessageBit = 8;

constexpr int kCatchDropped = 21;
constexpr int kRunOutMissed = 23;
constexpr int kLbwTurnedDown = 27;
constexpr int kStumpingMissed = 28;

constexpr int kHighestDifficulty = 14;
constexpr int kHighestStumpingDifficulty = 79;
// Added to the fielder's position in a run-out's byte: position 7 with the non-striker in danger
// is 135. Positions need only the low four bits, so the two never overlap.
constexpr int kNonStrikerInDanger = 128;

int Bowler() {
    return XIPositionOf(Current.bowler);
}
int Keeper() {
    return XIPositionOf(CurrentInnings->keeper);
}

const PlayerStructure& FieldingPlayer(int position) {
    return XIPlayer(CurrentInnings->fieldingSide, position);
}
const char* FielderName(int position) {
    return XIDisplayName(CurrentInnings->fieldingSide, position);
}
const char* StrikerName() {
    return XIDisplayName(CurrentInnings->battingSide, XIPositionOf(Current.striker));
}

void AddFieldingPoints(int position, int points) {
    std::int16_t& fielding =
        CurrentTest->fieldingPoints[position][CurrentInnings->fieldingSide & 1];
    fielding = std::int16_t(fielding + points);
}

void Record(std::initializer_list<int> bytes) {
    for (const int byte : bytes) {
        AppendReplayByte(CurrentTest->replayLog, unsigned(byte));
    }
}

// The escape's mark on the over; its code is the delivery's outcome.
void MarkEscape(int code) {
    Current.lastOutcome = std::uint16_t(code);
    DrawBallIcon();
}

// Spinners and keepers bowl the stumping chances; anyone quicker gets a catch instead.
bool BowlerGivesStumpingChances() {
    return FieldingPlayer(Bowler()).bowlingType <= 2;
}

void TurnDownLbwAppeal(int d) {
    MarkEscape(kLbwTurnedDown);
    // In live play d is above the skill here, so the margin is at least 1: a skill of 40 and a d
    // of 55 give 15.
    const int margin = d - FieldingPlayer(Bowler()).bowlingSkill;
    WriteEscape(LbwAppealText(GradeLbwAppeal(margin), StrikerName(), FielderName(Bowler())),
                kLbwMessageBit, "LBW Appeal");
}

void MissStumping(int d) {
    // The easier the chance, the dearer the miss: a d of 20 costs 120 points and a d of 79 costs
    // 2.
    AddFieldingPoints(Keeper(), -2 * (80 - d));
    MarkEscape(kStumpingMissed);
    WriteEscape(MissedStumpingText(GradeStumping(d), FielderName(Keeper()), StrikerName(),
                                   FielderName(Bowler())),
                kMissedStumpingMessageBit, "Stumping Chance");
}

// A keeper pays for every drop; anyone else only for one that was within his reach.
void DropCatch(int fielder, int d) {
    AddFieldingPoints(fielder, -10 * (fielder == Keeper() ? 15 - d : 10 - d));
    MarkEscape(kCatchDropped);
    WriteEscape(DroppedCatchText(GradeCatchOrRunOut(d), FielderName(fielder), StrikerName(),
                                 FielderName(Bowler())),
                kDroppedCatchMessageBit, "Catching Chance");
}

// The runs taken, then the text naming whoever has the strike after them.
int MissRunOut(int fielder, int d, int runs) {
    AddFieldingPoints(fielder, -10 * (10 - d));
    Current.lastOutcome = kRunOutMissed;
    return ScoreRuns(runs);
}

void WriteMissedRunOut(int fielder, int d) {
    WriteEscape(MissedRunOutText(GradeCatchOrRunOut(d), FielderName(fielder), StrikerName()),
                kMissedRunOutMessageBit, "Run out Chance");
}

int DrawRunsOfMissedRunOut() {
    // Of the ten values one gives three runs, one gives two, four give a single and four give
    // none.
    const int e = Draw(10);
    if (e == 0) {
        return 3;
    }
    if (e == 1) {
        return 2;
    }
    return e <= 5 ? 1 : 0;
}

} // namespace

int DrawChance() {
    // Of the 100 values 7 are bowled, 23 LBW appeals, 3 stumpings, 64 catches and 3 run-outs.
    const int d = Draw(100);
    if (d < 7) {
        return TakeWicket(kBowled, 0, 0);
    }
    if (d < 30) {
        return DrawLbwAppeal();
    }
    if (d < 33) {
        return DrawStumpingChance();
    }
    if (d < 97) {
        return DrawCatchingChance();
    }
    return DrawRunOutChance(-1);
}

int DrawLbwAppeal() {
    // The quicker the bowler, the likelier his appeal is upheld.
    const int d = Draw(90 - 5 * (GetBowlerPaceClass() - 3));
    if (FieldingPlayer(Bowler()).bowlingSkill >= d) {
        return TakeWicket(kLbw, 0, 0);
    }
    Record({kLbwTurnedDown, d});
    TurnDownLbwAppeal(d);
    return 0;
}

int DrawStumpingChance() {
    if (!BowlerGivesStumpingChances()) {
        return DrawCatchingChance();
    }
    const int d = Draw(80);
    const int k = FieldingPlayer(Keeper()).bowlingSkill;
    if (k >= d) {
        return TakeWicket(kStumped, Keeper(), d);
    }
    // With a skill of 50, a d up to 50 is a stumping, 51 to 59 a recorded miss, and from 60 on the
    // ball passes with no record or text.
    if (d >= k + 10) {
        return 0;
    }
    Record({kStumpingMissed, d});
    MissStumping(d);
    return 0;
}

int DrawCatchingChance() {
    int fielder = Draw(13);
    // Draws of 11 and 12 also go to the keeper, so he gets three of the 13 values and each other
    // fielder one.
    if (fielder > 10) {
        fielder = Keeper();
    }
    const int d = Draw(15);
    if (FieldingPlayer(fielder).fieldingSkill >= d) {
        return TakeWicket(kCaught, fielder, d);
    }
    // Only the keeper is charged with a drop at 10 or more. For anyone else DropCatch's 10 - d
    // would be zero or turn into a gain.
    if (fielder != Keeper() && d >= 10) {
        return 0;
    }
    // The fielder goes in the high four bits and d, at most 14, in the low four: fielder 7 and d 9
    // make 121, which ReplayCatchingChance splits again.
    Record({kCatchDropped, fielder * 16 + d});
    DropCatch(fielder, d);
    return 0;
}

int DrawRunOutChance(int runs) {
    const int fielder = Draw(11);
    const int d = Draw(15);
    const int inDanger = Draw(2) * kNonStrikerInDanger;
    if (FieldingPlayer(fielder).fieldingSkill >= d) {
        return TakeWicket(kRunOut, fielder + inDanger, d);
    }
    if (d >= 10) {
        return 0;
    }
    // The two bytes recorded below do not hold the runs, so a replay has to be given them by its
    // caller.
    const int result = MissRunOut(fielder, d, runs < 0 ? DrawRunsOfMissedRunOut() : runs);
    Record({fielder + inDanger, d});
    WriteMissedRunOut(fielder, d);
    return result;
}

int ReplayLbwAppeal() {
    TurnDownLbwAppeal(ReadCheckedReplayByte(94, 94));
    return 0;
}

// The code says a stumping was missed, so it is replayed as one whatever the bowler's type now.
int ReplayStumpingChance() {
    MissStumping(ReadCheckedReplayByte(kHighestStumpingDifficulty, kHighestStumpingDifficulty));
    return 0;
}

int ReplayCatchingChance() {
    const int detail = ReadCheckedReplayByte(255, 0);
    const int fielder = detail >> 4;
    const int d = detail & 15;
    // Four bits can hold up to 15, so a damaged byte may name a fielder or a d that no draw gives.
    // The fault is flagged and both are clamped, which keeps the points index within the eleven.
    if (fielder > 10 || d > kHighestDifficulty) {
        ReplayFault = true;
    }
    DropCatch(std::min(fielder, 10), std::min(d, kHighestDifficulty));
    return 0;
}

int ReplayRunOutChance(int runs) {
    const int detail = ReadCheckedReplayByte(255, 0);
    const int d = ReadCheckedReplayByte(kHighestDifficulty, 0);
    int fielder = detail & 15;
    // Valid bytes are 0 to 10 and 128 to 138. Testing all bits but the danger flag also catches a
    // byte such as 16, whose low four bits alone would look like fielder 0.
    if ((detail & ~kNonStrikerInDanger) > 10) {
        ReplayFault = true;
        fielder = 0;
    }
    const int result = MissRunOut(fielder, d, runs);
    WriteMissedRunOut(fielder, d);
    return result;
}
