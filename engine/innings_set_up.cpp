// Setting up an innings once it is settled who bats: the record, the conditions, the openers,
// the keeper, the opening bowlers and the first notices.
#include "engine/innings_set_up.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "data/none.h"
#include "data/state.h"
#include "engine/ball_by_ball_lines.h"
#include "engine/batting_order.h"
#include "engine/bowling_changes.h"
#include "engine/captain_notices.h"
#include "engine/ground_conditions.h"
#include "engine/highlights.h"
#include "engine/match_flow.h"
#include "engine/match_logs.h"
#include "engine/match_messages.h"
#include "engine/match_position.h"
#include "engine/match_screen.h"
#include "engine/random_generator.h"
#include "engine/replay_log.h"
#include "engine/replay_values.h"
#include "engine/side_control.h"
#include "engine/state.h"
#include "engine/test_access.h"
#include "engine/test_commands.h"
#include "engine/text_format.h"
#include "engine/timed_commentary.h"
#include "engine/weather.h"
#include "engine/weather_interruption.h"
#include "platform/menu.h"
#include "platform/message_box.h"

namespace {

// Turns a settled choice of sides into an innings ready for its first over. BeginInnings drives
// the helpers in a fixed order: the records are cleared, the pitch is worn, then openers, keeper
// and bowlers are filled in before the notices go out and WM_OVERREADY is posted. They share
// Current, CurrentInnings and CurrentTest, and ResetForNewInnings has to come before the rest
// because it points CurrentInnings at the right record. Wear, openers and bowlers are appended to
// the replay log in live play and read back in the same order in a replay, so that order is part
// of the log's format.
constexpr int kStartingBowlersMessageBit = 0;

void ResetForNewInnings(int k) {
    CurrentInnings = &CurrentTest->innings[k];
    Current.inningsIndex = std::uint16_t(k);
    InitInningsStructure(*CurrentInnings);
    InitCurrentStructureTables(Current);
    // The two fields are swapped in place at a change of sides, so they hold the sides of the
    // coming innings, not those of the Test's first. After a follow-on they are left alone and the
    // same side bats again.
    CurrentInnings->battingSide = Current.sideBattingFirst;
    CurrentInnings->fieldingSide = Current.sideFieldingFirst;
    CurrentInnings->state = kInningsInProgress;
    Current.striker = Current.nonStriker = kNone16;
    Current.shownBatsmen[0] = Current.shownBatsmen[1] = kNone16;
    Current.bowler = Current.otherBowler = Current.comingBowler = kNone16;
    // The options give the starting values; ApplyEnteredAggressions replaces them later in a play
    // by mail league. Masking with 1 keeps the side within the two entries.
    Current.teamAggression[CurrentInnings->battingSide & 1] = Options.teamBattingAggression;
    Current.teamAggression[CurrentInnings->fieldingSide & 1] = Options.teamBowlingAggression;
    Current.ballOvers = 0;
    Current.ballWear = 0;
    for (FielderSpell& spell : Current.fielders) {
        ClearSpellFigures(spell);
    }
    // Filling with 0xFF sets all bits of each entry, a mark distinct from the 0 that BeginInnings
    // puts in the current aggressions.
    std::memset(Current.setBattingAggression, 0xFF, sizeof Current.setBattingAggression);
    std::memset(Current.setBowlingAggression, 0xFF, sizeof Current.setBowlingAggression);
}

// The wear of pitch and bounce before a later innings, recorded for its replay.
void WearPitchAndBounce() {
    ReplayLog& log = CurrentTest->replayLog;
    if (IsReplay()) {
        // The log holds the values after wear, so a replay draws nothing here. Pitch comes before
        // bounce, as they are appended below.
        Current.pitch = std::uint16_t(ReadCheckedReplayWord(65535, Current.pitch));
        Current.bounce = std::uint16_t(ReadCheckedReplayWord(65535, Current.bounce));
        return;
    }
    int pitch = Current.pitch - 30;
    pitch -= Draw(40);
    // The floor is applied before the cast: a pitch of 50 with a draw of 25 gives 50 - 30 - 25 =
    // -5, which would become 65531 as an unsigned 16-bit value instead of 0.
    Current.pitch = std::uint16_t(std::max(0, pitch));
    int bounce = Current.bounce - 25;
    bounce -= Draw(30);
    Current.bounce = std::uint16_t(std::max(0, bounce));
    AppendReplayWord(log, Current.pitch);
    AppendReplayWord(log, Current.bounce);
}

// Copies the aggressions stored in the Test for this innings' two sides. It needs the sides set by
// ResetForNewInnings, and must follow the clearing in BeginInnings, which would otherwise wipe the
// values per position.
void ApplyEnteredAggressions() {
    const int batting = CurrentInnings->battingSide & 1;
    const int fielding = CurrentInnings->fieldingSide & 1;
    for (int position = 0; position < 11; ++position) {
        Current.battingAggression[position] =
            CurrentTest->enteredBattingAggression[position][batting];
        Current.bowlingAggression[position] =
            CurrentTest->enteredBowlingAggression[position][fielding];
    }
    Current.teamAggression[batting] = CurrentTest->teamBattingAggression[batting];
    Current.teamAggression[fielding] = CurrentTest->teamBowlingAggression[fielding];
}

// Slot 0 is the striker and any other slot the non-striker. Marking the batsman not out also
// matters at the end of the innings, when BookNotOutRuns picks batsmen by that mark.
void SetOpener(int slot, int position) {
    (slot == 0 ? Current.striker : Current.nonStriker) = std::uint16_t(position);
    CurrentInnings->batsmen[position].howOut = kNotOut;
    CurrentInnings->battingOrder[slot] = std::int16_t(position);
}

// A person's choice of an XI position from a box that repeats until it gives one.
int ChosenPosition(int (*box)()) {
    // Starting outside 0-10 makes the box run at least once. A cancelled or invalid answer outside
    // that range brings it up again, so callers can use the result as an index unchecked.
    int position = -1;
    while (position < 0 || position > 10) {
        position = box();
    }
    return position;
}

// The pair comes from the log in a replay, from a person's two choices, or from
// StartBattingInnings. Whichever live source is used, the striker and then the non-striker are
// logged at the end.
void ChooseOpeners() {
    const MatchScreen& screen = InstalledMatchScreen();
    ReplayLog& log = CurrentTest->replayLog;
    if (IsReplay()) {
        SetOpener(0, ReadCheckedReplayByte(10, 0));
        SetOpener(1, ReadCheckedReplayByte(10, 1));
        return;
    }
    const int side = CurrentInnings->battingSide;
    // Without an installed box a person's side falls through to StartBattingInnings too, so an
    // innings can start with no screen.
    if (!IsComputerSide(side) && screen.runNewBatsmanBox != nullptr) {
        SetOpener(0, ChosenPosition(screen.runNewBatsmanBox));
        SetOpener(1, ChosenPosition(screen.runNewBatsmanBox));
    } else {
        StartBattingInnings();
    }
    if (IsPersonSide(side)) {
        SetTestCommand(kBattingButton, 1301, true);
        SetTestCommand(kDeclareButton, 1305, DeclarationAllowed());
    }
    AppendReplayByte(log, Current.striker);
    AppendReplayByte(log, Current.nonStriker);
}

// The fielding side's keeper: its designated keeper's XI position, else its highest-placed
// wicket keeper, else the first position.
int InningsKeeper() {
    const int side = CurrentInnings->fieldingSide & 1;
    const int designated = CurrentTest->keeper[side];
    for (int position = 0; position < 11; ++position) {
        if (CurrentTest->xi[position][side] == designated) {
            return position;
        }
    }
    // The search runs down from 10, so with keepers at positions 3 and 7 the result is 7.
    for (int position = 10; position >= 0; --position) {
        if (XIPlayer(side, position).fieldingType == 16) {
            return position;
        }
    }
    // A valid position is returned even when no keeper is found, so SetFieldingStrength still
    // leaves out exactly one player and sums ten.
    return 0;
}

void SetOpeningBowlers() {
    const MatchScreen& screen = InstalledMatchScreen();
    ReplayLog& log = CurrentTest->replayLog;
    const int side = CurrentInnings->fieldingSide;
    if (IsReplay()) {
        // The replayed captain sets up his spells and rotation as in play; the log names the
        // bowlers.
        if (ComputerChoosesBowlers(side)) {
            SetUpFieldingSide();
        }
        // Read after SetUpFieldingSide, so that the logged pair replaces any bowlers it set.
        Current.bowler = std::uint16_t(ReadCheckedReplayByte(10, 0));
        Current.otherBowler = std::uint16_t(ReadCheckedReplayByte(10, 1));
        return;
    }
    if (!IsComputerSide(side) && screen.runNewBowlerBox != nullptr) {
        Current.bowler = std::uint16_t(ChosenPosition(screen.runNewBowlerBox));
        Current.otherBowler = std::uint16_t(ChosenPosition(screen.runNewBowlerBox));
    } else {
        SetUpFieldingSide();
    }
    if (IsPersonSide(side)) {
        SetTestCommand(kBowlingButton, 1302, true);
        SetTestCommand(kNewBowlerButton, 1304, true);
    }
    // These two bytes follow the openers' two in the log; ChooseOpeners must therefore run first
    // both when logging and when replaying.
    AppendReplayByte(log, Current.bowler);
    AppendReplayByte(log, Current.otherBowler);
}

void SetCommandsOfPlay() {
    SetTestCommand(kTeamButton, 1303, IsPersonSide(0) || IsPersonSide(1));
    const bool interactive = IsInteractivePlay();
    SetTestCommand(kScoreboardButton, 1306, interactive);
    SetTestCommand(kNextOverButton, 1308, interactive);
    platform::EnableMenuItem(1309, interactive);
    // Item 1307 is switched on here but left as it was when play is not interactive, while 1309 is
    // set either way.
    if (interactive) {
        platform::EnableMenuItem(1307, true);
    }
    CallIfInstalled(InstalledMatchScreen().drawToolbarAndConditions);
}

// Rates the ten fielders other than the keeper, so CurrentInnings->keeper must be set beforehand.
// A skill sum of 120 gives (120 - 75) / 15 = 3, and 60 gives -1; the division drops fractions
// towards zero, so 70 gives 0.
void SetFieldingStrength() {
    const int side = CurrentInnings->fieldingSide & 1;
    int sum = 0;
    for (int position = 0; position < 11; ++position) {
        if (position != CurrentInnings->keeper) {
            sum += XIPlayer(side, position).fieldingSkill;
        }
    }
    CurrentSeries.fieldingStrength = std::int16_t((sum - 75) / 15);
}

// One text is built and reused for the message box, the logs and the highlights, so both bowlers
// must be chosen before this runs.
void AnnounceOpeningBowlers() {
    char text[kNoticeLength];
    FormatStartingBowlers(text, Current.bowler, Current.otherBowler);
    if (IsInteractivePlay() && (Options.messageBits & (1u << kStartingBowlersMessageBit)) != 0) {
        platform::ShowMessageBox(text, "New innings bowlers");
    }
    const MatchScreen& screen = InstalledMatchScreen();
    if (IsPersonSide(CurrentInnings->battingSide)) {
        CallIfInstalled(screen.runBattingFactorBox, false);
    }
    if (IsPersonSide(CurrentInnings->fieldingSide)) {
        CallIfInstalled(screen.runBowlingFactorBox, false);
    }
    if (IsPersonSide(0) || IsPersonSide(1)) {
        CallIfInstalled(screen.runTeamFactorBox);
    }
    CurrentInnings->state = kInningsInProgress;
    if (IsInteractivePlay()) {
        CallIfInstalled(screen.repaintMainWindow);
    }
    // The innings header goes first so that the bowlers' line stands beneath it.
    WriteBallByBallInningsHeader();
    if (BallByBallFile != nullptr) {
        WriteBallByBallText(std::string(text) + "\n");
    }
    AddHighlight(text);
    WriteTimedCommentary(text);
    WriteCommentaryText("\n");
}

} // namespace

