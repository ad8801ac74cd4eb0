// Whole leagues of computer captains on the starter database, set up through the New League box
// and played to their end through the main window's message chain: a league of series and a
// play-by-mail league, with the table, the grid of series and the saved database they leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "competition/league_start.h"
#include "competition/league_table.h"
#include "competition/state.h"
#include "data/database_file.h"
#include "data/state.h"
#include "data/text_field.h"
#include "engine/match_flow.h"
#include "engine/match_messages.h"
#include "engine/random_generator.h"
#include "engine/state.h"
#include "platform/controls.h"
#include "platform/menu.h"
#include "platform/message_queue.h"
#include "platform/windows.h"
#include "shell/match_boxes.h"
#include "shell/menu_commands.h"
#include "shell/position_commands.h"
#include "shell/program_state.h"
#include "shell/series_runner.h"
#include "shell/series_steps.h"
#include "shell/state.h"
#include "tests/shell/starter_game_fixture.h"
#include "tests/support/headless.h"
#include "tests/support/temp_folder.h"

namespace {

using platform::DialogAction;
using platform::WindowId;

void Script(const char* box, std::vector<DialogAction> actions) {
    Headless().dialogScripts.push_back({box, std::move(actions)});
}

int Points(int slot) {
    return CurrentLeague.table[slot].points;
}

class PlayedLeague : public StarterGame {
  protected:
    void SetUp() override { OpenStarterGame(41); }

