// A three-Test series between computer captains set up through the New Series box and played to
// its end through the main window's message chain: its summary, the database it saves, and the
// replay of its second Test from the summary, which gives the same scoreboard and keeps
// everything as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "competition/state.h"
#include "data/database_file.h"
#include "data/state.h"
#include "data/text_field.h"
#include "engine/match_messages.h"
#include "engine/random_generator.h"
#include "platform/controls.h"
#include "platform/menu.h"
#include "platform/message_queue.h"
#include "platform/windows.h"
#include "shell/menu_commands.h"
#include "shell/series_runner.h"
#include "shell/series_steps.h"
#include "shell/series_summary_box.h"
#include "shell/state.h"
#include "tests/shell/starter_game_fixture.h"
#include "tests/support/headless.h"
#include "tests/support/temp_folder.h"

namespace {

using platform::DialogAction;
using platform::WindowId;

// Chooses menu commands, runs the message chain until it is done, and compares tables, database
// file and written scoreboards around a replay. A command does not return before its boxes have
// been answered, so the scripts and file names are queued ahead of each one. The order is fixed:
// the series is played, its figures, file and structures are copied, the replay runs, and the same
// things are compared again. The checks read the shared globals directly, so a copy taken too late
// would hide a change.
void ChooseCommand(int command) {
    platform::ChooseMenuCommand(command);
    RunChainUnattended();
}

// The tables whose figures a replay must not touch.
struct Figures {
    std::vector<PlayerStructure> players;
    std::vector<SquadStructure> squads;
    std::vector<GroundStructure> grounds;
    std::vector<RecordsStructure> records;

    // Copies the records themselves, as many as TableCounts gives at this moment, so later changes
    // to the tables do not reach a snapshot.
    static Figures Now() {
        return {{PlayerTable, PlayerTable + TableCounts.players},
                {SquadTable, SquadTable + TableCounts.squads},
                {GroundTable, GroundTable + TableCounts.grounds},
                {RecordsTable, RecordsTable + TableCounts.records}};
    }
};

template <class Record> bool SameBytes(const std::vector<Record>& a, const std::vector<Record>& b) {
    // The sizes are compared first, so memcmp does not read past the end of the shorter list.
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(Record)) == 0;
}

// Adds up the Tests of each player in the table, so one Test between two XIs raises the sum by 22.
int CareerTests(const std::vector<PlayerStructure>& players) {
    int tests = 0;
    for (const PlayerStructure& player : players) {
        tests += player.career.batting.tests;
    }
    return tests;
}

// Reads the live series at the moment of the call; inside a look during the replay that is the
// series as the replay has left it.
std::string StatusOf(int n) {
    return std::string(TextOfField(CurrentSeries.tests[n].status));
}

class PlayedSeries : public StarterGame {
  protected:
    void SetUp() override { OpenStarterGame(29); }
};

// The squads by name: Caldera Isles, Eskerlund, Kestermark, Morrowfen, Oruvale, Port Sabelle,
// Quessany, Tarrowdene, Thessary, Varnholt; the home picker opens on Varnholt and the away picker
// on Eskerlund.
void ScriptNewSeries() {
    auto& scripts = Headless().dialogScripts;
    // The two clicks on 103 and 107 open the squad pickers, and the two GetSquadBox scripts below
    // answer them in turn, home first.
    scripts.push_back({"NewSeriesBox",
                       {DialogAction::type(108, "3"), DialogAction::click(103),
                        DialogAction::click(107), DialogAction::click(150)}});
    // The selection is a position in the list of names counted from 0, so 5 is Port Sabelle and 3
    // is Morrowfen.
    scripts.push_back({"GetSquadBox", {DialogAction::select(200, 5), DialogAction::click(150)}});
    scripts.push_back({"GetSquadBox", {DialogAction::select(200, 3), DialogAction::click(150)}});
}

