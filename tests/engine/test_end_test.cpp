// The end of a Test: injuries, the Tests counted, the match logs closed, the next step, and a
// replay that changes nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "data/state.h"
#include "data/tables.h"
#include "data/text_field.h"
#include "engine/match_logs.h"
#include "engine/match_messages.h"
#include "engine/random_generator.h"
#include "engine/state.h"
#include "engine/test_end.h"
#include "platform/menu.h"
#include "tests/engine/match_fixture.h"
#include "tests/engine/open_logs_fixture.h"
#include "tests/engine/posted_messages.h"
#include "tests/support/headless.h"
#include "tests/support/temp_folder.h"

namespace {

// Plays out the end of a drawn Test through EndTest and checks what it leaves in the squads, the
// series, the league, the log files, the menu and the message queue. The fixture builds a finished
// match in the global tables; a test then changes the options or figures it is about, calls
// EndTest and reads the same globals back. Random draws are scripted beforehand and boxes and
// messages are recorded, so the outcome is repeatable. Tests with several cases call SetUp again
// for each case, so whatever a case needs must be set after that call.
constexpr int kMenuItems[] = {1202, 1204, 1205, 1206, 1301, 1309, 1610, 1654};

using Posted = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

// The first Test of three, drawn after two innings, with both match logs open.
class TestEnd : public OpenLogs {
  protected:
    void SetUp() override {
        // When a test calls SetUp again, the logs of the pass before may still be open, so they
        // are closed before the base class opens new ones.
        CloseMatchLogFiles();
        OpenLogs::SetUp();
        CreateRecordingMainWindow();
        std::vector<platform::MenuNode> menus(1);
        menus[0].text = "&Game";
        for (const int item : kMenuItems) {
            menus[0].children.push_back({"Item", item, "", false, item != 1301, {}});
        }
        platform::SetMainMenu(std::move(menus), {});
        // Options start cleared on every pass; a test that needs injuries, automatic start or
        // watching sets its bits after SetUp.
        Options.gameBits = 0;
        CurrentSeries.testCount = 3;
        Current.testIndex = 0;
        Current.timeOfDay = 0;
        SetTextField(CurrentSeries.ballByBallNames[0], "BBB-0001.TXT");
        SetTextField(CurrentSeries.commentaryNames[0], "COMM0001.TXT");
        SetTextField(CurrentSeries.ballByBallNames[1], "BBB-0002.TXT");
        Innings(0, 0, 300, 10, kInningsEnded);
        // Batsman and the bowling line below write through CurrentInnings, which the Innings call
        // before them has just set. Moving them past the next Innings call would put the figures
        // in the wrong innings.
        Batsman(0, 120, kBowled);
        CurrentInnings->bowlers[4] = {132, 3, 0, 61, 5, 0, 0, 1, 0, 0};
        Innings(1, 1, 120, 3, kInningsTestDrawn);
        Batsman(0, 70, kNotOut);
        Current.inningsIndex = 2;
        // Zeros are the quiet default: the injury cases show that a draw of 0 hurts nobody. A test
        // that wants other draws scripts them again before EndTest.
        ScriptRandomValues(std::vector<std::uint32_t>(100, 0));
    }

    // Resets innings k, fills in its totals and makes it the current one. Sides are 0 and 1, so 1
    // - battingSide is the opponent. The last call leaves CurrentInnings on the innings in which
    // the Test ended.
    static void Innings(int k, int battingSide, int runs, int wickets, std::uint16_t state) {
        InningsStructure& innings = CurrentTest->innings[k];
        InitInningsStructure(innings);
        innings.battingSide = std::uint16_t(battingSide);
        innings.fieldingSide = std::uint16_t(1 - battingSide);
        innings.runs = std::uint16_t(runs);
        innings.wickets = std::uint8_t(wickets);
        innings.state = state;
        CurrentInnings = &innings;
    }

    static void Batsman(int position, int runs, std::uint16_t howOut) {
        CurrentInnings->batsmen[position].runs = std::uint16_t(runs);
        CurrentInnings->batsmen[position].howOut = howOut;
    }