    // The box proposes the ten squads of the database; the last six are cleared.
    static std::vector<DialogAction> FourSquads() {
        return std::vector<DialogAction>(6, DialogAction::click(504));
    }
};

TEST_F(PlayedLeague, AComputerLeagueOfFourSquadsPlaysFromItsBoxToItsEnd) {
    std::vector<DialogAction> setUp = FourSquads();
    setUp.push_back(DialogAction::type(600, "1"));
    setUp.push_back(DialogAction::click(150));
    Script("NewLeagueBox", setUp);
    std::vector<int> shownOrder;
    Script("LeagueResultsBox", {DialogAction::click(150)});
    Script("LeagueTableBox", {DialogAction::look([&shownOrder](WindowId) {
                                  shownOrder.assign(SortIndex.begin(), SortIndex.begin() + 4);
                              }),
                              DialogAction::click(150)});
    const std::vector<SquadStructure> before(SquadTable, SquadTable + TableCounts.squads);
    platform::PressKey("Ctrl+L");
    RunChainUnattended();
    EXPECT_TRUE(Headless().scriptFaults.empty());
    EXPECT_EQ(Headless().shownDialogs,
              (std::vector<std::string>{"NewLeagueBox", "LeagueResultsBox", "LeagueTableBox"}));
    EXPECT_EQ(LeagueComplete, 1);
    EXPECT_FALSE(platform::IsMenuItemGreyed(1800));
    EXPECT_FALSE(platform::IsMenuItemGreyed(1801));

    // Each squad met each other at home once; the grid holds every fixture's series.
    for (int home = 0; home < 4; ++home) {
        EXPECT_EQ(CurrentLeague.table[home].played, 6) << home;
        for (int away = 0; away < 4; ++away) {
            const LeagueResultCell& cell = CurrentLeague.results[home][away];
            const SeriesStructure& series = LeagueSeriesGrid[home * 10 + away];
            if (home == away) {
                EXPECT_EQ(cell.tests, 0);
                continue;
            }
            EXPECT_EQ(cell.tests, 1);
            EXPECT_EQ(cell.seriesIndex, home * 10 + away);
            EXPECT_EQ(series.squad[0], CurrentLeague.squad[home]);
            EXPECT_EQ(series.squad[1], CurrentLeague.squad[away]);
            EXPECT_EQ(std::string(TextOfField(series.tests[0].status)).rfind("Not yet", 0),
                      std::string::npos);
            EXPECT_EQ(cell.homeWins + cell.awayWins, series.results.won + series.results.lost);
        }
    }
    // Points: 3 a win, 2 a tie, 1 a draw; the table shown ranks them.
    for (int slot = 0; slot < 4; ++slot) {
        const LeagueTableRow& row = CurrentLeague.table[slot];
        EXPECT_EQ(Points(slot), 3 * (row.home.won + row.away.won) +
                                    2 * (row.home.tied + row.away.tied) + row.home.drawn +
                                    row.away.drawn);
    }
    ASSERT_EQ(shownOrder.size(), 4u);
    for (int i = 0; i + 1 < 4; ++i) {
        EXPECT_GE(Points(shownOrder[i]), Points(shownOrder[i + 1]));
    }

    // The database saved after the last fixture holds the league's Tests in each squad's results
    // and its league slot.
    const std::vector<SquadStructure> played(SquadTable, SquadTable + TableCounts.squads);
    ASSERT_EQ(LoadDatabase(DatabasePath), 1);
    for (int slot = 0; slot < 4; ++slot) {
        const int squad = CurrentLeague.squad[slot];
        EXPECT_EQ(SquadTable[squad].results.played, before[squad].results.played + 6);
        EXPECT_EQ(SquadTable[squad].leagueSlot, slot);
        EXPECT_EQ(std::memcmp(&SquadTable[squad], &played[squad], sizeof(SquadStructure)), 0);
    }
}

TEST_F(PlayedLeague, APlayByMailLeagueOfFourSquadsPlaysRoundByRoundWithTheirOrders) {
    std::vector<DialogAction> setUp = FourSquads();
    setUp.push_back(DialogAction::click(700));
    setUp.push_back(DialogAction::type(800, "Spring Pool"));
    setUp.push_back(DialogAction::click(150));
    Script("NewLeagueBox", setUp);
    InstallMatchBoxes();
    platform::ChooseMenuCommand(1800);
    RunChainUnattended();
    ASSERT_EQ(CurrentLeague.kind, kPlayByMailLeague);
    int fixtures = 0;
    while (LeagueComplete == 0 && fixtures < 20) {
        const bool lastOfRound = CurrentLeague.pairing == 0;
        if (fixtures < 12) {
            // Each side's orders are entered; the computer's side is taken as sent.
            for (int side = 0; side < 2; ++side) {
                Script("SelectLeagueTeamBox", {DialogAction::click(120), DialogAction::click(150)});
            }
            Script("SeriesSummaryBox", {DialogAction::click(150)});
            if (lastOfRound) {
                Script("LeagueSummaryBox", {DialogAction::click(150)});
            }
        } else {
            Script("LeagueResultsBox", {DialogAction::click(150)});
            Script("LeagueTableBox", {DialogAction::click(150)});
        }
        ASSERT_FALSE(platform::IsMenuItemGreyed(1810));
        platform::ChooseMenuCommand(1810);
        RunChainUnattended();
        ASSERT_TRUE(Headless().scriptFaults.empty()) << Headless().scriptFaults.front();
        ++fixtures;
    }
    EXPECT_EQ(fixtures, 13);
    EXPECT_EQ(LeagueComplete, 1);
    // 15 a win, 10 a tie, 5 a draw, and the bonus points of each first innings.
    for (int slot = 0; slot < 4; ++slot) {
        const LeagueTableRow& row = CurrentLeague.table[slot];
        EXPECT_EQ(row.played, 6);
        const int bonus = row.home.battingBonus + row.away.battingBonus + row.home.bowlingBonus +
                          row.away.bowlingBonus;
        EXPECT_GT(bonus, 0);
        EXPECT_EQ(Points(slot), 15 * (row.home.won + row.away.won) +
                                    10 * (row.home.tied + row.away.tied) +
                                    5 * (row.home.drawn + row.away.drawn) + bonus);
    }
}

// Nine and ten squads fill the fixture table to its last round: the league moves through every
// fixture between two squads, byes skipped, and ends as its round reaches the table's end.
TEST_F(PlayedLeague, NineAndTenSquadsPlayEveryFixtureOnceToTheTablesEnd) {
    for (const int squads : {10, 9}) {
        SCOPED_TRACE(squads);
        LeagueSetupChoices = LeagueChoices{};
        CurrentLeague.kind = 0;
        Options.gameBits = 0;
        std::vector<DialogAction> setUp(std::size_t(10 - squads), DialogAction::click(500));
        setUp.push_back(DialogAction::type(600, "1"));
        setUp.push_back(DialogAction::click(150));
        Script("NewLeagueBox", setUp);
        Script("LeagueResultsBox", {DialogAction::click(150)});
        Script("LeagueTableBox", {DialogAction::click(150)});
        StartNewLeague();
        ASSERT_EQ(CurrentLeague.squadCount, squads);
        std::vector<std::pair<int, int>> played = {
            {CurrentSeries.squad[0], CurrentSeries.squad[1]}};
        for (int step = 0; step < 100; ++step) {
            PlayNextLeagueTest();
            if (LeagueComplete != 0) {
                break;
            }
            played.emplace_back(CurrentSeries.squad[0], CurrentSeries.squad[1]);
        }
        EXPECT_TRUE(Headless().scriptFaults.empty());
        EXPECT_EQ(LeagueComplete, 1);
        EXPECT_EQ(int(played.size()), squads * (squads - 1));
        std::sort(played.begin(), played.end());
        EXPECT_EQ(std::adjacent_find(played.begin(), played.end()), played.end());
        EXPECT_EQ(CurrentLeague.round, 20);
        platform::ResetMessageQueue();
    }
}

// What a league leaves at its end: the league, its grid of series and the players' figures.
struct LeagueOutcome {
    LeagueStructure league;
    std::vector<SeriesStructure> grid;
    std::vector<PlayerStructure> players;

