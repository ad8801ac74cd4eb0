// The start and the end of an innings: the follow-on, the lead and target lines, the points, the
// unbroken partnership, the end-of-innings line and the changeover between innings.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/state.h"
#include "engine/follow_on.h"
#include "engine/innings_start_end.h"
#include "engine/match_flow.h"
#include "engine/match_logs.h"
#include "engine/match_messages.h"
#include "engine/replay_log.h"
#include "engine/state.h"
#include "engine/test_start.h"
#include "engine/text_format.h"
#include "platform/message_queue.h"
#include "tests/engine/match_fixture.h"
#include "tests/engine/open_logs_fixture.h"
#include "tests/engine/posted_messages.h"
#include "tests/engine/starter_series_fixture.h"
#include "tests/support/headless.h"
#include "tests/support/temp_folder.h"

namespace {

using platform::MessageResult;

// Sides are 0 and 1, so the fielding side is 1 less the batting side. It writes the innings'
// totals and state but leaves the batsmen's and bowlers' own figures and CurrentInnings as they
// are, so a test that needs those has to set them itself.
void PlayedInnings(int k, int battingSide, int runs, int wickets, std::uint16_t state) {
    InningsStructure& innings = CurrentTest->innings[k];
    innings.battingSide = std::uint16_t(battingSide);
    innings.fieldingSide = std::uint16_t(1 - battingSide);
    innings.runs = std::uint16_t(runs);
    innings.wickets = std::uint8_t(wickets);
    innings.state = state;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Side 0 has made 400 and side 1 has been bowled out for 150, so the decision is side 0's. The
// cases pass the lead as an argument, and it need not agree with these 250 runs.
class FollowOn : public ::testing::Test {
  protected:
    void SetUp() override {
        SetUpMatch();
        CreateRecordingMainWindow();
        Options.gameBits = 0;
        Options.followOnRuns = 200;
        PlayedInnings(0, 0, 400, 10, kInningsEnded);
        PlayedInnings(1, 1, 150, 10, kInningsEnded);
    }

    // The day and today's overs that leave so many overs of the match's 450.
    static void LeaveOvers(int overs) {
        // Days count from 1 and hold 90 overs each. For 31 overs left, 419 are bowled, which is
        // day 5 with 59 overs; for 300 left, 150 are bowled, which is day 2 with 60.
        const int bowled = 450 - overs;
        Current.day = std::uint16_t(bowled / 90 + 1);
        Current.oversToday = std::uint16_t(bowled % 90);
    }
};

TEST_F(FollowOn, TheLeaderDecidesAtTheFollowOnRunsAndTheDecisionIsRecorded) {
    // Stands for no byte in the log, as opposed to a recorded 0, which is a decision not to
    // enforce.
    constexpr int kNothing = -1;
    struct Case {
        const char* name;
        std::uint16_t leader;
        std::uint16_t other;
        int lead;
        int oversLeft;
        std::vector<MessageResult> answers;
        bool enforced;
        int recorded;
        std::vector<std::string> boxes;
    };
    // A computer captain enforces with 31 overs left and not with 30, while a person may do so
    // even with 20. Below the follow-on runs there is no decision at all: nothing is asked and
    // nothing recorded.
    const Case cases[] = {
        {"computer, lead of the follow-on runs, 31 overs left",
         kComputerCaptain,
         kComputerCaptain,
         200,
         31,
         {},
         true,
         1,
         {}},
        {"computer with 30 overs left",
         kComputerCaptain,
         kComputerCaptain,
         200,
         30,
         {},
         false,
         0,
         {}},
        {"one run short of the follow-on",
         kComputerCaptain,
         kComputerCaptain,
         199,
         300,
         {},
         false,
         kNothing,
         {}},
        {"computer, told to a person on the other side",
         kComputerCaptain,
         kHumanCaptain,
         250,
         200,
         {},
         true,
         1,
         {"Northland have enforced the follow on."}},
        {"person answering Yes",
         kHumanCaptain,
         kComputerCaptain,
         200,
         20,
         {MessageResult::Yes},
         true,
         1,
         {"Do you wish to enforce the follow on?"}},
        {"person answering No",
         kHumanCaptain,
         kComputerCaptain,
         300,
         200,
         {MessageResult::No},
         false,
         0,
         {"Do you wish to enforce the follow on?"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework runs SetUp once per test, so each case calls it again to start from an
        // empty log and a fresh match.
        SetUp();
        Headless().shownBoxes.clear();
        CurrentSeries.sideControl[0] = c.leader;
        CurrentSeries.sideControl[1] = c.other;
        LeaveOvers(c.oversLeft);
        // The answers have to be queued before the call, which asks its question at once and waits
        // for the reply.
        Headless().boxAnswers.assign(c.answers.begin(), c.answers.end());
        const ReplayLog& log = CurrentTest->replayLog;
        EXPECT_EQ(FollowOnEnforced(c.lead), c.enforced);
        const int length = log.length;
        // A decision takes one byte in the log, 1 for enforced and 0 for not.
        EXPECT_EQ(length, c.recorded == kNothing ? 0 : 1);
        if (c.recorded != kNothing) {
            EXPECT_EQ(log.data[0], c.recorded);
        }
        std::vector<std::string> shown;
        for (const platform::MessageBoxRequest& box : Headless().shownBoxes) {
            EXPECT_EQ(box.title, "Follow On");
            shown.push_back(box.text);
        }
        // Comparing the whole list also catches a box too many: a person who decides is asked but
        // not told the outcome again, and two computers show nothing.
        EXPECT_EQ(shown, c.boxes);
    }
}

TEST_F(FollowOn, AReplayReadsTheDecisionBackAndTellsAnEnforcedOne) {
    struct Case {
        std::uint8_t recorded;
        bool enforced;
        bool fault;
        std::size_t boxes;
    };
    // A byte other than 0 or 1 is a fault: the follow-on is not enforced, no box appears and the
    // cursor stays in front of the bad byte.
    const Case cases[] = {{1, true, false, 1}, {0, false, false, 0}, {2, false, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.recorded));
        SetUp();
        Headless().shownBoxes.clear();
        // The flag is global and would otherwise carry a fault over into the next case.
        ReplayFault = false;
        ReplayLog& log = CurrentTest->replayLog;
        // Puts the decision where a played match would have recorded it, then sets the cursor to
        // the start so that the call reads it.
        AppendReplayByte(log, c.recorded);
        log.cursor = 0;
        CurrentSeries.sideControl[0] = kReplayedSide;
        CurrentSeries.sideControl[1] = kReplayedSide;
        EXPECT_EQ(FollowOnEnforced(250), c.enforced);
        EXPECT_EQ(ReplayFault, c.fault);
        const int cursor = log.cursor;
        const int length = log.length;
        EXPECT_EQ(cursor, c.fault ? 0 : 1);
        EXPECT_EQ(length, 1);
        // An assertion that stops the test, since the first box is read next.
        ASSERT_EQ(Headless().shownBoxes.size(), c.boxes);
        if (c.boxes != 0) {
            EXPECT_EQ(Headless().shownBoxes[0].text, "Northland have enforced the follow on.");
        }
    }
}

// Innings starts on the starter database, both match logs open.
class InningsStart : public StarterSeries {
  protected:
    void SetUp() override { StartSeries(2); }

    // The logs are asked for before StartTest, because the tests expect text in them from the
    // start of the Test on.
    void StartSeries(int tests) {
        SetUpSeries(0, 1, tests, 31);
        CurrentSeries.ballByBallWanted = 1;
        CurrentSeries.commentaryWanted = 1;
        Options.gameBits = 0;
        StartTest(0);
        Current.weather = 0;
        // Empties the queue after the set-up, so that a message found later was posted by
        // StartInnings.
        platform::ResetMessageQueue();
    }

    std::string BallByBall() const {
        return ReadFileBytes(folder / CurrentSeries.ballByBallNames[0]);
    }
    std::string Commentary() const {
        return ReadFileBytes(folder / CurrentSeries.commentaryNames[0]);
    }

    static std::string Name(int side) { return SquadTable[CurrentSeries.squad[side]].name; }

    // The earlier innings as played; the side to bat next as the state of play has it before
    // its changeover.
    static void PlayedSoFar(const std::vector<std::vector<int>>& innings, int battedLast) {
        // Each entry is a pair of batting side and runs, and each innings counts as ended with ten
        // wickets down.
        for (std::size_t k = 0; k < innings.size(); ++k) {
            PlayedInnings(int(k), innings[k][0], innings[k][1], 10, kInningsEnded);
        }
        // The side that batted last is still entered as batting, because the changeover is part of
        // what StartInnings does.
        Current.sideBattingFirst = std::uint16_t(battedLast);
        Current.sideFieldingFirst = std::uint16_t(1 - battedLast);
        Current.day = 3;
    }
};

TEST_F(InningsStart, TheFirstInningsOpensBothLogsWithTheMatchTheGroundOrSeriesAndTheToss) {
    // The heading depends on the length of the series: one of several Tests names its number in
    // the series, a single Test names its ground.
    for (const int tests : {2, 1}) {
        SCOPED_TRACE(tests);
        StartSeries(tests);
        // What the ball by ball log holds before the innings starts. The heading must follow
        // straight after it, whereas the commentary opens with the heading itself.
        const std::string opening = BallByBall();
        StartInnings(0);
        // The winner elected to bat if he is the side batting first, and to bowl if he is not.
        const std::string toss =
            Format("\n%s won the toss and elected to %s", Name(CurrentTest->tossWinner).c_str(),
                   CurrentTest->tossWinner == Current.sideBattingFirst ? "bat.\n\n" : "bowl.\n\n");
        const std::string place =
            tests == 2 ? "1st Test in a series of 2 Tests.\n"
                       : "Played at " + std::string(GroundTable[CurrentTest->ground].name) + "\n\n";
        const std::string heading = "Quillmont Ball by Ball Scorecard\n" + std::string(49, '=') +
                                    "\n\n\n" + Name(0) + " vs " + Name(1) + "\n" + place;
        const std::string commentary = Commentary();
        // Searching backwards from position 0 can match at the start alone, so this asks whether
        // the text begins with the heading.
        EXPECT_EQ(commentary.rfind(heading, 0), 0u);
        EXPECT_TRUE(Contains(commentary, toss));
        EXPECT_EQ(BallByBall().rfind(opening + heading, 0), 0u);
        EXPECT_TRUE(Contains(BallByBall(), toss));
        EXPECT_EQ(CurrentInnings, &CurrentTest->innings[0]);
        EXPECT_EQ(CurrentInnings->battingSide, Current.sideBattingFirst);
        EXPECT_TRUE(IsMainWindowMessageQueued(WM_OVERREADY));
    }
}

TEST_F(InningsStart, TheLeadAfterTheFirstInningsIsToldAndTheSidesChangeOver) {
    struct Case {
        int first;
        int second;
        int leader;
        const char* line;
    };
    // Each lead is below the follow-on runs of 200 or belongs to the side that batted second, so
    // no decision is due. A lead of 1 takes the singular.
    const Case cases[] = {
        {301, 300, 0, " lead by 1 run on first innings.\n\n"},
        {300, 301, 1, " lead by 1 run on first innings.\n\n"},
        {200, 350, 1, " lead by 150 runs on first innings.\n\n"},
        {399, 200, 0, " lead by 199 runs on first innings.\n\n"},
        {280, 280, -1, "Scores are equal after first innings.\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        SetUp();
        Options.followOnRuns = 200;
        PlayedSoFar({{0, c.first}, {1, c.second}}, 1);
        // The position at which the next record will be written, kept to check below what
        // StartInnings records first.
        const std::uint16_t logged = CurrentTest->replayLog.length;
        StartInnings(2);
        // The line for equal scores names no side.
        const std::string line = (c.leader < 0 ? "" : Name(c.leader)) + c.line;
        EXPECT_TRUE(Contains(BallByBall(), line));
        EXPECT_TRUE(Contains(Commentary(), line));
        EXPECT_EQ(CurrentInnings, &CurrentTest->innings[2]);
        // Side 1 batted last, so the changeover brings side 0 in again.
        EXPECT_EQ(CurrentInnings->battingSide, 0);
        // The third innings' set-up records its thresholds first; no decision stands before them.
        EXPECT_EQ(CurrentTest->replayLog.data[logged], RunThresholds.t6);
    }
}

TEST_F(InningsStart, AnEnforcedFollowOnKeepsTheSidesAndSaysWhatIsNeeded) {
    Options.followOnRuns = 200;
    // A lead of 250 against follow-on runs of 200 brings the decision into play, and the same 250
    // is what side 1 needs to make side 0 bat again.
    PlayedSoFar({{0, 400}, {1, 150}}, 1);
    const std::uint16_t logged = CurrentTest->replayLog.length;
    StartInnings(2);
    const std::string lines = Name(0) + " have enforced the follow on.\n\n" + Name(1) +
                              " need 250 runs to avoid an innings defeat.\n\n";
    EXPECT_TRUE(Contains(BallByBall(), lines));
    EXPECT_TRUE(Contains(Commentary(), lines));
    // Last but one, as the set-up of the innings adds its line on the starting bowlers after it.
    EXPECT_TRUE(Contains(Current.highlights[kHighlightLines - 2],
                         Name(1) + " need 250 runs to avoid an innings defeat."));
    // The decision is recorded ahead of the thresholds of the innings, and a replay has to read
    // them in that order.
    EXPECT_EQ(CurrentTest->replayLog.data[logged], 1);
    // Side 1 batted last and bats again, so an enforced follow-on must skip the changeover.
    EXPECT_EQ(CurrentInnings->battingSide, 1);
    EXPECT_TRUE(IsMainWindowMessageQueued(WM_OVERREADY));
}

TEST_F(InningsStart, TheFourthInningsGetsItsTarget) {
    struct Case {
        const char* name;
        std::vector<std::vector<int>> innings;
        int chasing;
        int target;
        const char* line;
    };
    // The target is the other side's total less the chasing side's own, plus 1: 300 + 200 - 250 +
    // 1 = 251. After the follow-on it is 150 + 300 - 400 + 1 = 51, and with the scores level it is
    // 1.
    const Case cases[] = {
        {"no follow-on", {{0, 300}, {1, 250}, {0, 200}}, 1, 251, " need 251 runs to win.\n\n"},
        {"after a follow-on", {{0, 400}, {1, 150}, {1, 300}}, 0, 51, " need 51 runs to win.\n\n"},
        {"level after three innings",
         {{0, 300}, {1, 350}, {0, 50}},
         1,
         1,
         " need 1 run to win.\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // The side of the third innings is passed as having batted last. That is side 0 in the
        // normal order and side 1 after a follow-on, so one changeover gives the chasing side in
        // both.
        PlayedSoFar(c.innings, c.innings[2][0]);
        StartInnings(3);
        EXPECT_EQ(Current.target, c.target);
        EXPECT_EQ(CurrentInnings, &CurrentTest->innings[3]);
        EXPECT_EQ(CurrentInnings->battingSide, c.chasing);
        EXPECT_TRUE(Contains(BallByBall(), Name(c.chasing) + c.line));
        EXPECT_TRUE(Contains(Commentary(), Name(c.chasing) + c.line));
    }
}

TEST_F(InningsStart, DaysUsedUpOrAMatchDecidedEndTheTestInsteadOfAnInnings) {
    struct Case {
        const char* name;
        int k;
        int day;
        int decidedInnings;
    };
    // The innings index counts from 0, so 4 would be a fifth innings, and day 6 lies past the five
    // days of the match. In the two middle cases it is the innings just before k that carries the
    // decided state.
    const Case cases[] = {
        {"second innings after the last day", 1, 6, -1},
        {"third innings after a decided second", 2, 3, 1},
        {"fourth innings after a decided third", 3, 4, 2},
        {"an innings past the fourth", 4, 2, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        PlayedSoFar({{0, 100}, {1, 600}, {0, 200}}, 0);
        Current.day = std::uint16_t(c.day);
        if (c.decidedInnings >= 0) {
            CurrentTest->innings[c.decidedInnings].state = kInningsTestDecided;
        }
        // Kept to show that the refused innings leaves no trace: the current innings stays the
        // same and nothing reaches the replay log.
        const InningsStructure* before = CurrentInnings;
        const std::uint16_t logged = CurrentTest->replayLog.length;
        StartInnings(c.k);
        EXPECT_TRUE(IsMainWindowMessageQueued(WM_ENDTEST));
        // Both messages are checked, since posting the end of the Test and yet getting an over
        // ready would let play go on.
        EXPECT_FALSE(IsMainWindowMessageQueued(WM_OVERREADY));
        EXPECT_EQ(CurrentInnings, before);
        EXPECT_EQ(CurrentTest->replayLog.length, logged);
    }
}

// The end of the first innings of a small Test at 14:25 on the first day.
class InningsEnd : public OpenLogs {
  protected:
    void SetUp() override {
        // Some tests call SetUp again for each case while the logs of the case before are still
        // open, so these are closed before the base class sets up its own.
        CloseMatchLogFiles();
        OpenLogs::SetUp();
        CreateRecordingMainWindow();
        Options.gameBits = 0;
        Current.day = 1;
        // With 60 of at least 90 overs bowled on day 1, neither the day nor the Test is near its
        // end, so a changeover can be seen by itself.
        Current.oversToday = 60;
        Current.minimumOversToday = 90;
        Current.timeOfDay = 1425;
        // The striker stands lower in the order than his partner, which lets the test of the
        // unbroken stand see who is entered where.
        Current.striker = 7;
        Current.nonStriker = 2;
        Current.bowler = 0;
        PlayedInnings(0, 0, 250, 10, kInningsEnded);
    }

    // Writes to whatever innings is current, so CurrentInnings has to be set before it is called.
    static void Batsman(int position, int runs, std::uint16_t howOut) {
        CurrentInnings->batsmen[position].runs = std::uint16_t(runs);
        CurrentInnings->batsmen[position].howOut = howOut;
    }

    static std::vector<std::uint32_t> Numbers(const std::vector<platform::Message>& messages) {
        std::vector<std::uint32_t> numbers;
        for (const platform::Message& message : messages) {
            numbers.push_back(message.number);
        }
        return numbers;
    }
};

TEST_F(InningsEnd, BowlersEarnPointsForFiveWicketsAndMoreAndLoseThemForNone) {
    struct Bowler {
        int balls;
        int wickets;
        int runs;
        int change;
    };
    // Five wickets are the first to earn points: five bring 100 and ten bring 700, while four
    // bring nothing. A bowler without a wicket loses points if he has bowled, 75 here, but the one
    // with no balls loses none.
    const Bowler bowlers[] = {
        {120, 10, 40, 700}, {90, 5, 60, 100}, {60, 4, 30, 0}, {36, 0, 25, -75}, {0, 0, 0, 0},
    };
    for (int position = 0; position < 5; ++position) {
        BowlerInnings& figures = CurrentInnings->bowlers[position];
        figures.balls = std::uint16_t(bowlers[position].balls);
        figures.wickets = std::uint8_t(bowlers[position].wickets);
        figures.runs = std::uint16_t(bowlers[position].runs);
        // Starting from 10 instead of 0 shows that the change is added to earlier points and does
        // not replace them. The wicketless bowler goes below zero, to -65.
        CurrentTest->bowlingPoints[position][kFieldingSide] = 10;
    }
    EndInnings();
    for (int position = 0; position < 5; ++position) {
        SCOPED_TRACE(position);
        const int points = CurrentTest->bowlingPoints[position][kFieldingSide];
        EXPECT_EQ(points, 10 + bowlers[position].change);
        const int batting = CurrentTest->bowlingPoints[position][kBattingSide];
        EXPECT_EQ(batting, 0);
    }
}

TEST_F(InningsEnd, TheBatsmenStillInKeepTheirRunsAsPointsAndAnUnbrokenStandIsRecorded) {
    // Four wickets leave a stand unbroken. At ten the innings is over with batsman 7 out, so there
    // is no stand to record, and the last entry must keep its values.
    for (const int wickets : {4, 10}) {
        SCOPED_TRACE(wickets);
        SetUp();
        CurrentInnings->wickets = std::uint8_t(wickets);
        CurrentInnings->runs = 212;
        Batsman(7, 35, wickets == 10 ? kCaught : kNotOut);
        Batsman(2, 80, kNotOut);
        Batsman(0, 50, kBowled);
        // The entry of the tenth wicket, filled in beforehand so that overwriting it by mistake
        // would show.
        CurrentInnings->fallOfWickets[9] = {5, 6, 199, 0};
        for (const int position : {0, 2, 7}) {
            CurrentTest->battingPoints[position][kBattingSide] = 5;
        }
        EndInnings();
        const auto points = [](int position) {
            return int(CurrentTest->battingPoints[position][kBattingSide]);
        };
        // The not-out batsman adds his 80 runs to the 5 points he had. Batsman 7 adds his 35 just
        // in the case where he is still in, and batsman 0, who is out, gains nothing here.
        EXPECT_EQ(points(2), 85);
        EXPECT_EQ(points(7), wickets == 10 ? 5 : 40);
        EXPECT_EQ(points(0), 5);
        // Wickets are stored from index 0, so with four down the unbroken stand takes index 4, the
        // first free entry; with ten down index 9 is the last wicket itself.
        const FallOfWicket last = CurrentInnings->fallOfWickets[wickets == 10 ? 9 : wickets];
        const int out = last.batsmanOut, other = last.otherBatsman, total = last.total,
                  unbroken = last.unbroken;
        if (wickets == 10) {
            EXPECT_EQ(total, 199);
            EXPECT_EQ(unbroken, 0);
        } else {
            // The field named for the batsman out holds the non-striker, 2, and the other one the
            // striker, 7. Nobody is out here; the unbroken mark tells such an entry from a wicket.
            EXPECT_EQ(out, 2);
            EXPECT_EQ(other, 7);
            EXPECT_EQ(total, 212);
            EXPECT_EQ(unbroken, 1);
            // The entry after it must not be marked, so that one stand at most counts as unbroken.
            const int next = CurrentInnings->fallOfWickets[wickets + 1].unbroken;
            EXPECT_EQ(next, 0);
        }
    }
}

TEST_F(InningsEnd, TheEndOfInningsLineGoesToTheHighlightsAndTheTimedCommentary) {
    struct Case {
        int wickets;
        std::uint16_t state;
        const char* line;
    };
    // Ten wickets read "all out", a declaration gives the wickets and says so, and an innings
    // stopped by the draw gives the wickets alone.
    const Case cases[] = {
        {10, kInningsEnded, "End of innings:  Northland  250 all out"},
        {6, kInningsDeclared, "End of innings:  Northland  250 for 6 declared"},
        {3, kInningsTestDrawn, "End of innings:  Northland  250 for 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        SetUp();
        CurrentInnings->wickets = std::uint8_t(c.wickets);
        CurrentInnings->state = c.state;
        EndInnings();
        // The commentary carries the time of 14:25 in front of the line. The ball by ball log is
        // left without the line, which the last check of the loop confirms.
        EXPECT_TRUE(Contains(Commentary(), std::string("14:25  ") + c.line + "\n\n"));
        EXPECT_TRUE(Contains(Current.highlights[kHighlightLines - 1], c.line));
        EXPECT_FALSE(Contains(BallByBall(), "End of innings"));
    }
}

TEST_F(InningsEnd, TheChangeoverTakesTenMinutesAndTwoOversUnlessABreakIsTakenOrHasJustBeen) {
    struct Case {
        const char* name;
        int clock;
        int playStopped;
        int endedInnings;
        bool followedOn;
        int time;
        int minimumOvers;
    };
    // The minutes carry at 60, so 1455 becomes 1505 and not 1465. When the changeover runs into
    // lunch the break sets the clock, and no overs are taken off; just after a break neither the
    // clock nor the overs change.
    const Case cases[] = {
        {"ten minutes and two overs", 1425, 0, 0, false, 1435, 88},
        {"the minutes carried into the next hour", 1455, 0, 0, false, 1505, 88},
        {"lunch reached in the changeover", 1255, 0, 0, false, 1330, 90},
        {"just after a break", 1425, 1, 0, false, 1425, 90},
        {"after the third innings", 1425, 0, 2, false, 1435, 88},
        {"behind after following on and declaring", 1425, 0, 2, true, 1425, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Current.timeOfDay = std::uint16_t(c.clock);
        CurrentTest->playStopped = std::uint16_t(c.playStopped);
        // With the follow-on, side 1 has 150 + 100 = 250 against 400 and is still behind after
        // declaring. No fourth innings has to be played then, so no time is taken for a
        // changeover.
        if (c.endedInnings == 2) {
            PlayedInnings(0, 0, 400, 10, kInningsEnded);
            PlayedInnings(1, 1, 150, 10, kInningsEnded);
            PlayedInnings(2, c.followedOn ? 1 : 0, 100, 4, kInningsDeclared);
            // The pointer and the index name the same innings and have to be moved together: the
            // one gives the figures, the other the number of the innings to come.
            CurrentInnings = &CurrentTest->innings[2];
            Current.inningsIndex = 2;
        }
        EndInnings();
        EXPECT_EQ(Current.timeOfDay, c.time);
        EXPECT_EQ(Current.minimumOversToday, c.minimumOvers);
        const std::vector<platform::Message> posted = PostedMessages();
        // One message and no more, as a second one would start the next innings twice or end the
        // Test as well.
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0].number, WM_STARTINNINGS);
        // The message carries the index of the next innings, counted from 0.
        EXPECT_EQ(posted[0].wParam, std::uint32_t(c.endedInnings + 1));
    }
}

TEST_F(InningsEnd, AnInningsThatEndsTheTestHasNoChangeover) {
    struct Case {
        const char* name;
        int k;
        std::uint16_t state;
    };
    // Three ways for a Test to end: by a drawn or a decided state in any innings, or by the end of
    // the fourth, whose state is the same plain one that leads to a changeover earlier in the
    // match.
    const Case cases[] = {
        {"time ran out", 1, kInningsTestDrawn},
        {"the match decided", 2, kInningsTestDecided},
        {"the fourth innings all out", 3, kInningsEnded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        CurrentInnings = &CurrentTest->innings[c.k];
        PlayedInnings(c.k, 0, 250, 10, c.state);
        Current.inningsIndex = std::uint16_t(c.k);
        EndInnings();
        // The index moves on even though no innings follows, while the clock and the overs stay as
        // they were.
        EXPECT_EQ(Current.inningsIndex, c.k + 1);
        EXPECT_EQ(Current.timeOfDay, 1425);
        EXPECT_EQ(Current.minimumOversToday, 90);
        // Comparing the whole list shows that no start of an innings was posted beside the end of
        // the Test.
        EXPECT_EQ(Numbers(PostedMessages()), std::vector<std::uint32_t>{WM_ENDTEST});
    }
}

TEST_F(InningsEnd, TheCloseOfTheLastDayReachedInTheChangeoverEndsTheTest) {
    Current.day = 5;
    // The minimum of 90 overs has been bowled and the last hour ends at 17:50. The ten minutes of
    // the changeover take 17:45 to 17:55, past the close, so the draw is reached between two
    // innings and not during play.
    Current.oversToday = 92;
    CurrentTest->lastHourBegun = 1;
    CurrentTest->lastHourEnd = 1750;
    Current.timeOfDay = 1745;
    EndInnings();
    // The set-up had the innings as ended; the close reached in the changeover turns that into a
    // drawn Test.
    EXPECT_EQ(CurrentInnings->state, kInningsTestDrawn);
    EXPECT_TRUE(Contains(BallByBall(), "** End of Test **"));
    EXPECT_EQ(Numbers(PostedMessages()), std::vector<std::uint32_t>{WM_ENDTEST});
}

} // namespace