    // Both squads hold this many players, in slots 0 to players - 1.
    static void SquadsOf(int players) {
        for (int side = 0; side < 2; ++side) {
            SquadTable[side].playerCount = std::uint16_t(players);
            for (int slot = 0; slot < players; ++slot) {
                // Side 0 gets players 0 upwards and side 1 players 30 upwards, so up to 30 players
                // a side the squads share nobody and an injury shows on one side only.
                SquadTable[side].players[slot] = std::int16_t(side * 30 + slot);
            }
        }
    }

    // Reduces the posted messages to number and wParam, in posting order, so that one comparison
    // with an expected list also catches a message too many or a missing one.
    static Posted Messages() {
        Posted posted;
        for (const platform::Message& message : PostedMessages()) {
            posted.emplace_back(message.number, message.wParam);
        }
        return posted;
    }

    static std::string Ending(const std::string& log, std::size_t length) {
        // A log shorter than the wanted ending is returned whole. Without that check the unsigned
        // subtraction would wrap and substr would throw, instead of the comparison failing with
        // readable text.
        return log.size() < length ? log : log.substr(log.size() - length);
    }
};

// A side loses a player only while it has more than twelve fit ones. The draws are taken slot by
// slot: a 12 injures the man in turn, and the following draw sets how many Tests he misses.
TEST_F(TestEnd, InjuriesLeaveEachSquadMoreThanTwelveFitPlayers) {
    struct Injury {
        int side;
        int slot;
        int testsToMiss;
    };
    struct Case {
        const char* name;
        int players;
        std::vector<std::uint32_t> draws;
        // Value that pads the draws to a hundred: 12 keeps injuring men as long as the squad
        // allows it, 0 stops all further injuries.
        std::uint32_t laterDraws;
        // Injuries before EndTest. Those that must be there afterwards follow in the next list,
        // and a man in neither list must stay fit.
        std::vector<Injury> before;
        std::vector<Injury> after;
    };
    // In the third case slot 0 draws 0 and stays fit, slot 1 draws 12 and is hurt, and the 5 costs
    // him one Test. In the last case slot 12 of side 0 goes from 3 Tests to 2 and still counts as
    // injured, which leaves twelve fit men, so side 0 loses nobody more while side 1 still loses
    // slot 0.
    const Case cases[] = {
        {"twelve fit players lose none", 12, {}, 12, {}, {}},
        {"thirteen can lose one and then no more", 13, {}, 12, {}, {{0, 0, 1}, {1, 0, 1}}},
        {"a draw of 5 keeps him out of the next Test", 13, {0, 12, 5}, 0, {}, {{0, 1, 1}}},
        {"a draw of 6 of the next two", 13, {12, 6}, 0, {}, {{0, 0, 2}}},
        {"a draw of 9 of the next three", 13, {12, 9}, 0, {}, {{0, 0, 3}}},
        {"an injured player counts against the thirteen",
         13,
         {},
         12,
         {{0, 12, 3}},
         {{0, 12, 2}, {1, 0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // SetUp has just cleared the options and scripted zeros, so the injury option, the squads
        // and the draws have to follow it.
        Options.gameBits = kAllowInjuries;
        SquadsOf(c.players);
        for (const Injury& injury : c.before) {
            SquadPlayer(injury.side, injury.slot).injuryTests = std::uint16_t(injury.testsToMiss);
        }
        std::vector<std::uint32_t> draws = c.draws;
        draws.resize(100, c.laterDraws);
        ScriptRandomValues(draws);
        EndTest();
        for (int side = 0; side < 2; ++side) {
            for (int slot = 0; slot < c.players; ++slot) {
                // The expectation is 0 unless the list names this side and slot, so an injury to
                // the wrong man fails as well as a missing one.
                int expected = 0;
                for (const Injury& injury : c.after) {
                    expected =
                        injury.side == side && injury.slot == slot ? injury.testsToMiss : expected;
                }
                const int injured = SquadPlayer(side, slot).injuryTests;
                EXPECT_EQ(injured, expected) << "side " << side << " slot " << slot;
            }
        }
    }
}

// The option stays off as SetUp left it, yet the recovery must go on: slots 11 to 13 of side 1 go
// from 1, 2 and 4 Tests to 0, 1 and 3.
TEST_F(TestEnd, InjuredPlayersHaveOneTestFewerToMissAlsoWithInjuriesOff) {
    SquadsOf(14);
    const int before[] = {1, 2, 4};
    for (int slot = 0; slot < 3; ++slot) {
        SquadPlayer(1, slot + 11).injuryTests = std::uint16_t(before[slot]);
    }
    // These draws would injure men if the option were on. Side 0 has fourteen fit players to lose,
    // so its zeros below show that nobody new is hurt.
    ScriptRandomValues(std::vector<std::uint32_t>(100, 12));
    EndTest();
    for (int slot = 0; slot < 14; ++slot) {
        const int injured = SquadPlayer(1, slot).injuryTests;
        EXPECT_EQ(injured, slot >= 11 ? before[slot - 11] - 1 : 0) << slot;
        const int home = SquadPlayer(0, slot).injuryTests;
        EXPECT_EQ(home, 0) << slot;
    }
}

// EndTest must add one Test to the series figures, the career and, for a valid fixture, the league
// figures of the men in both elevens. The batting, bowling, fielding and points counters are
// separate and have to move together.
TEST_F(TestEnd, TheTestCountsForEveryManOfBothXIsInTheSeriesTheLeagueAndHisCareer) {
    struct Case {
        const char* name;
        std::int16_t pairing;
        bool leagueCounted;
    };
    const Case cases[] = {{"a fixture of the table", 2, true},
                          {"a pairing outside the table", kLeaguePairings, false},
                          {"no fixture in progress", -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        CurrentLeague.kind = 1;
        CurrentLeague.round = 4;
        CurrentLeague.pairing = c.pairing;
        // In round 4, pairing 2, side 0 plays as league squad 3 and side 1 as league squad 7. The
        // checks below look up the league figures by those slots, not by side.
        CurrentLeague.fixtures[4][2] = {3, 7};
        CurrentTest->xi[10][1] = 99; // a slot outside the squad counts for nobody
        EndTest();
        for (int side = 0; side < 2; ++side) {
            const int leagueSlot = side == 0 ? 3 : 7;
            for (int position = 0; position < 11; ++position) {
                SCOPED_TRACE(testing::Message() << "side " << side << " position " << position);
                // The last man of side 1 is the one whose squad slot was replaced by 99, so his
                // series, career and league counts must all stay at 0.
                const int counted = side == 1 && position == 10 ? 0 : 1;
                const PlayerStats series = CurrentSeries.stats[position][side];
                const PlayerStats career = SquadPlayer(side, position).career;
                const PlayerStats league =
                    LeagueSeriesGrid[leagueSlot * (kMaxLeagueSquads + 1)].stats[position][0];
                for (const PlayerStats& stats : {series, career}) {
                    const int counts[] = {stats.batting.tests, stats.bowling.tests,
                                          stats.fielding.tests, stats.points.tests};
                    for (const int count : counts) {
                        EXPECT_EQ(count, counted);
                    }
                }
                const int leagueBatting = league.batting.tests;
                const int leaguePoints = league.points.tests;
                EXPECT_EQ(leagueBatting, c.leagueCounted ? counted : 0);
                EXPECT_EQ(leaguePoints, c.leagueCounted ? counted : 0);
            }
        }
    }
}

// While Tests remain, EndTest either posts the start of the next one, with its index as wParam, or
// posts nothing and enables item 1206. After the third of three it posts the end of the series
// whether or not automatic start is on.
TEST_F(TestEnd, TheNextTestIsStartedOrAwaitedAndAfterTheLastTheSeriesEnds) {
    struct Case {
        const char* name;
        int testIndex;
        bool autoStart;
        Posted posted;
        bool playNextEnabled;
    };
    const Case cases[] = {
        {"started at once", 0, true, {{WM_STARTTEST, 1}}, false},
        {"awaited", 0, false, {}, true},
        {"the last Test with automatic start", 2, true, {{WM_ENDSERIES, 0}}, false},
        {"the last Test without", 2, false, {{WM_ENDSERIES, 0}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Options.gameBits = c.autoStart ? kAutoStartNextTest : 0;
        Current.testIndex = std::uint16_t(c.testIndex);
        CurrentTest = &CurrentSeries.tests[c.testIndex];
        // The drawn match was built in Test 0, so its two innings are copied to the Test under way
        // and CurrentInnings is moved there too. Otherwise EndTest would find the pointer still in
        // the first Test.
        CurrentTest->innings[0] = CurrentSeries.tests[0].innings[0];
        CurrentTest->innings[1] = CurrentSeries.tests[0].innings[1];
        CurrentInnings = &CurrentTest->innings[1];
        EndTest();
        // The index moves on even after the last Test, from 2 to 3, which is then equal to the
        // number of Tests.
        EXPECT_EQ(Current.testIndex, c.testIndex + 1);
        EXPECT_EQ(Messages(), c.posted);
        EXPECT_EQ(platform::IsMenuItemGreyed(1206), !c.playNextEnabled);
    }
}

// Both logs must be closed in either pass, but the notices naming the files appear only when the
// computer series is watched.
TEST_F(TestEnd, TheMatchLogsEndWithARuleAndAreClosedAndAPersonIsToldWhere) {
    for (const bool watched : {false, true}) {
        SCOPED_TRACE(watched);
        SetUp();
        Options.gameBits = watched ? kWatchComputerSeries : 0;
        EndTest();
        EXPECT_EQ(BallByBallFile, nullptr);
        EXPECT_EQ(CommentaryFile, nullptr);
        const std::string ending = "Test Match Drawn.\n\n";
        const std::string rule = std::string(78, '-') + "\n";
        // The summary of the Test closes each log.
        const std::string summary = "1st Test played at Ground No.  0.\n"
                                    "Man of the Match: N0 of Northland\n"
                                    "Test Match Drawn.\n";
        // The ball by ball log has a line of 78 dashes between the result and the summary; the
        // commentary goes straight from one to the other.
        EXPECT_EQ(Ending(BallByBall(), ending.size() + rule.size() + summary.size()),
                  ending + rule + summary);
        EXPECT_EQ(Ending(Commentary(), ending.size() + summary.size()), ending + summary);
        std::vector<std::string> notices;
        for (const platform::MessageBoxRequest& box : Headless().shownBoxes) {
            // Other boxes may be shown while a Test ends, so only those with this title are taken
            // as notices.
            if (box.title == "Quillmont") {
                EXPECT_EQ(box.icon, platform::MessageIcon::Information);
                notices.push_back(box.text);
            }
        }
        const std::vector<std::string> told = {"Ball By Ball output written to BBB-0001.TXT.\n",
                                               "Commentary output written to COMM0001.TXT.\n"};
        EXPECT_EQ(notices, watched ? told : std::vector<std::string>{});
        // Emptied so that the next pass counts its own boxes only.
        Headless().shownBoxes.clear();
    }
}

TEST_F(TestEnd, AMatchLogThatCouldNotBeWrittenIsReportedInsteadOfAnnounced) {
    std::fclose(BallByBallFile);
    // Reopening the existing file for reading leaves a valid handle on which writing fails. The
    // fixture's own handle is closed first, since the assignment would lose it.
    BallByBallFile = std::fopen((folder / "BBB-0001.TXT").c_str(), "r");
    ASSERT_NE(BallByBallFile, nullptr);
    Options.gameBits = kWatchComputerSeries;
    EndTest();
    EXPECT_EQ(BallByBallFile, nullptr);
    std::vector<std::pair<std::string, platform::MessageIcon>> notices;
    for (const platform::MessageBoxRequest& box : Headless().shownBoxes) {
        if (box.title == "Quillmont") {
            notices.emplace_back(box.text, box.icon);
        }
    }
    // The failure of one log must not affect the other: an error box for the first, the usual
    // notice for the second, in that order.
    const std::vector<std::pair<std::string, platform::MessageIcon>> expected = {
        {"Ball By Ball output could not be written to BBB-0001.TXT.\n",
         platform::MessageIcon::Error},
        {"Commentary output written to COMM0001.TXT.\n", platform::MessageIcon::Information}};
    EXPECT_EQ(notices, expected);
}

// Runs the same match twice, once replayed and once played. The played pass is the control: it
// shows that these settings do change the figures, so the unchanged replay means something.
TEST_F(TestEnd, AReplayChangesNoFigureInjuryRatingOrRecordAndEndsTheSeries) {
    for (const bool replay : {true, false}) {
        SCOPED_TRACE(replay ? "replayed" : "played");
        SetUp();
        SquadsOf(13);
        Options.gameBits = kAllowInjuries | kAutoStartNextTest;
        // With thirteen fit men and draws of 12, a played Test injures a man on each side, as in
        // the injury cases above. The replay must not.
        ScriptRandomValues(std::vector<std::uint32_t>(100, 12));
        // Each item starts in the state the Test's end must change, the Test menu enabled.
        for (const int item : kMenuItems) {
            platform::EnableMenuItem(item, replay || item == 1301 || item == 1309);
        }
        if (replay) {
            CurrentSeries.sideControl[0] = kReplayedSide;
            CurrentSeries.sideControl[1] = kReplayedSide;
        }
        // Copies the raw bytes by length, zeros included, so a change anywhere in a table is
        // noticed without comparing field by field.
        const auto bytes = [](const void* data, std::size_t size) {
            const char* begin = static_cast<const char*>(data);
            return std::string(begin, begin + size);
        };
        const auto figures = [&] {
            return std::vector<std::string>{
                bytes(PlayerTable, (TableCounts.players + kSparePlayerSlots) * sizeof *PlayerTable),
                bytes(SquadTable, (TableCounts.squads + kSpareSquadSlots) * sizeof *SquadTable),
                bytes(RecordsTable, TableCounts.records * sizeof *RecordsTable),
                bytes(CurrentSeries.stats, sizeof CurrentSeries.stats),
                bytes(&CurrentSeries.results, sizeof CurrentSeries.results)};
        };
        // Taken after the squads and side controls are set, so that EndTest alone can account for
        // a difference.
        const std::vector<std::string> before = figures();
        EndTest();
        const std::vector<std::string> after = figures();
        for (std::size_t table = 0; table < before.size(); ++table) {
            // Equality itself is compared with replay: every one of the five tables must be the
            // same after the replay, and every one must differ after the played Test.
            EXPECT_EQ(before[table] == after[table], replay) << "table " << table;
        }
        // The replay keeps its index and ends the series although two Tests remain and automatic
        // start is on. The played Test moves on to index 1.
        EXPECT_EQ(Current.testIndex, replay ? 0 : 1);
        const Posted next = replay ? Posted{{WM_ENDSERIES, 0}} : Posted{{WM_STARTTEST, 1}};
        EXPECT_EQ(Messages(), next);
        // Items 1202 and 1204 were enabled before the replay and greyed before the played Test, so
        // EndTest has to switch them in both passes.
        EXPECT_EQ(platform::IsMenuItemGreyed(1202), replay);
        EXPECT_EQ(platform::IsMenuItemGreyed(1204), replay);
        EXPECT_FALSE(platform::IsMenuItemGreyed(1205));
        EXPECT_FALSE(platform::IsMenuItemGreyed(1610));
        EXPECT_FALSE(platform::IsMenuItemGreyed(1654));
        EXPECT_TRUE(platform::IsMenuItemGreyed(1301));
        EXPECT_TRUE(platform::IsMenuItemGreyed(1309));
        EXPECT_STREQ(CurrentTest->status, "Test Match Drawn.");
    }
}

} // namespace
