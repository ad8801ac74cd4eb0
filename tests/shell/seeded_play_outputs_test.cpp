// Seeded Tests on a small database of three squads, played, watched, saved and replayed through
// the main window's message chain: what they leave (the state of play after every step, the
// match logs, the scoreboards, the saved position and the saved database) and what a watched
// Test draws and tells are what the game has always made of them. The digests were taken from
// the program as it played before its message chain and its texts were made faster.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "competition/state.h"
#include "data/database_file.h"
#include "data/position_file.h"
#include "data/state.h"
#include "data/tables.h"
#include "data/text_database_modes.h"
#include "data/text_field.h"
#include "data/text_import.h"
#include "engine/match_flow.h"
#include "engine/match_messages.h"
#include "engine/random_generator.h"
#include "engine/state.h"
#include "platform/menu.h"
#include "platform/message_queue.h"
#include "platform/windows.h"
#include "reports/text/line_output.h"
#include "reports/text/scoreboard_text.h"
#include "shell/match_window_hooks.h"
#include "shell/match_windows.h"
#include "shell/menu_commands.h"
#include "shell/series_runner.h"
#include "shell/series_steps.h"
#include "shell/state.h"
#include "tests/support/fixtures.h"
#include "tests/support/headless.h"
#include "tests/support/temp_folder.h"

namespace {

// A 64-bit FNV-1a digest of everything added to it, in order.
class Digest {
  public:
    void add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            value_ = (value_ ^ bytes[i]) * 0x100000001B3ull;
        }
    }
    void add(std::string_view text) {
        add(text.size());
        add(text.data(), text.size());
    }
    void add(std::uint64_t number) { add(&number, sizeof number); }
    template <class Record> void addRecord(const Record& record) { add(&record, sizeof record); }
    template <class Record> void addRecords(const Record* records, int count) {
        add(records, sizeof(Record) * std::size_t(count));
    }
    std::uint64_t value() const { return value_; }

  private:
    std::uint64_t value_ = 0xCBF29CE484222325ull;
};

// What a Test leaves, each part in a digest of its own so that a failure names the part.
struct Outputs {
    Digest steps;       // the state of play after every message handled
    Digest state;       // the series, the state of play, the toolbar and the tables after a Test
    Digest logs;        // the ball-by-ball and commentary files
    Digest scoreboards; // the text scoreboard of every Test played
    Digest database;    // the database file saved after every Test
    Digest position;    // a position saved in the middle of play
    Digest screen;      // every drawing call and every box shown
};

class SeededPlay : public ::testing::Test {
  protected:
    void SetUp() override {
        ImportMode = kImportReplace;
        ASSERT_EQ(ReallocateAndInitTables(StartUpTableCounts()), 1);
        ASSERT_EQ(ImportDatabaseText(FixturePath("shell/three_squads.txt")), 1);
        DatabasePath = folder / "Three Squads.db";
        SetDefaultOptions(Options);
        Options.messageBits = 0;
        // Each Test is started here, so that what it left is taken before the next begins.
        Options.gameBits &= ~kAutoStartNextTest;
        OpenUnattendedMainWindow();
    }

    // A series of computer captains with both match logs (or none), the Tests at the home
    // squad's grounds in turn.
    static void SetUpSeries(int home, int away, int tests, std::uint64_t seed, bool logs = true) {
        InitSeriesStructure(CurrentSeries);
        CurrentSeries.sideControl[0] = kComputerCaptain;
        CurrentSeries.sideControl[1] = kComputerCaptain;
        CurrentSeries.squad[0] = std::int16_t(home);
        CurrentSeries.squad[1] = std::int16_t(away);
        CurrentSeries.testCount = std::uint16_t(tests);
        CurrentSeries.ballByBallWanted = logs ? 1 : 0;
        CurrentSeries.commentaryWanted = logs ? 1 : 0;
        for (int test = 0; test < kMaxSeriesTests; ++test) {
            CurrentSeries.testGround[test] = std::uint8_t(SquadTable[home].grounds[test % 6]);
        }
        Current.testIndex = 0;
        SeedRandom(seed);
    }

