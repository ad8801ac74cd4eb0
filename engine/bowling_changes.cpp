// The computer captain's bowling: spells, opening bowlers, bowling changes and the new ball.
#include "engine/bowling_changes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "data/innings_record.h"
#include "data/none.h"
#include "data/state.h"
#include "engine/entered_aggression.h"
#include "engine/rule_tables.h"
#include "engine/test_access.h"

namespace {

// Works out who bowls each over from Current's spell counters, its bowler list and its place in
// the rotation through that list. SetUpFieldingSide fills these for an innings, and
// MakeBowlingChange then runs at each over's end: it shortens the spell just used, swaps ends,
// considers the new ball and replaces the man now due if his spell is used up.
// ChooseOpeningBowlers restarts two spells and, for a new day, sets newDayBowlersChosen, which the
// next MakeBowlingChange clears after doing no more than the swap.
constexpr int kLastPosition = 10;
constexpr int kMostAggressive = 10;

struct SpellLengths {
    std::uint16_t normal;
    std::uint16_t longest;
};

// Lengths are in overs. Among the listed types a higher number means a shorter spell, and a type
// of -1 stores kNone16 in both fields instead of a length.
SpellLengths SpellLengthsOf(int bowlingType) {
    switch (bowlingType) {
    case -1:
        return {kNone16, kNone16};
    case 1:
    case 2:
    case 4:
        return {12, 18};
    case 8:
        return {9, 14};
    case 16:
        return {8, 12};
    case 32:
        return {7, 11};
    case 64:
        return {6, 9};
    default:
        return {4, 8};
    }
}

bool IsPosition(int value) {
    return value >= 0 && value <= kLastPosition;
}

std::uint16_t RaiseAggression(int aggression, int by) {
    return std::uint16_t(std::min(aggression + by, kMostAggressive));
}

// A new spell: nothing bowled in it, the side's team aggression, and runs counted from now.
void StartSpell(int position, int side) {
    FielderSpell& spell = Current.fielders[position];
    // Cuts made in an earlier spell are forgotten here, as CutSpellOfBowler lowers spellLimit
    // itself and leaves normalSpell alone.
    spell.spellLimit = spell.normalSpell;
    spell.spellOvers = 0;
    ClearSpellFigures(spell);
    Current.bowlingAggression[position] = Current.teamAggression[side];
    Current.fielderRunsMark[position].runsMark =
        std::int16_t(CurrentInnings->bowlers[position].runs);
}

// The man who has just bowled becomes otherBowler, which is how FindReplacement knows to pass him
// over for the next over.
void ChangeEnds() {
    const std::uint16_t bowler = Current.bowler;
    Current.bowler = Current.otherBowler;
    Current.otherBowler = bowler;
}

// Overs off the spell for a tiring bowler by his fatigue, which cuts no more from 56 on.
constexpr int FatigueCutByRule(int fatigue) {
    // The steps add up: a fatigue of 50 cuts 3 overs, 54 cuts 4, and 56 cuts 4 + 5 = 9.
    return (fatigue >= 32) + (fatigue >= 40) + (fatigue >= 48) + (fatigue >= 54) +
           (fatigue >= 56 ? 5 : 0);
}

// The cuts of the fatigues up to 56, read in place of the rule, as every over asks.
constexpr int kMostCuttingFatigue = 56;
constexpr auto kFatigueCuts = Tabled<std::uint8_t, kMostCuttingFatigue + 1>(FatigueCutByRule);

// Overs off the spell for a tiring bowler and for one who has just been hit.
int SpellCut(int fatigue, int runsInOver) {
    int cut = kFatigueCuts[std::size_t(std::min(fatigue, kMostCuttingFatigue))];
    // Six runs cost one over and every further three another: 12 runs cut 3 overs, and from 36
    // runs on the cut stays at 11.
    if (runsInOver >= 6) {
        cut += std::min((runsInOver - 6) / 3 + 1, 11);
    }
    return cut;
}

// Overs bowled rise while the limit falls, and the spell is over once they meet. With 4 overs
// bowled of a limit of 9, a fatigue of 40 and 12 runs in the over give 5 overs against 9 - 2 - 3 =
// 4, so he is due to come off. The fatigue cut is taken again after every over.
void CutSpellOfBowler(int bowler, int runsBeforeOver) {
    FielderSpell& spell = Current.fielders[bowler];
    spell.spellOvers = std::uint16_t(spell.spellOvers + 1);
    const int runsInOver = CurrentInnings->bowlers[bowler].runs - runsBeforeOver;
    const int limit = spell.spellLimit - SpellCut(spell.fatigue, runsInOver);
    spell.spellLimit = std::uint16_t(std::max(limit, 0));
}

bool IsAmongFirstTwo(int position) {
    const int entry = FindBowlerInList(position);
    return entry >= 0 && entry < 2;
}

// The new ball is taken when one of the first two of the list is due to bowl; otherwise, when
// neither current bowler is, the other one's spell ends so that the first two come back on.
bool ConsiderNewBall(int side) {
    if (Current.ballOvers < Options.oversBeforeNewBall ||
        CurrentInnings->state != kInningsInProgress) {
        return false;
    }
    if (IsAmongFirstTwo(Current.bowler)) {
        Current.ballOvers = 0;
        Current.ballWear = 0;
        Current.bounce = std::uint16_t(std::max(Current.bounce - 30, 0));
        Current.teamAggression[side] = RaiseAggression(Current.teamAggression[side], 5);
        for (auto& aggression : Current.bowlingAggression) {
            aggression = RaiseAggression(aggression, 5);
        }
        return true;
    }
    const int other = Current.otherBowler;
    if (!IsAmongFirstTwo(other) && IsPosition(other)) {
        // The other bowler is not due now. His spell is marked as used up so that he goes when the
        // ends next change, and the rotation restarts at the top so that the search meets the
        // first two entries first.
        Current.rotationPosition = 0;
        Current.fielders[other].spellOvers = Current.fielders[other].spellLimit;
    }
    return false;
}

// The rotation is at least four bowlers long, and never longer than the list.
int RepairRotationLength(int side) {
    int length = Current.rotationLength;
    if (length == 0) {
        length = Current.frontLineBowlers[side];
        if (length == 0) {
            length = Current.rotationBowlers[side];
            Current.frontLineBowlers[side] = std::uint16_t(length);
        }
    }
    // A short rotation also resets both of the side's counts, which AdvanceRotation uses as the
    // bounds for narrowing and widening.
    if (length < 4) {
        length = 4;
        Current.frontLineBowlers[side] = 4;
        Current.rotationBowlers[side] = 4;
    }
    length = std::min(length, kLastPosition);
    Current.rotationLength = std::uint16_t(length);
    return length;
}

// The next bowler of the rotation other than the two who bowled the last overs, or -1.
int FindReplacement(int side, int length, int replaced) {
    int position = Current.rotationPosition <= kLastPosition ? Current.rotationPosition : 0;
    int rotations = Current.rotationsCompleted;
    int found = -1;
    // Entries 0 to length are each tried once from any start in that range: with a length of 4 and
    // a start at 3, the order is 3, 4, 0, 1, 2.
    for (int tried = 0; tried <= length && found < 0; ++tried) {
        const int entry = Current.bowlerList[position][side];
        if (IsPosition(entry) && entry != Current.otherBowler && entry != replaced) {
            found = entry;
        } else if (position < length) {
            ++position;
        } else {
            position = 0;
            ++rotations;
        }
    }
    // On success the position rests on the entry found, and AdvanceRotation steps past it. After a
    // failed search from within the range it is back where it began, with one more rotation
    // counted.
    Current.rotationPosition = std::uint16_t(position);
    Current.rotationsCompleted = std::uint16_t(rotations);
    return found;
}

// After a change the rotation moves on; from the fourth rotation on, every second one narrows it
// to the front-line bowlers when six are down, or widens it otherwise.
void AdvanceRotation(int side, int length) {
    int position = Current.rotationPosition + 1;
    if (position == length) {
        const int rotations = Current.rotationsCompleted + 1;
        Current.rotationsCompleted = std::uint16_t(rotations);
        if (rotations < 4 || rotations % 2 == 1) {
            position = 0;
        } else if (CurrentInnings->wickets >= 6) {
            if (length > std::max<int>(Current.frontLineBowlers[side], 4)) {
                position = 0;
                --length;
            }
        } else if (length < std::max<int>(Current.rotationBowlers[side], 4)) {
            ++length;
        }
    }
    Current.rotationPosition = std::uint16_t(position);
    Current.rotationLength = std::uint16_t(length);
}

} // namespace

