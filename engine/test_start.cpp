// Starting a Test and starting its replay.
#include "engine/test_start.h"

#include <algorithm>
#include <cstring>

#include "data/none.h"
#include "data/series_copies.h"
#include "data/series_record.h"
#include "data/state.h"
#include "data/tables.h"
#include "data/text_field.h"
#include "engine/conditions_box.h"
#include "engine/match_flow.h"
#include "engine/match_log_files.h"
#include "engine/match_messages.h"
#include "engine/match_screen.h"
#include "engine/new_test_box.h"
#include "engine/random_generator.h"
#include "engine/replay_log.h"
#include "engine/replay_values.h"
#include "engine/side_records.h"
#include "engine/state.h"
#include "engine/team_choice.h"
#include "engine/test_access.h"
#include "engine/test_commands.h"
#include "engine/test_settings_box.h"
#include "engine/weather.h"
#include "platform/menu.h"

namespace {

// Prepares a Test for play or for a replay from its log, then posts the message that starts the
// first innings. Both paths go through SetUpTestRecords, which points CurrentTest, CurrentInnings
// and Current at the chosen Test. A fresh Test ages the ratings, draws conditions and appends them
// to the replay log; a replay rewinds that log and reads them back in the same order. A replay
// also borrows the menu, the side controls and the match options, whose former values are kept in
// shared state for later restoring.
constexpr int kPlayNextSeriesTestItem = 1206;

constexpr int kHistoryLength = 20;

// The newest rating stands at index 0 and the oldest, at index 19, drops out.
void ShiftHistory(std::uint16_t (&history)[kHistoryLength], std::int16_t rating) {
    // Through a copy, so that the move is a fixed copy the compiler writes out in place.
    std::uint16_t kept[kHistoryLength - 1];
    std::memcpy(kept, history, sizeof kept);
    std::memcpy(history + 1, kept, sizeof kept);
    history[0] = std::uint16_t(rating);
}

// At a series' first Test every rating history moves on and takes the current ratings.
void ShiftRatingHistories() {
    for (int side = 0; side < 2; ++side) {
        ForEachSeriesSidePlayer(side, [](PlayerStructure& player, int) {
            ShiftHistory(player.battingRatingHistory, player.battingRating);
            ShiftHistory(player.bowlingRatingHistory, player.bowlingRating);
            ShiftHistory(player.fieldingRatingHistory, player.fieldingRating);
        });
    }
}

// Every Test ages each rating by 197/200, truncating.
void AgeRatings() {
    for (int side = 0; side < 2; ++side) {
        ForEachSeriesSidePlayer(side, [](PlayerStructure& player, int) {
            // The product is computed as int, so it can't overflow 16 bits before the division. A
            // rating of 500 becomes 98500 / 200 = 492, and a rating of 1 falls to 0.
            player.battingRating = std::int16_t(player.battingRating * 197 / 200);
            player.bowlingRating = std::int16_t(player.bowlingRating * 197 / 200);
            player.fieldingRating = std::int16_t(player.fieldingRating * 197 / 200);
        });
    }
}

// A replay offers nothing that would change the series or the database while it runs; Write
// Data stays greyed too, since a replay is not a position to save. The menu as it stood is kept
// for the replay's end to put back.
void SetReplayMenus() {
    // The states must be read before the loop below greys anything. Only items in kReplayMenuItems
    // are remembered, so an item changed here but absent from that list would not be put back.
    for (int i = 0; i < kReplayMenuItemCount; ++i) {
        MenuEnabledBeforeReplay[i] =
            platform::MenuItemStateOf(kReplayMenuItems[i]) == platform::MenuItemState::Enabled;
    }
    MenuBeforeReplayHeld = true;
    for (const int item : {1201, 1220, 2000, 2001, 2002, 2003, 1810, 1202, 1203, 1001, 1800, 1901,
                           1902, 1903, 1904, 1909, 1910, kPlayNextSeriesTestItem, 1002}) {
        platform::EnableMenuItem(item, false);
    }
    platform::EnableMenuItem(1205, true);
}

// Points the Test and the state of play at the Test, with its Test record prepared by the given
// constructor.
void SetUpTestRecords(int testIndex, void (*prepare)(TestStructure&)) {
    DisableTestCommands();
    CurrentTest = &CurrentSeries.tests[testIndex];
    CurrentInnings = nullptr;
    // CurrentInnings stays null while the records are rebuilt and is set only once
    // Current.inningsIndex has been initialised.
    prepare(*CurrentTest);
    InitCurrentStructure(Current, Options.oversPerDay);
    InitCurrentStructureTables(Current);
    CurrentInnings = &CurrentTest->innings[Current.inningsIndex];
    const std::uint8_t ground = CurrentSeries.testGround[testIndex];
    // The series holds the ground in a byte and the Test in 16 bits, each with its own none value,
    // so none has to be translated rather than widened.
    CurrentTest->ground = ground == kNone8 ? kNone16 : ground;
}

int ClassOf(std::uint8_t stored) {
    // Stored values above 4 count as class 4, the last of the five pitch and bounce classes.
    return std::min<int>(stored, 4);
}

// The drawn starting conditions, in the order of their draws, and their record in the log.
void DrawStartingConditions() {
    const GroundStructure* ground = TestGround();
    Current.timeOfDay = ground != nullptr ? ground->startOfPlay : 1100;
    const int pitchClass = ground != nullptr ? ClassOf(ground->pitch) : 0;
    const int bounceClass = ground != nullptr ? ClassOf(ground->bounce) : 0;
    // The shift of half a class lets a pitch land in a neighbouring class: class 2 with a draw of
    // 100 gives 100 + 300 - 75 = 325, still class 2, while a draw of 20 gives 245, which is class
    // 1. In class 0 a draw of 30 gives -45, which is raised to 0 below.
    int pitch = Draw(151);
    pitch += pitchClass * 150 - 75;
    // The weather must be known by now, as it sets the range of the first draw: weather 12 makes
    // it Draw(120).
    int outfield = Draw(Current.weather * 10);
    outfield += Draw(151);
    int bounce = Draw(101);
    bounce += bounceClass * 100 - 50;
    Current.pitch = std::uint16_t(std::max(0, pitch));
    Current.outfield = std::uint16_t(std::clamp(outfield, 0, kHighestOutfield));
    Current.bounce = std::uint16_t(std::max(0, bounce));
    ReplayLog& log = CurrentTest->replayLog;
    // StartTestReplay reads these four words back in this order, so both lists must change
    // together.
    for (const unsigned value : {unsigned(Current.timeOfDay), unsigned(Current.pitch),
                                 unsigned(Current.outfield), unsigned(Current.bounce)}) {
        AppendReplayWord(log, value);
    }
}

// After the conditions were set by hand, the log's record of them holds the values played.
void RecordPlayedConditions() {
    ReplayLog& log = CurrentTest->replayLog;
    // The opening record is overwritten in place with the same sequence, one byte and four words,
    // and the cursor then returns to its old place so that later entries follow on.
    const std::uint16_t end = log.cursor;
    log.cursor = 0;
    AppendReplayByte(log, Current.weather);
    for (const unsigned value : {unsigned(Current.timeOfDay), unsigned(Current.pitch),
                                 unsigned(Current.outfield), unsigned(Current.bounce)}) {
        AppendReplayWord(log, value);
    }
    log.cursor = end;
}

TestMatchOptions MatchOptionsInUse() {
    TestMatchOptions options{};
    // The marker tells HasKeptMatchOptions that the fields behind it were filled in.
    std::memcpy(options.marker, "MOPT", 4);
    options.followOnRuns = Options.followOnRuns;
    options.testDays = Options.testDays;
    options.oversPerDay = Options.oversPerDay;
    options.noBallRuns = Options.noBallRuns;
    options.wideRuns = Options.wideRuns;
    options.matchBits = Options.matchBits;
    return options;
}

void UseMatchOptions(const TestMatchOptions& options) {
    Options.followOnRuns = options.followOnRuns;
    Options.testDays = options.testDays;
    Options.oversPerDay = options.oversPerDay;
    Options.noBallRuns = options.noBallRuns;
    Options.wideRuns = options.wideRuns;
    Options.matchBits = options.matchBits;
}

bool HasKeptMatchOptions(const TestStructure& test) {
    return std::memcmp(test.matchOptions.marker, "MOPT", 4) == 0;
}

// Each kept value is one the Match Options box could have stored.
bool AreSoundMatchOptions(const TestMatchOptions& options) {
    // Checked before a replay takes the options over, since they come from the Test's record and
    // not from the box. A bit outside kMatchOptionBits is enough to refuse them.
    return kTestDaysRange.holds(options.testDays) && kOversPerDayRange.holds(options.oversPerDay) &&
           kFollowOnRunsRange.holds(options.followOnRuns) &&
           kExtraRunsRange.holds(options.noBallRuns) && kExtraRunsRange.holds(options.wideRuns) &&
           (options.matchBits & ~kMatchOptionBits) == 0;
}

// The XIs' ratings as the Test begins, for its match points when it is replayed.
void StorePlayedRatings(TestStructure& test) {
    std::memcpy(test.playedRatings.marker, "RATE", 4);
    for (int side = 0; side < 2; ++side) {
        for (int position = 0; position < 11; ++position) {
            const PlayerStructure& player = XIPlayer(side, position);
            test.playedRatings.batting[position][side] = player.battingRating;
            test.playedRatings.bowling[position][side] = player.bowlingRating;
        }
    }
}

void ChooseTeams() {
    const MatchScreen& screen = InstalledMatchScreen();
    for (int side = 0; side < 2; ++side) {
        const std::uint16_t control = CurrentSeries.sideControl[side];
        const bool playByMail = IsPlayByMailLeague();
        // A computer side is picked by the user only if the series asks for it and the league is
        // not play-by-mail. In a play-by-mail league such a side goes to the league team box
        // instead.
        const bool pickedByPerson =
            control == kHumanCaptain ||
            (control == kComputerCaptain && CurrentSeries.pickComputerTeams != 0 && !playByMail);
        if (pickedByPerson && screen.runSelectTeamBox != nullptr) {
            screen.runSelectTeamBox(side);
        } else if (!pickedByPerson && playByMail && screen.runSelectLeagueTeamBox != nullptr) {
            screen.runSelectLeagueTeamBox(side);
        } else {
            // This also catches the sides whose box the installed screen does not provide, so a
            // human captain's side is picked by the computer when runSelectTeamBox is null.
            PickComputerTeam(side);
        }
    }
}

} // namespace