    // Hands the messages on as the unattended chain does, adding the state of play after each;
    // a position is saved after the message of that count (none for 0).
    void RunChain(Outputs& outputs, int saveAfter = 0) {
        int handled = 0;
        for (;;) {
            if (platform::DeliverOneMessage()) {
                outputs.steps.addRecord(Current);
                if (++handled == saveAfter) {
                    ASSERT_EQ(SaveCurrentPosition(0), 1);
                    std::filesystem::path saved = DatabasePath;
                    const std::string bytes = ReadFileBytes(saved.replace_extension(".dat"));
                    ASSERT_FALSE(bytes.empty());
                    outputs.position.add(bytes);
                }
                continue;
            }
            if (WaitingForClick != 1) {
                return;
            }
            PostMainWindowMessage(WM_CONTINUEPLAY, 0);
        }
    }

    // Plays the series' Tests one after another as the command to play the next Test would.
    void PlaySeries(Outputs& outputs, int saveAfter = 0) {
        while (Current.testIndex < CurrentSeries.testCount) {
            const int test = Current.testIndex;
            PostMainWindowMessage(WM_STARTTEST, std::uint32_t(test));
            RunChain(outputs, test == 1 ? saveAfter : 0);
            ASSERT_EQ(Current.testIndex, test + 1);
            AddPlayedTest(outputs, test);
        }
    }

    void AddPlayedTest(Outputs& outputs, int test) {
        AddState(outputs.state);
        AddLogs(outputs.logs, test);
        AddScoreboard(outputs.scoreboards, test);
        ASSERT_EQ(SaveDatabase(DatabasePath), 1);
        outputs.database.add(ReadFileBytes(DatabasePath));
    }

    void AddScoreboard(Digest& digest, int test) const {
        const std::filesystem::path board = folder / "scoreboard.txt";
        ASSERT_EQ(OpenOutputFileNamed(board), 1);
        WriteScoreboardText(CurrentSeries, CurrentSeries.tests[test], test);
        CloseOutputFile();
        digest.add(ReadFileBytes(board));
    }

    static void AddState(Digest& digest) {
        digest.addRecord(CurrentSeries);
        digest.addRecord(Current);
        digest.addRecord(ToolbarButtons);
        digest.addRecords(PlayerTable, TableCounts.players);
        digest.addRecords(SquadTable, TableCounts.squads);
        digest.addRecords(GroundTable, TableCounts.grounds);
        digest.addRecords(RecordsTable, TableCounts.records);
        digest.add(Random.state);
    }

    void AddLogs(Digest& digest, int test) const {
        if (CurrentSeries.ballByBallWanted == 0) {
            return;
        }
        for (const std::string_view name : {TextOfField(CurrentSeries.ballByBallNames[test]),
                                            TextOfField(CurrentSeries.commentaryNames[test])}) {
            const std::string file(name);
            digest.add(file);
            digest.add(ReadFileBytes(folder / file));
        }
    }

    static void AddScreen(Digest& digest) {
        for (const auto& [window, call] : Headless().drawCalls) {
            // Window ids go on rising from test to test: each is taken from the main window's.
            digest.add(std::uint64_t(window - platform::MainWindow()));
            const int numbers[] = {int(call.kind),
                                   call.at.x,
                                   call.at.y,
                                   call.to.x,
                                   call.to.y,
                                   call.rect.left,
                                   call.rect.top,
                                   call.rect.right,
                                   call.rect.bottom,
                                   call.font.pixelHeight,
                                   call.font.weight,
                                   call.font.italic,
                                   int(call.font.family),
                                   call.colour.red,
                                   call.colour.green,
                                   call.colour.blue,
                                   call.background.red,
                                   call.background.green,
                                   call.background.blue,
                                   call.opaque,
                                   int(call.alignment),
                                   call.penWidth};
            digest.add(numbers, sizeof numbers);
            digest.add(call.text);
        }
        for (const platform::MessageBoxRequest& box : Headless().shownBoxes) {
            digest.add(box.title);
            digest.add(box.text);
            digest.add(std::uint64_t(box.buttons) * 16 + std::uint64_t(box.icon));
        }
    }