void BeginInnings(int k) {
    // Innings are numbered 0 to 3. Any other index returns without posting WM_OVERREADY.
    if (k < 0 || k > 3) {
        return;
    }
    SetGroundConditions(true);
    // Commands go off first; the choosing steps and SetCommandsOfPlay switch on again those that
    // apply once their part is settled.
    DisableTestCommands();
    ResetForNewInnings(k);
    if (k > 0) {
        WearPitchAndBounce();
    }
    std::memset(Current.battingAggression, 0, sizeof Current.battingAggression);
    std::memset(Current.bowlingAggression, 0, sizeof Current.bowlingAggression);
    if (CommentaryFile != nullptr) {
        // Innings 0 and 1 are the sides' first and 2 and 3 their second, which holds after a
        // follow-on as well.
        WriteTimedCommentary(Format("%s %s Innings\n", SideSquad(CurrentInnings->battingSide).name,
                                    k < 2 ? "1st" : "2nd"));
    }
    if (IsPlayByMailLeague()) {
        ApplyEnteredAggressions();
    }
    if (IsInteractivePlay()) {
        CallIfInstalled(InstalledMatchScreen().repaintMainWindow);
        CallIfInstalled(InstalledMatchScreen().drawToolbarAndConditions);
    }
    // When the check returns 1, this function stops before choosing openers, keeper or bowlers,
    // but still posts WM_OVERREADY.
    if (Current.weather >= kBadLightWeather && CheckWeatherInterruption() == 1) {
        PostMainWindowMessageOnce(WM_OVERREADY, 0);
        return;
    }
    ChooseOpeners();
    Current.shownBatsmen[0] = Current.striker;
    Current.shownBatsmen[1] = Current.nonStriker;
    // Stored before SetFieldingStrength, which leaves this position out of its sum.
    CurrentInnings->keeper = std::uint16_t(InningsKeeper());
    SetOpeningBowlers();
    SetCommandsOfPlay();
    // Fatigue and tiredness are zeroed after the bowlers are chosen, so nothing left over from the
    // previous innings counts once play starts.
    for (FielderSpell& spell : Current.fielders) {
        spell.fatigue = 0;
    }
    std::memset(Current.tiredness, 0, sizeof Current.tiredness);
    SetFieldingStrength();
    Current.overStripRow = 0;
    CallIfInstalled(InstalledMatchScreen().showInMatchControls);
    AnnounceOpeningBowlers();
    PostMainWindowMessageOnce(WM_OVERREADY, 0);
}