void StartTest(int testIndex) {
    platform::EnableMenuItem(kPlayNextSeriesTestItem, false);
    if (testIndex < 0 || testIndex > 5) {
        PostMainWindowMessage(WM_ENDSERIES, 0);
        return;
    }
    // The histories move before the ageing, so they take the ratings as they stood before this
    // Test's reduction.
    if (testIndex == 0) {
        ShiftRatingHistories();
    }
    AgeRatings();
    // This bound is checked after the ageing: in a series of three Tests, the call with index 3
    // still ages the ratings once before it ends the series.
    if (testIndex >= CurrentSeries.testCount) {
        PostMainWindowMessage(WM_ENDSERIES, 0);
        return;
    }
    SetUpTestRecords(testIndex, InitTestStructure);
    Current.testIndex = std::uint16_t(ShownTestIndex(CurrentSeries, testIndex));
    RestoreMatchOptionsAfterReplay();
    // Taken after the player's own options are back, so the Test keeps those and not the ones of
    // an earlier replay.
    CurrentTest->matchOptions = MatchOptionsInUse();
    StartKeepingNightOutfields(*CurrentTest);
    // Comes before DrawStartingConditions, whose outfield draw depends on the weather.
    DrawDailyWeather();
    SetTextField(CurrentTest->status, "In progress.");
    DrawStartingConditions();

    const MatchScreen& screen = InstalledMatchScreen();
    const bool interactive = IsInteractivePlay();
    if (interactive) {
        RunNewTestBox();
        CallIfInstalled(screen.layoutMatchWindows, false);
    } else {
        CallIfInstalled(screen.repaintMainWindow);
    }
    if ((Options.gameBits & kSelectStartingConditions) != 0) {
        RunTestSettingsBox();
        // Runs after Cancel too, which is harmless: the conditions are unchanged, so the same
        // values are written again.
        RecordPlayedConditions();
        CallIfInstalled(screen.drawToolbarAndConditions);
    } else if (interactive) {
        RunConditionsBox();
    }
    ChooseTeams();
    // Has to follow ChooseTeams, because the ratings are read through the chosen XIs.
    StorePlayedRatings(*CurrentTest);
    OpenMatchLogs(testIndex, CurrentSeries.commentaryWanted != 0);
    PostMainWindowMessage(WM_STARTINNINGS, 0);
}