    static LeagueOutcome Now() {
        return {CurrentLeague,
                {LeagueSeriesGrid, LeagueSeriesGrid + kLeagueGridSeries},
                {PlayerTable, PlayerTable + TableCounts.players}};
    }
};

// A position saved in the middle of an over of the second fixture's first Test, read back as
// after a new start of the program, plays the league on to the same end as the league that went
// on uninterrupted.
TEST_F(PlayedLeague, ALeagueSavedInTheMiddleOfATestGoesOnToTheSameEnd) {
    std::vector<DialogAction> setUp(8, DialogAction::click(502));
    setUp.push_back(DialogAction::type(600, "2"));
    setUp.push_back(DialogAction::click(150));
    Script("NewLeagueBox", setUp);
    platform::ChooseMenuCommand(1800);
    ASSERT_TRUE(RunChainUntil([] {
        return CurrentLeague.round == 1 && Current.legalBalls == 3 && CurrentInnings != nullptr &&
               CurrentInnings->balls > 60;
    }));
    ASSERT_EQ(CurrentLeague.squadCount, 2);
    WriteDataCommand();
    ASSERT_EQ(Headless().shownBoxes.back().text, "Current data position successfully saved.");
    const RandomState generator = Random;
    Script("LeagueResultsBox", {DialogAction::click(150)});
    Script("LeagueTableBox", {DialogAction::click(150)});
    RunChainUnattended();
    ASSERT_EQ(LeagueComplete, 1);
    const LeagueOutcome uninterrupted = LeagueOutcome::Now();

    ResetProgramState();
    Headless().reset();
    DatabasePath = folder / "Quillmont Test Database.db";
    SetDefaultOptions(Options);
    OpenUnattendedMainWindow();
    InstallSeriesSteps();
    InstallMainMenu();
    Random = generator;
    Script("LeagueResultsBox", {DialogAction::click(150)});
    Script("LeagueTableBox", {DialogAction::click(150)});
    ResumeSavedPosition();
    RunChainUnattended();
    EXPECT_TRUE(Headless().scriptFaults.empty());
    ASSERT_EQ(LeagueComplete, 1);
    const LeagueOutcome resumed = LeagueOutcome::Now();
    EXPECT_EQ(std::memcmp(&resumed.league, &uninterrupted.league, sizeof resumed.league), 0);
    for (int home = 0; home < 2; ++home) {
        for (int away = 0; away < 2; ++away) {
            const int cell = LeagueGridIndex(home, away);
            EXPECT_EQ(std::memcmp(&resumed.grid[cell], &uninterrupted.grid[cell],
                                  sizeof(SeriesStructure)),
                      0)
                << cell;
        }
    }
    ASSERT_EQ(resumed.players.size(), uninterrupted.players.size());
    EXPECT_EQ(std::memcmp(resumed.players.data(), uninterrupted.players.data(),
                          resumed.players.size() * sizeof(PlayerStructure)),
              0);
}

// A league archived at its end is shown again, table then results, from its series' own
// squads over the database as it is; the archived league is not played on.
TEST_F(PlayedLeague, AnArchivedLeagueIsShownAgainThroughItsTableAndResults) {
    std::vector<DialogAction> setUp(7, DialogAction::click(503));
    setUp.push_back(DialogAction::type(600, "1"));
    setUp.push_back(DialogAction::click(150));
    Script("NewLeagueBox", setUp);
    Script("LeagueResultsBox", {DialogAction::click(150)});
    Script("LeagueTableBox", {DialogAction::click(150)});
    platform::ChooseMenuCommand(1800);
    RunChainUnattended();
    ASSERT_EQ(LeagueComplete, 1);
    ASSERT_EQ(CurrentLeague.squadCount, 3);
    const std::filesystem::path archive = folder / "Autumn.lea";
    Headless().fileAnswers.push_back({archive, 1});
    platform::ChooseMenuCommand(2001);
    RunChainUnattended();
    ASSERT_EQ(Headless().shownBoxes.back().text, "Current League successfully Archived.");
    const auto archived = std::make_unique<LeagueStructure>(CurrentLeague);
    std::vector<std::string> names;
    for (int slot = 0; slot < 3; ++slot) {
        names.push_back(std::string(TextOfField(SquadTable[CurrentLeague.squad[slot]].name)));
    }

    // The squads are renamed in the database meanwhile; the archive keeps their names.
    for (int slot = 0; slot < 3; ++slot) {
        SetTextField(SquadTable[CurrentLeague.squad[slot]].name, "Renamed");
    }
    InitLeagueStructure(CurrentLeague);
    CurrentLeague.kind = 0;
    std::vector<std::string> shownNames;
    std::string shownScore;
    Headless().fileAnswers.push_back({archive, 1});
    Script("LeagueTableBox", {DialogAction::look([&shownNames](WindowId) {
                                  for (int slot = 0; slot < 3; ++slot) {
                                      shownNames.push_back(LeagueTableSquadName(slot));
                                  }
                              }),
                              DialogAction::click(150)});
    Script("LeagueResultsBox", {DialogAction::look([&shownScore](WindowId box) {
                                    shownScore = platform::ControlText(box, 401);
                                }),
                                DialogAction::click(150)});
    platform::ChooseMenuCommand(2003);
    RunChainUnattended();
    EXPECT_TRUE(Headless().scriptFaults.empty());
    EXPECT_EQ(std::memcmp(&CurrentLeague, archived.get(), sizeof CurrentLeague), 0);
    EXPECT_EQ(shownNames, names);
    const LeagueResultCell& cell = CurrentLeague.results[0][1];
    EXPECT_EQ(shownScore, std::to_string(cell.homeWins) + " - " + std::to_string(cell.awayWins));
    EXPECT_EQ(LeagueComplete, 1);
    EXPECT_TRUE(platform::IsMenuItemGreyed(1205));
    EXPECT_TRUE(platform::IsMenuItemGreyed(2001));
    EXPECT_FALSE(platform::IsMenuItemGreyed(1801));
}

} // namespace
