// A wicket: the dismissal in the scorecard and the fall of wickets, the points, the texts and the
// next batsman with his aggression.
#include "engine/take_wicket.h"

#include <algorithm>
#include <utility>

#include "data/state.h"
#include "engine/aggression_after_wicket.h"
#include "engine/ball_by_ball_lines.h"
#include "engine/ball_icon.h"
#include "engine/batting_order.h"
#include "engine/clock_time.h"
#include "engine/crease_texts.h"
#include "engine/match_clock.h"
#include "engine/match_flow.h"
#include "engine/match_logs.h"
#include "engine/match_position.h"
#include "engine/match_screen.h"
#include "engine/pair_aggressions.h"
#include "engine/per_over_rule.h"
#include "engine/replay_log.h"
#include "engine/replay_values.h"
#include "engine/side_control.h"
#include "engine/state.h"
#include "engine/test_access.h"
#include "engine/test_commands.h"
#include "engine/text_format.h"

namespace {

// Carries a dismissal from the scorecard to the next batsman at the crease. TakeWicket drives the
// other functions in a fixed order: the fielder's credit, the dismissal, the texts, then the end
// of the innings or a new striker with his aggressions. In play the choices are appended to the
// Test's replay log, and a replay reads them back at the matching points, so moving an append
// means moving its read as well. All steps work on the shared Current, CurrentInnings and
// CurrentTest.
constexpr std::uint16_t kUnset = 65535;
constexpr int kNonStrikerOut = 128;

// A way of being out without a case of its own gives 32. The result becomes the last outcome and,
// in play, the first byte logged for the wicket.
int OutcomeCodeOf(int howOut) {
    switch (howOut) {
    case kCaught:
        return 33;
    case kRunOut:
        return 35;
    case kLbw:
        return 36;
    case kStumped:
        return 37;
    default:
        return 32;
    }
}

// Decides both who is credited and whether two more bytes follow the outcome code in the log, so
// play and replay must get the same answer.
bool HasFielder(int howOut) {
    return howOut == kCaught || howOut == kRunOut || howOut == kStumped;
}

struct Chance {
    int fielder;
    int nonStrikerOut;
    int difficulty;
};

// The fielder and the difficulty of a taken chance as the log holds them; a run out also tells
// whether the non-striker was out.
Chance ReadChance(int howOut) {
    const int detail = ReadCheckedReplayByte(255, 0);
    const int d = ReadCheckedReplayByte(howOut == kStumped ? 79 : 14, 0);
    // Only a run out has the flag taken off: a byte of 131 is then fielder 3 with the non-striker
    // out, while for a catch it stays 131 and fails the check below.
    const int nonStrikerOut = howOut == kRunOut ? detail & kNonStrikerOut : 0;
    int fielder = detail - nonStrikerOut;
    // The fielder indexes the points and the bowling figures, so a number past 10 marks the replay
    // as faulty and goes on as 0.
    if (fielder > 10) {
        ReplayFault = true;
        fielder = 0;
    }
    return {fielder, nonStrikerOut, d};
}

void AddPoints(std::int16_t& points, int change) {
    points = std::int16_t(points + change);
}

// What the fielder earns for the chance he took.
void CreditFielder(int howOut, int fielder, int d) {
    std::int16_t& points = CurrentTest->fieldingPoints[fielder][CurrentInnings->fieldingSide & 1];
    BowlerInnings& figures = CurrentInnings->bowlers[fielder];
    switch (howOut) {
    case kCaught:
        figures.catches = std::uint8_t(figures.catches + 1);
        AddPoints(points, 25 * d);
        break;
    // A run out earns points but has no count in the fielder's figures.
    case kRunOut:
        AddPoints(points, 50 * d);
        break;
    case kStumped:
        figures.stumpings = std::uint8_t(figures.stumpings + 1);
        AddPoints(points, 10 * d);
        break;
    default:
        break;
    }
}

// The dismissal in the scorecard, the points and the fall of wicket; n is the wickets before.
void RecordDismissal(int howOut, int fielder, int n) {
    const int striker = XIPositionOf(Current.striker);
    const int bowler = XIPositionOf(Current.bowler);
    const int batting = CurrentInnings->battingSide & 1;
    const int fielding = CurrentInnings->fieldingSide & 1;
    BatsmanInnings& batsman = CurrentInnings->batsmen[striker];
    batsman.howOut = std::uint16_t(howOut);
    Current.lastBatsmanOut = std::uint16_t(striker);
    const PlayerStructure& player = XIPlayer(batting, striker);
    std::int16_t& battingPoints = CurrentTest->battingPoints[striker][batting];
    if (batsman.runs == 0) {
        // Out without scoring costs one and a half times the batting skill, rounded towards zero:
        // a skill of 15 takes off 22.
        AddPoints(battingPoints, -(player.battingSkill * 3) / 2);
    }
    // Whole fifties only: 49 runs add nothing, 50 add 50 and 130 add 100.
    AddPoints(battingPoints, batsman.runs / 50 * 50);
    CurrentInnings->wickets = std::uint8_t(n + 1);
    // A run out is not the bowler's wicket, so his name, points, spell and figures are left alone.
    if (howOut != kRunOut) {
        batsman.bowler = std::uint8_t(bowler);
        // The better the batsman, the more his wicket is worth: a rating of 0 gives 27 * 4 = 108
        // points, one of 192 gives 27 * 5 = 135.
        AddPoints(CurrentTest->bowlingPoints[bowler][fielding],
                  27 * ((PlayedBattingRating(batting, striker) + 768) / 192));
        FielderSpell& spell = Current.fielders[bowler];
        // A wicket lengthens the spell of a bowler the computer chooses by one, up to his longest
        // spell.
        if (ComputerChoosesBowlers(fielding) && spell.spellLimit < spell.longestSpell) {
            spell.spellLimit = std::uint16_t(spell.spellLimit + 1);
        }
        BowlerInnings& figures = CurrentInnings->bowlers[bowler];
        figures.wickets = std::uint8_t(figures.wickets + 1);
        spell.spellWickets = std::uint8_t(spell.spellWickets + 1);
    }
    if (howOut == kCaught || howOut == kStumped) {
        batsman.fielder = std::uint8_t(fielder);
    }
    // The tenth wicket has n = 9, the last entry this index can reach.
    CurrentInnings->fallOfWickets[std::min(n, 9)] = {
        std::uint8_t(striker), std::uint8_t(Current.nonStriker), CurrentInnings->runs, 0};
}

// The aggressions of the new pair against the bowler: set in a person's boxes, or the
// computer's own values, then recorded; a replay reads them back.
void SetNewPairAggressions() {
    const MatchScreen& screen = InstalledMatchScreen();
    const int first = XIPositionOf(Current.shownBatsmen[0]);
    const int second = XIPositionOf(Current.shownBatsmen[1]);
    const int striker = XIPositionOf(Current.striker);
    const int bowler = XIPositionOf(Current.bowler);
    const int batting = CurrentInnings->battingSide & 1;
    const int fielding = CurrentInnings->fieldingSide & 1;
    auto& batsmen = Current.setBattingAggression;
    auto& bowlers = Current.setBowlingAggression;
    // A replay takes the values from the log alone, so no box opens and no current aggression is
    // copied first.
    if (IsReplay()) {
        RecordOrReadPairAggressions(first, second, bowler);
        return;
    }
    if (IsPersonSide(batting) && screen.runBattingFactorBox != nullptr) {
        // The box comes back until a value is set for this striker against this bowler; a value
        // set earlier means it is not shown at all.
        while (batsmen[striker][bowler] == kUnset) {
            screen.runBattingFactorBox(false);
        }
        Current.battingAggression[striker] = batsmen[striker][bowler];
    } else {
        // Without a person or a box, both batsmen's current aggressions are entered against the
        // bowler, not just the striker's.
        batsmen[first][bowler] = Current.battingAggression[first];
        batsmen[second][bowler] = Current.battingAggression[second];
    }
    if (IsPersonSide(fielding) && screen.runBowlingFactorBox != nullptr) {
        while (bowlers[bowler][striker] == kUnset) {
            screen.runBowlingFactorBox(false);
        }
        Current.bowlingAggression[bowler] = bowlers[bowler][striker];
    } else {
        // The bowler has one current aggression, entered here against both batsmen.
        bowlers[bowler][first] = Current.bowlingAggression[bowler];
        bowlers[bowler][second] = Current.bowlingAggression[bowler];
    }
    RecordOrReadPairAggressions(first, second, bowler);
}

// The commands a person has for the rest of the over with the new pair.
void SetCommandsForRestOfOver() {
    const bool humanBatting = IsPersonSide(CurrentInnings->battingSide);
    const bool humanFielding = IsPersonSide(CurrentInnings->fieldingSide);
    // With the computer captaining both sides there is nobody to give commands to.
    if (!humanBatting && !humanFielding) {
        return;
    }
    SetTestCommand(kNewBowlerButton, 1304, false);
    if (humanFielding) {
        SetTestCommand(kBowlingButton, 1302, true);
    }
    if (humanBatting) {
        SetTestCommand(kBattingButton, 1301, true);
        SetTestCommand(kDeclareButton, 1305, DeclarationAllowed());
    }
    SetTestCommand(kTeamButton, 1303, true);
    SetTestCommand(kNextOverButton, 1308, true);
    ShowWhileWatched(InstalledMatchScreen().drawToolbarAndConditions);
}

} // namespace