void SetUpFieldingSide() {
    const int side = FieldingSide();
    Current.progress.engine.newDayBowlersChosen = 0;
    for (int position = 0; position <= kLastPosition; ++position) {
        const SpellLengths lengths = SpellLengthsOf(XIPlayer(side, position).bowlingType);
        Current.fielders[position].normalSpell = lengths.normal;
        Current.fielders[position].longestSpell = lengths.longest;
    }
    Current.bowler = Current.bowlerList[0][side];
    Current.otherBowler = Current.bowlerList[1][side];
    for (const int position : {int(Current.bowler), int(Current.otherBowler)}) {
        if (IsPosition(position)) {
            Current.fielders[position].spellLimit = Current.fielders[position].normalSpell;
            Current.fielders[position].spellOvers = 0;
            Current.bowlingAggression[position] = kMostAggressive;
        }
    }
    Current.rotationLength = Current.frontLineBowlers[side];
    Current.rotationsCompleted = 0;
    // Entries 0 and 1 are already bowling, so the first change looks from the third entry on.
    Current.rotationPosition = 2;
    Current.teamAggression[side] = kMostAggressive;
    ApplyEnteredBowlingAggression(side);
}

StartingBowlers ChooseOpeningBowlers(int kind) {
    const int side = FieldingSide();
    const int first = Current.bowlerList[0][side];
    const int second = Current.bowlerList[1][side];
    if (CurrentInnings->state != kInningsInProgress || CurrentInnings->wickets >= 10 ||
        !IsPosition(first) || !IsPosition(second)) {
        return StartingBowlers{false, 0, 0};
    }
    // A new day's pair goes through one more change of ends before a ball is bowled, so the last
    // over's bowler stays in Current.bowler if he is first in the list, and his partner starts.
    // After a stoppage there is no such swap, and Current.bowler starts himself.
    const bool firstStarts =
        kind == kNewDayBowlers ? Current.bowler == first : Current.otherBowler != first;
    Current.bowler = std::uint16_t(firstStarts ? first : second);
    Current.otherBowler = std::uint16_t(firstStarts ? second : first);
    const int bowler = Current.bowler;
    const int other = Current.otherBowler;
    StartSpell(bowler, side);
    StartSpell(other, side);
    // StartSpell has already copied the old team value to both bowlers, so each ends 2 up, as the
    // team does. Raising the team before it would give them 4.
    Current.teamAggression[side] = RaiseAggression(Current.teamAggression[side], 2);
    Current.bowlingAggression[bowler] = RaiseAggression(Current.bowlingAggression[bowler], 2);
    Current.bowlingAggression[other] = RaiseAggression(Current.bowlingAggression[other], 2);
    if (kind == kNewDayBowlers) {
        Current.progress.engine.newDayBowlersChosen = 1;
    }
    ApplyEnteredBowlingAggression(side);
    return kind == kNewDayBowlers ? StartingBowlers{true, other, bowler}
                                  : StartingBowlers{true, bowler, other};
}