TEST_F(PlayedSeries, AThreeTestSeriesPlaysToItsSummaryAndItsSecondTestReplaysExactly) {
    // Taken before the series, because the starter players may already have career Tests.
    const int startingTests = CareerTests(Figures::Now().players);
    ScriptNewSeries();
    std::string line;
    Headless().dialogScripts.push_back(
        {"SeriesSummaryBox",
         {DialogAction::look([&line](WindowId box) {
              EXPECT_EQ(platform::WindowText(box), "Port Sabelle vs Morrowfen - Series Summary");
              const char* titles[] = {"1st Test - Vellum Bay Ground", "2nd Test - Cinderleigh Oval",
                                      "3rd Test - Vellum Bay Ground"};
              for (int n = 0; n < 3; ++n) {
                  EXPECT_EQ(platform::ControlText(box, 100 + n), titles[n]);
                  EXPECT_EQ(platform::ControlText(box, 200 + n), StatusOf(n));
                  // No Test may still be marked as in progress once the summary of a finished
                  // series is shown.
                  EXPECT_NE(StatusOf(n).rfind("In prog", 0), 0u);
                  EXPECT_TRUE(platform::IsControlVisible(box, 900 + n));
              }
              line = platform::ControlText(box, 800);
          }),
          DialogAction::click(501), DialogAction::click(150)}});
    // Answers the file dialog that button 501 opens, so the scoreboard is written to this file and
    // can be compared with the replay's.
    Headless().fileAnswers.push_back({folder / "played.txt", 1});
    ChooseCommand(1201);

    const int won = CurrentSeries.results.won, lost = CurrentSeries.results.lost;
    // Won and lost need not add up to 3, since a Test can end without a winner.
    EXPECT_LE(won + lost, 3);
    EXPECT_EQ(line, SeriesStandingText("Port Sabelle", won, lost, true));
    const int home = CurrentSeries.squad[0], away = CurrentSeries.squad[1];
    const int testIndex = Current.testIndex;
    // Squad numbers in the table are not positions in the picker: Port Sabelle was fifth from 0 in
    // the list and is squad 2.
    EXPECT_EQ(home, 2);
    EXPECT_EQ(away, 3);
    // No Test is left to play, which is also why command 1206 is greyed below.
    EXPECT_EQ(testIndex, 65535);
    EXPECT_FALSE(platform::IsMenuItemGreyed(1201));
    EXPECT_FALSE(platform::IsMenuItemGreyed(1205));
    EXPECT_TRUE(platform::IsMenuItemGreyed(1206));

    // Both XIs of the three Tests are in the career figures, and the file holds them.
    const Figures played = Figures::Now();
    // Three Tests with two XIs of 11 add 66 appearances.
    EXPECT_EQ(CareerTests(played.players), startingTests + 3 * 2 * 11);
    const std::string database = ReadFileBytes(DatabasePath);
    // Without this check, two failed reads would compare as equal after the replay.
    ASSERT_FALSE(database.empty());
    const auto series = std::make_unique<SeriesStructure>(CurrentSeries);
    const CurrentStructure state = Current;
    EXPECT_TRUE(Headless().scriptFaults.empty());

    // 901 replays the second Test. The last script is for the summary that returns after it, where
    // the replay buttons must be hidden because a replay is still under way.
    Headless().dialogScripts.push_back({"SeriesSummaryBox", {DialogAction::click(901)}});
    Headless().dialogScripts.push_back({"NewTestBox", {DialogAction::click(150)}});
    Headless().dialogScripts.push_back({"ConditionsBox", {DialogAction::click(150)}});
    Headless().dialogScripts.push_back(
        {"SeriesSummaryBox",
         {DialogAction::look([](WindowId box) {
              for (int n = 0; n < 3; ++n) {
                  EXPECT_EQ(platform::ControlText(box, 200 + n), StatusOf(n));
                  EXPECT_FALSE(platform::IsControlVisible(box, 900 + n));
              }
              // The state goes back to 0 after this box has closed, as checked further down.
              EXPECT_NE(ReplayState, 0);
          }),
          DialogAction::click(501), DialogAction::click(150)}});
    Headless().fileAnswers.push_back({folder / "replayed.txt", 1});
    ChooseCommand(1205);
    EXPECT_TRUE(Headless().scriptFaults.empty());
    // One file dialog for each scoreboard; with fewer, one of the two files would be missing.
    ASSERT_EQ(Headless().shownFileDialogs.size(), 2u);

    const std::string playedBoard = ReadFileBytes(folder / "played.txt");
    // The ground of the second Test shows that the file holds the right scoreboard; equality alone
    // would also hold for two empty files.
    EXPECT_NE(playedBoard.find("Played at Cinderleigh Oval"), std::string::npos);
    EXPECT_NE(playedBoard.find(" 1st Innings"), std::string::npos);
    EXPECT_EQ(ReadFileBytes(folder / "replayed.txt"), playedBoard);
    const Figures after = Figures::Now();
    EXPECT_TRUE(SameBytes(after.players, played.players));
    EXPECT_TRUE(SameBytes(after.squads, played.squads));
    EXPECT_TRUE(SameBytes(after.grounds, played.grounds));
    EXPECT_TRUE(SameBytes(after.records, played.records));
    // The replay must not save either, so the file is compared as well as the tables in memory.
    EXPECT_EQ(ReadFileBytes(DatabasePath), database);
    EXPECT_EQ(std::memcmp(&CurrentSeries, series.get(), sizeof CurrentSeries), 0);
    EXPECT_EQ(std::memcmp(&Current, &state, sizeof Current), 0);
    EXPECT_EQ(ReplayState, 0);
    EXPECT_FALSE(platform::IsMenuItemGreyed(1205));

    // The saved file loads back with the figures the series left.
    ASSERT_EQ(LoadDatabase(DatabasePath), 1);
    EXPECT_TRUE(SameBytes(Figures::Now().players, played.players));
    EXPECT_TRUE(SameBytes(Figures::Now().records, played.records));
}

} // namespace