// Returns 1 from four places: the tenth wicket, a declaration made in the new batsman's box, a
// replayed declaration, and a session check that returns true.
int TakeWicket(int howOut, int fielder, int difficulty) {
    const bool replay = IsReplay();
    Chance chance{0, 0, 0};
    if (HasFielder(howOut)) {
        // In play the fielder and the flag come packed in one number: 131 splits into fielder 3
        // and 128.
        chance = replay ? ReadChance(howOut)
                        : Chance{fielder & 15, fielder & kNonStrikerOut, difficulty};
        CreditFielder(howOut, chance.fielder, chance.difficulty);
    }
    // From here on the batsman who is out is the striker, whichever end he was at; the scorecard
    // and the choice of his successor rely on it.
    if (chance.nonStrikerOut != 0) {
        std::swap(Current.striker, Current.nonStriker);
    }
    // Taken before RecordDismissal raises the count, as the batting order below needs the earlier
    // number.
    const int n = CurrentInnings->wickets;
    RecordDismissal(howOut, chance.fielder, n);
    const int code = OutcomeCodeOf(howOut);
    Current.lastOutcome = std::uint16_t(code);
    DrawBallIcon();
    ReplayLog& log = CurrentTest->replayLog;
    if (!replay) {
        AppendReplayByte(log, unsigned(code));
        if (HasFielder(howOut)) {
            // Packed in the form ReadChance takes apart, and in the same order: fielder with flag,
            // then difficulty.
            AppendReplayByte(log, unsigned(chance.fielder + chance.nonStrikerOut));
            AppendReplayByte(log, unsigned(chance.difficulty));
        }
    }
    const MatchScreen& screen = InstalledMatchScreen();
    ShowWhileWatched(screen.drawScoreboard);
    FinishBallByBallOverLine();
    EndBallByBallOverBlock();
    WriteDismissalText();
    AdjustBattingAfterWicket();
    AdjustBowlingAfterWicket();
    if (CurrentInnings->wickets >= 10) {
        WriteBallByBallText("\n");
        CurrentInnings->state = kInningsEnded;
        return 1;
    }
    // Kept because Current.striker is about to be overwritten, while the shown pair still holds
    // this number.
    const int out = Current.striker;
    const int batting = CurrentInnings->battingSide;
    if (!replay && IsPersonSide(batting) && screen.runNewBatsmanBox != nullptr) {
        Current.striker = kUnset;
        int chosen = -1;
        // Only a position from 0 to 10 ends the loop, and a declaration is looked at after that.
        while (chosen < 0 || chosen > 10) {
            chosen = screen.runNewBatsmanBox();
        }
        if (CurrentInnings->state == kInningsDeclared) {
            // The innings ends with the batsman who was out at the crease, as its replay has it.
            Current.striker = std::uint16_t(out);
            // The marker takes the place in the log where the new batsman's position would stand.
            AppendReplayByte(log, kDeclarationMarker);
            return 1;
        }
        Current.striker = std::uint16_t(chosen);
    } else if (!replay) {
        ChooseNextBatsman();
    }
    ShowWhileWatched(screen.drawScoreboard);
    ShowWhileWatched(screen.drawAggressionWindow);
    // Checked before the striker is read, since a declaration's marker stands at that point of the
    // log.
    if (ReplayedDeclaration()) {
        return 1;
    }
    if (replay) {
        Current.striker = std::uint16_t(ReadCheckedReplayByte(10, out));
    } else {
        AppendReplayByte(log, Current.striker);
    }
    const int striker = XIPositionOf(Current.striker);
    // The new batsman takes over the shown place of the one who is out, and his partner keeps his
    // own. This comes before the aggressions are set, as they are found through the shown pair.
    for (std::uint16_t& shown : Current.shownBatsmen) {
        if (shown == out) {
            shown = std::uint16_t(striker);
            break;
        }
    }
    SetNewPairAggressions();
    if (LayoutWidth >= 800) {
        ShowWhileWatched(screen.drawAggressionWindow);
    }
    if (CommentaryFile != nullptr) {
        WriteCommentaryText(Format("       %s  %d-%d  New batsman is %s.\n",
                                   SideSquad(batting).name, CurrentInnings->runs,
                                   CurrentInnings->wickets, XIDisplayName(batting, striker)));
    }
    CurrentInnings->batsmen[striker].howOut = kNotOut;
    // The opening pair fill entries 0 and 1, so the first wicket (n = 0) brings in entry 2 and the
    // ninth (n = 8) entry 10.
    CurrentInnings->battingOrder[n + 2] = std::int16_t(striker);
    // The change of batsmen takes two minutes, added before the session check so that they count
    // towards a break.
    Current.timeOfDay = std::uint16_t(AddClockMinutes(Current.timeOfDay, 2));
    bool breakTaken = false;
    if (CheckSessionBreaks(breakTaken, 0)) {
        return 1;
    }
    // With balls left in the over, the scorecard line closed at the wicket is followed by a new
    // one under fresh heads.
    if (Current.legalBalls < 6) {
        WriteBallByBallColumnHeads();
        StartBallByBallOverLine();
        SetCommandsForRestOfOver();
    }
    return 0;
}