BowlingChange MakeBowlingChange(int runsBeforeOver) {
    const int side = FieldingSide();
    BowlingChange change{false, false, -1, -1};
    if (Current.progress.engine.newDayBowlersChosen != 0) {
        ChangeEnds();
        Current.progress.engine.newDayBowlersChosen = 0;
        ApplyEnteredBowlingAggression(side);
        return change;
    }
    if (IsPosition(Current.bowler)) {
        CutSpellOfBowler(Current.bowler, runsBeforeOver);
    }
    ChangeEnds();
    // This must come before the replacement: the new ball raises the team aggression, which
    // StartSpell then copies to a newcomer.
    change.newBallTaken = ConsiderNewBall(side);
    const int length = RepairRotationLength(side);
    const int due = Current.bowler;
    if (IsPosition(due) && Current.fielders[due].spellOvers >= Current.fielders[due].spellLimit) {
        const int replacement = FindReplacement(side, length, due);
        // With nobody else to turn to, the tired bowler carries on, and the search is made again
        // when he is next due.
        if (replacement >= 0) {
            Current.bowler = std::uint16_t(replacement);
            StartSpell(replacement, side);
            change.bowlerReplaced = true;
            change.replacedBowler = due;
            change.newBowler = replacement;
            AdvanceRotation(side, length);
        }
    }
    ApplyEnteredBowlingAggression(side);
    return change;
}

int FindBowlerInList(int position) {
    const int side = FieldingSide();
    for (int entry = 0; entry < kLastPosition; ++entry) {
        if (Current.bowlerList[entry][side] == position) {
            return entry;
        }
    }
    return -1;
}