void RestoreMenusAfterReplay() {
    if (!MenuBeforeReplayHeld) {
        return;
    }
    for (int i = 0; i < kReplayMenuItemCount; ++i) {
        platform::EnableMenuItem(kReplayMenuItems[i], MenuEnabledBeforeReplay[i]);
    }
    // Once cleared, a second call does nothing and can't overwrite later menu changes with old
    // states.
    MenuBeforeReplayHeld = false;
}

void UseMatchOptionsOfTest(const TestStructure& test) {
    if (!HasKeptMatchOptions(test)) {
        return;
    }
    // Only the first call puts the options aside. Without this test, a second call would store the
    // previous Test's options as the player's own.
    if (!PlayerMatchOptionsAside) {
        PlayerMatchOptions = MatchOptionsInUse();
        PlayerMatchOptionsAside = true;
    }
    UseMatchOptions(test.matchOptions);
}

void RestoreMatchOptionsAfterReplay() {
    if (PlayerMatchOptionsAside) {
        UseMatchOptions(PlayerMatchOptions);
        PlayerMatchOptionsAside = false;
    }
}

void StartTestReplay(int testIndex) {
    ReplayFault = false;
    ReplayStopped = false;
    SetReplayMenus();
    Current.testIndex = std::uint16_t(ShownTestIndex(CurrentSeries, testIndex));
    // The real controls are saved before both sides are marked as replayed.
    PlayedSideControl[0] = CurrentSeries.sideControl[0];
    PlayedSideControl[1] = CurrentSeries.sideControl[1];
    CurrentSeries.sideControl[0] = kReplayedSide;
    CurrentSeries.sideControl[1] = kReplayedSide;
    const TestStructure& test = CurrentSeries.tests[testIndex];
    // A Test without the marker is not refused; it is replayed with the options in force.
    if (HasKeptMatchOptions(test) && !AreSoundMatchOptions(test.matchOptions)) {
        ReplayFault = true;
        StopReplayAfterFault();
        return;
    }
    // Must precede SetUpTestRecords, which initialises the state of play from Options.oversPerDay.
    UseMatchOptionsOfTest(test);
    SetUpTestRecords(testIndex, ResetTestStructureForReplay);
    // A series replayed on its working copies plays at its own copy of the Test's ground.
    if (IsOnWorkingCopies() && !IsNone16(CurrentTest->ground)) {
        // Replaces the ground SetUpTestRecords has just stored. The copies stand behind the
        // ordinary grounds, so with 20 grounds the Test of index 2 uses entry 22.
        CurrentTest->ground = std::uint16_t(TableCounts.grounds + testIndex);
    }
    // Reading starts at the weather, which stands ahead of the four words read below.
    CurrentTest->replayLog.cursor = 0;
    DrawDailyWeather();
    Current.timeOfDay = std::uint16_t(ReadCheckedReplayWord(2359, 1100));
    Current.pitch = std::uint16_t(ReadCheckedReplayWord(65535, 0));
    Current.outfield = std::uint16_t(ReadCheckedReplayWord(kHighestOutfield, 0));
    Current.bounce = std::uint16_t(ReadCheckedReplayWord(65535, 0));
    SetTextField(CurrentTest->status, "In progress. [Replay]");
    CallIfInstalled(InstalledMatchScreen().layoutMatchWindows, false);
    RunNewTestBox();
    RunConditionsBox();
    CheckPickedTeam(0, 0);
    CheckPickedTeam(1, 0);
    // A replay opens the logs without commentary, whatever the series asks for.
    OpenMatchLogs(testIndex, false);
    PostMainWindowMessage(WM_STARTINNINGS, 0);
}