    static void ExpectDigests(const Outputs& outputs, std::uint64_t steps, std::uint64_t state,
                              std::uint64_t logs, std::uint64_t scoreboards,
                              std::uint64_t database) {
        EXPECT_EQ(outputs.steps.value(), steps) << "the state of play after each step";
        EXPECT_EQ(outputs.state.value(), state) << "the state after each Test";
        EXPECT_EQ(outputs.logs.value(), logs) << "the match logs";
        EXPECT_EQ(outputs.scoreboards.value(), scoreboards) << "the scoreboards";
        EXPECT_EQ(outputs.database.value(), database) << "the saved database";
    }

    TempFolder folder;
};

TEST_F(SeededPlay, AnUnwatchedSeriesLeavesTheSameLogsScoreboardsPositionAndDatabase) {
    Outputs outputs;
    SetUpSeries(0, 1, 3, 11);
    PlaySeries(outputs, 1500);
    ExpectDigests(outputs, 0x0a52e40d11db9b46, 0x30636f7676291c19, 0x4499ae52046fd8bd,
                  0x3878d0e33de82d22, 0xcbc72d45b30f9b44);
    EXPECT_EQ(outputs.position.value(), 0xbc3dab5454901c77u)
        << "the position saved in the second Test";
    EXPECT_TRUE(Headless().shownBoxes.empty());
    EXPECT_TRUE(Headless().drawCalls.empty());
}

// Without match logs the texts of play still reach the highlights of the state of play.
TEST_F(SeededPlay, AnUnwatchedSeriesWithoutLogsLeavesTheSameStateAndDatabase) {
    Outputs outputs;
    SetUpSeries(1, 0, 2, 17, false);
    Options.messageBits = 0xFFFF;
    PlaySeries(outputs);
    const std::uint64_t noLogs = Digest().value();
    ExpectDigests(outputs, 0x0bf016c81e60f7ca, 0xf1a24739caa678da, noLogs, 0x17a5acedffad8225,
                  0x8900a2407c456089);
    EXPECT_TRUE(Headless().shownBoxes.empty());
}

// Ten days at a wet ground with every notice on: the weather stops play often and the notices
// that nobody watches go nowhere.
TEST_F(SeededPlay, ALongTestAtAWetGroundLeavesTheSameLogsAndState) {
    Outputs outputs;
    SetUpSeries(2, 0, 1, 5);
    Options.testDays = 10;
    Options.oversPerDay = 90;
    Options.gameBits |= kAllowInjuries;
    Options.messageBits = 0xFFFF;
    PlaySeries(outputs);
    ExpectDigests(outputs, 0x5071a90a47dcd263, 0x38e155964fdf6389, 0x82095ded1fc5506b,
                  0x63f4a92b64a81cae, 0x2b37804941f061dd);
    EXPECT_TRUE(Headless().shownBoxes.empty());
}

// A Test watched on the match windows with every notice shown: what is drawn and told.
TEST_F(SeededPlay, AWatchedTestDrawsAndTellsTheSame) {
    Outputs outputs;
    SetUpSeries(1, 2, 1, 23);
    Options.gameBits |= kWatchComputerSeries;
    Options.gameBits &= ~kControlBallByBall;
    Options.messageBits = 0xFFFF;
    platform::MoveWindow(platform::MainWindow(), {0, 0, 1024, 768});
    InstallMainMenu();
    InitToolbar(ToolbarButtons);
    ASSERT_EQ(CreateMatchWindows(platform::MainWindow()), 1);
    InstallMatchWindows();
    LayoutWidth = 1024;
    PlaySeries(outputs);
    AddScreen(outputs.screen);
    ExpectDigests(outputs, 0x39c0918db6265a70, 0x7daf2a69860e8561, 0x200352d4fce04d11,
                  0xd422f6ac7abbdb17, 0xc4d9fb5d13ab94da);
    EXPECT_EQ(outputs.screen.value(), 0x16a42cafd2b0811du)
        << "what the match windows drew and the boxes told";
    EXPECT_FALSE(Headless().shownBoxes.empty());
}

// Every Test of a series replayed: the replay's own logs, its scoreboard and the state it leaves.
TEST_F(SeededPlay, EveryReplayWritesTheSameLogsAndScoreboard) {
    Outputs played;
    SetUpSeries(0, 2, 2, 31);
    PlaySeries(played);
    Outputs replayed;
    const auto series = std::make_unique<SeriesStructure>(CurrentSeries);
    const CurrentStructure state = Current;
    for (int index = 0; index < 2; ++index) {
        PostMainWindowMessage(WM_REPLAYTEST, std::uint32_t(index));
        RunChain(replayed);
        AddState(replayed.state);
        AddLogs(replayed.logs, index);
        AddScoreboard(replayed.scoreboards, index);
        // The series as the end of a replay puts it back.
        CurrentSeries = *series;
        Current = state;
    }
    AddScreen(replayed.screen);
    EXPECT_EQ(replayed.steps.value(), 0xfd32000858a7693bu) << "the state of play after each step";
    EXPECT_EQ(replayed.state.value(), 0xef7348ff5885927au) << "the state after each replay";
    EXPECT_EQ(replayed.logs.value(), 0xf6c8716344a8b255u) << "the replays' match logs";
    EXPECT_EQ(replayed.scoreboards.value(), 0x2d27eeb33cc0b3fdu) << "the replays' scoreboards";
    EXPECT_EQ(replayed.screen.value(), 0x91951afc757f8d84u) << "what the replays drew and told";
}

// A league of the three squads in fixtures of two Tests, from its box to its end, the database
// saved by the league after every fixture.
TEST_F(SeededPlay, ALeagueLeavesTheSameTableGridAndSavedDatabases) {
    SetDefaultOptions(Options);
    Options.messageBits = 0;
    InstallSeriesSteps();
    InstallMainMenu();
    auto& scripts = Headless().dialogScripts;
    scripts.push_back(
        {"NewLeagueBox",
         {platform::DialogAction::type(600, "2"), platform::DialogAction::click(150)}});
    scripts.push_back({"LeagueResultsBox", {platform::DialogAction::click(150)}});
    scripts.push_back({"LeagueTableBox", {platform::DialogAction::click(150)}});
    SeedRandom(19);
    platform::ChooseMenuCommand(1800);
    Outputs outputs;
    int fixture = -1;
    while (platform::DeliverOneMessage()) {
        outputs.steps.addRecord(Current);
        const int now = CurrentLeague.round * kLeaguePairings + CurrentLeague.pairing;
        if (now != fixture) {
            if (fixture >= 0) {
                outputs.database.add(ReadFileBytes(DatabasePath));
            }
            fixture = now;
        }
    }
    ASSERT_EQ(LeagueComplete, 1);
    EXPECT_TRUE(Headless().scriptFaults.empty());
    outputs.database.add(ReadFileBytes(DatabasePath));
    AddState(outputs.state);
    outputs.state.addRecord(CurrentLeague);
    for (int home = 0; home < 3; ++home) {
        outputs.state.addRecords(LeagueSeriesGrid + home * 10, 3);
    }
    EXPECT_EQ(outputs.steps.value(), 0xe7fbbe28f4f53833u) << "the state of play after each step";
    EXPECT_EQ(outputs.state.value(), 0x1e235c95957a3d1eu)
        << "the league, its grid and the tables at its end";
    EXPECT_EQ(outputs.database.value(), 0x2c88a6f0eab67e37u)
        << "the database saved after each fixture";
}

} // namespace
