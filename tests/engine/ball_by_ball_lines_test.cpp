// The over lines, blocks and texts of the ball-by-ball scorecard.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "data/state.h"
#include "engine/ball_by_ball_lines.h"
#include "engine/clock_time.h"
#include "engine/match_logs.h"
#include "engine/pace_class.h"
#include "engine/state.h"
#include "tests/engine/match_fixture.h"
#include "tests/engine/open_logs_fixture.h"
#include "tests/support/fixtures.h"

namespace {

// Bowls made-up overs through the scorecard writer and compares the file it leaves, from single
// columns up to a whole sequence of overs. The fixture plays the engine's part: Bowl credits each
// delivery to the match and places its symbol, while StartOver, Wicket and EndOver make the
// writer's calls in the order it needs. An over line is opened, filled by deliveries, finished
// with its figures, and its block is then closed by a rule as wide as the line, 78 characters. A
// text in the middle of an over closes the block early, and the tests follow what happens to the
// line after it.
const std::string kRule(78, '-');

// Slot 0 is the left batsman's column and slot 1 the right one's; both start with the openers. The
// clock is held as a number, 1100 for 11:00. Bowlers 10 and 9 get different bowling types, as the
// writer and EndOver take times from the bowler's pace.
class BallByBallLines : public OpenLogs {
  protected:
    void SetUp() override {
        OpenLogs::SetUp();
        Current.shownBatsmen[0] = 0;
        Current.shownBatsmen[1] = 1;
        Current.timeOfDay = 1100;
        Fielder(10).bowlingType = 64;
        Fielder(9).bowlingType = 1;
    }

    // Begins an over of the bowler (XI position of the fielding side).
    void StartOver(int bowler) {
        // Bowlers are given by position from 0, while the scorecard prints one more: 10 appears as
        // 11 and 9 as 10.
        Current.bowler = std::uint16_t(bowler);
        Current.legalBalls = 0;
        delivery = 0;
        StartBallByBallOverLine();
    }

    // One delivery to the batsman shown in the slot, counted and credited as the engine leaves it.
    void Bowl(int code, int slot) {
        InningsStructure& innings = *CurrentInnings;
        const int batsman = Current.shownBatsmen[slot];
        const bool wide = code >= 8 && code <= 11;
        if (!wide && code != 64) {
            ++Current.legalBalls;
            ++innings.balls;
        }
        if (!wide) {
            ++innings.batsmen[batsman].balls;
        }
        int batRuns = 0;
        int extras = 0;
        if (code >= 2 && code <= 7) {
            batRuns = code - 1;
        } else if (code >= 24 && code <= 26) {
            batRuns = code - 23;
        } else if (wide) {
            extras = code - 7;
        } else if (code >= 12 && code <= 15) {
            extras = code - 11;
        } else if (code >= 16 && code <= 19) {
            extras = code - 15;
        } else if (code == 64) {
            extras = 1;
        } else if (code >= 32 && code <= 37) {
            ++innings.wickets;
        }
        innings.batsmen[batsman].runs = std::uint16_t(innings.batsmen[batsman].runs + batRuns);
        innings.runs = std::uint16_t(innings.runs + batRuns + extras);
        // The delivery number includes wides and no-balls, so it can run past six; it chooses the
        // cell, two characters wide, in which the symbol stands.
        PlaceBallByBallSymbol(code, ++delivery, slot);
    }

    // The batsman shown in the slot is out: his line and block are closed and his dismissal
    // written; the new batsman takes his slot after two minutes and the over goes on.
    void Wicket(int code, int slot, int newBatsman, const char* dismissal) {
        Bowl(code, slot);
        FinishBallByBallOverLine();
        EndBallByBallOverBlock();
        WriteBallByBallText(dismissal);
        WriteBallByBallText("\n");
        Current.shownBatsmen[slot] = std::uint16_t(newBatsman);
        Current.timeOfDay = std::uint16_t(AddClockMinutes(Current.timeOfDay, 2));
        if (Current.legalBalls < 6) {
            WriteBallByBallColumnHeads();
            StartBallByBallOverLine();
        }
    }

    // The over's end: its line completed and the clock moved on by the bowler's pace.
    void EndOver() {
        FinishBallByBallOverLine();
        // Plain addition would turn 1158 and 5 minutes into 1163, hence the clock function.
        Current.timeOfDay = std::uint16_t(AddClockMinutes(Current.timeOfDay, GetBowlerPaceClass()));
        Current.legalBalls = 0;
    }

    std::string EndOfFile(std::size_t length) const {
        const std::string file = BallByBall();
        // A file shorter than the length asked for is returned whole. Without the test the
        // unsigned subtraction would wrap round and substr would throw.
        return file.substr(file.size() < length ? 0 : file.size() - length);
    }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream text(BallByBall());
        for (std::string line; std::getline(text, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    // The over lines written so far, in order.
    std::vector<std::string> OverLines() const {
        std::vector<std::string> lines;
        for (const std::string& line : Lines()) {
            // A colon at index 3 comes from a time such as 11:00. The column heads are as long and
            // also begin with a bar, but have a letter there, and a rule begins with a dash.
            if (line.size() == 78 && line[0] == '|' && line[3] == ':') {
                lines.push_back(line);
            }
        }
        return lines;
    }

    // Counts all deliveries of the over, unlike Current.legalBalls; it carries on through a wicket
    // and starts again only in StartOver.
    int delivery = 0;
};

TEST_F(BallByBallLines, AWideAndASingleToTheFirstBatsmanStandAtColumnsTenAndTwelve) {
    StartOver(10);
    Bowl(8, 0);
    Bowl(2, 0);
    EndOver();
    const std::vector<std::string> lines = OverLines();
    ASSERT_EQ(lines.size(), 1u);
    // Ten characters of time and bowler come first, then nine cells of two. The wide fills columns
    // 10 and 11 and the single 12 and 13. The batsman has 1 run from 1 ball, since the wide was
    // not faced, while the total is 2 after 0.1 overs.
    EXPECT_EQ(lines[0].substr(0, 14), "|11:00|11|WD 1");
    EXPECT_EQ(lines[0].substr(14, 14), std::string(14, ' '));
    EXPECT_EQ(lines[0].substr(28, 9), "|  1|  1|");
    EXPECT_EQ(lines[0].substr(37, 18), std::string(18, ' '));
    EXPECT_EQ(lines[0].substr(55), "|  0|  0|  0.1|   2| 0|");
}

TEST_F(BallByBallLines, AWicketAtTheThirdDeliveryClosesTheBlockAndTheOverGoesOnInANewOne) {
    StartOver(10);
    Bowl(1, 0);
    Bowl(1, 1);
    Wicket(32, 0, 2, "N0  b S10  0\nBalls 2  4's 0  6's 0");
    Bowl(5, 0);
    Bowl(1, 1);
    Bowl(3, 0);
    EndOver();
    const std::string heads = "| Time|Bl|N0                |Rns|Bls|N1                |Rns|Bls| "
                              "Over|Totl|Wk|";
    const std::string newHeads = "| Time|Bl|N2                |Rns|Bls|N1                "
                                 "|Rns|Bls| Over|Totl|Wk|";
    // After the wicket the cells go on from the fourth delivery: the 4 stands six columns into the
    // new line, not at its start. The new batsman has 4 + 2 = 6 from 2 balls, and the over closes
    // at 1.0.
    const std::vector<std::string> expected = {
        "",
        kRule,
        heads,
        kRule,
        "|11:00|11| .  W!            |  0|  2|   .              |  0|  1|  0.3|   0| 1|",
        kRule,
        "",
        "N0  b S10  0",
        "Balls 2  4's 0  6's 0",
        "",
        kRule,
        newHeads,
        kRule,
        "|11:04|11|       4   2      |  6|  2|         .        |  0|  2|  1.0|   6| 1|",
    };
    EXPECT_EQ(Lines(), expected);
}

TEST_F(BallByBallLines, AChanceAtTheSixthLegalBallClosesTheLineAndBlockAndOpensNone) {
    StartOver(10);
    for (int ball = 0; ball < 5; ++ball) {
        Bowl(1, 0);
    }
    Bowl(21, 0);
    WriteBallByBallBreak("Dropped!");
    // The break has already closed the line and the block, so the two calls that normally end an
    // over must add nothing to this text.
    const std::string atBreak = BallByBall();
    // The 168 characters are the line and the rule with their line ends, 79 each, one empty line,
    // and the text with its own, 9.
    EXPECT_EQ(EndOfFile(168),
              "|11:00|11| . . . . .DC      |  0|  6|                  |  0|  0|  1.0|   0| 0|\n" +
                  kRule + "\n\nDropped!\n");
    EndOver();
    EndBallByBallOverBlock();
    EXPECT_EQ(BallByBall(), atBreak);
    StartOver(9);
    Bowl(1, 1);
    EndOver();
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(OverLines().size(), 2u);
    // The next over has to open a new block, with an empty line and a rule before its heads.
    EXPECT_EQ(BallByBall().substr(atBreak.size(), 80), "\n" + kRule + "\n");
    EXPECT_EQ(lines.back().substr(0, 40), "|11:05|10|                  |  0|  6| . ");
}

TEST_F(BallByBallLines, ALineThatGetsNoDeliveryAfterATextLeavesNoTrace) {
    StartOver(10);
    Bowl(1, 0);
    Bowl(5, 0);
    WriteBallByBallBreak("N0  not out  50");
    WriteBallByBallBreak("Partnership");
    // The second text follows the first directly: the line waiting after the first text had no
    // delivery, so neither it nor its heads may show between them.
    EXPECT_EQ(EndOfFile(108), kRule + "\n\nN0  not out  50\nPartnership\n");
    Bowl(2, 0);
    EndOver();
    const std::vector<std::string> lines = OverLines();
    ASSERT_EQ(lines.size(), 2u);
    // The single is the third delivery, so it stands in the third cell, after four blank columns.
    EXPECT_EQ(lines[1].substr(0, 16), "|11:01|11|     1");

    // The winning runs with a milestone: the innings ends on the text.
    StartOver(9);
    Bowl(7, 1);
    WriteBallByBallBreak("N1  not out  50");
    FinishBallByBallOverLine();
    EndBallByBallOverBlock();
    EXPECT_EQ(EndOfFile(96), kRule + "\n\nN1  not out  50\n");
}

TEST_F(BallByBallLines, WithNoLineOpenAnOverBeforeItsSixthBallGetsALineForItsFigures) {
    WriteBallByBallInningsHeader();
    Current.bowler = 9;
    Current.legalBalls = 3;
    // The over figure comes from the innings' balls: 21 is 3 overs and 3 balls, printed as 3.3. No
    // symbol was placed, so both batsmen's cells stay blank.
    CurrentInnings->balls = 21;
    FinishBallByBallOverLine();
    const std::vector<std::string> lines = OverLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0],
              "|11:01|10|                  |  0|  0|                  |  0|  0|  3.3|   0| 0|");
}

TEST_F(BallByBallLines, AnOverOfMoreThanNineDeliveriesGoesOnInAContinuedLine) {
    StartOver(10);
    // Five wides and four legal balls fill all nine cells, so the tenth delivery needs another
    // line though only the fifth legal ball is being bowled.
    for (int ball = 0; ball < 5; ++ball) {
        Bowl(8, 0);
    }
    for (int ball = 0; ball < 4; ++ball) {
        Bowl(1, 0);
    }
    Bowl(1, 1);
    Bowl(5, 1);
    EndOver();
    std::vector<std::string> lines = OverLines();
    ASSERT_EQ(lines.size(), 2u);
    // The full line leaves its figures blank, and the continued one carries them for the whole
    // over: 5 wides and a four make 9, and the six legal balls make 1.0. Its cells start again
    // from the left.
    EXPECT_EQ(lines[0],
              "|11:00|11|WDWDWDWDWD . . . .|   |   |                  |   |   |     |    |  |");
    EXPECT_EQ(lines[1],
              "|11:04|11|                  |  0|  4| . 4              |  4|  2|  1.0|   9| 0|");

    // A wicket at the ninth delivery: the tenth begins the new block's line, no continued line.
    StartOver(9);
    for (int ball = 0; ball < 4; ++ball) {
        Bowl(8, 1);
    }
    for (int ball = 0; ball < 4; ++ball) {
        Bowl(1, 1);
    }
    Wicket(36, 1, 3, "N1  lbw b S9  4");
    Bowl(2, 1);
    EndOver();
    lines = OverLines();
    // Two lines from each over: a fifth would mean that the full line was continued as well as
    // followed by the new block.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2].substr(37, 18), "WDWDWDWD . . . .W!");
    EXPECT_EQ(lines[3].substr(37, 4), " 1  ");
}

TEST_F(BallByBallLines, TheInningsHeaderNamesTheBattingSquadAndTheInningsOfEachSide) {
    StartOver(10);
    WriteBallByBallInningsHeader();
    // Index 3 is the fourth innings of the match and so the second of its side. The over started
    // above got no delivery and leaves nothing in the expected file.
    Current.inningsIndex = 3;
    CurrentInnings->battingSide = kFieldingSide;
    CurrentInnings->fieldingSide = kBattingSide;
    WriteBallByBallInningsHeader();
    EXPECT_EQ(BallByBall(), "Northland 1st Innings\nSouthland 2nd Innings\n");
}

TEST_F(BallByBallLines, NothingIsWrittenOrChangedWithoutABallByBallFile) {
    std::fclose(BallByBallFile);
    // With the pointer null each writer call must return without touching its state, so the flags
    // and the line buffer checked below stay as they were at the start.
    BallByBallFile = nullptr;
    WriteBallByBallInningsHeader();
    WriteBallByBallColumnHeads();
    StartOver(10);
    Bowl(5, 0);
    WriteBallByBallBreak("Dropped!");
    WriteBallByBallEvent("S10 has been replaced by S9.");
    FinishBallByBallOverLine();
    EndBallByBallOverBlock();
    EXPECT_EQ(BallByBall(), "");
    EXPECT_FALSE(BallByBallBlockOpen || BallByBallHeadsDue || BallByBallLineOpen ||
                 BallByBallLineUsed);
    EXPECT_EQ(BallByBallLine[0], '\0');
}

// A few overs of an innings as the file shows them: a wide, a wicket with the over going on, a
// bowling change, a chance at an over's last ball, a milestone within an over and the close.
TEST_F(BallByBallLines, AShortSequenceOfOversAsTheFileShowsThem) {
    // The name has 23 characters, more than the 18 of a batsman's column, so the expected file
    // also fixes how a long name is fitted into the heads.
    std::snprintf(SquadTable[kBattingSide].displayNames[0], 30, "%s", "Wolstenholme-Brierley J");
    WriteBallByBallInningsHeader();
    WriteBallByBallText("Starting bowlers are S10 & S9.\n");

    StartOver(10);
    Bowl(8, 0);
    Bowl(2, 0);
    Bowl(1, 1);
    Bowl(5, 1);
    Bowl(1, 1);
    Bowl(12, 1);
    Bowl(1, 0);
    EndOver();

    StartOver(9);
    Bowl(3, 1);
    Bowl(1, 1);
    Wicket(33, 1, 2, "N1  ct S4  b S9  6\nBalls 5  4's 1  6's 0");
    Bowl(2, 1);
    Bowl(1, 0);
    // The no-ball makes seven deliveries in this over of six legal balls.
    Bowl(64, 0);
    Bowl(4, 0);
    EndOver();

    WriteBallByBallEvent("S10 [1-0-7-0] has been replaced by S8.");
    StartOver(7);
    for (int ball = 0; ball < 5; ++ball) {
        Bowl(1, 0);
    }
    Bowl(21, 0);
    WriteBallByBallBreak("Wolstenholme-Brierley J dropped by S2 off S8.");
    EndOver();

    StartOver(9);
    Bowl(5, 1);
    Bowl(6, 1);
    WriteBallByBallBreak("N2  not out  11  Balls  4   4's 2  6's  0");
    Bowl(17, 1);
    Bowl(1, 0);
    Bowl(1, 0);
    Bowl(1, 0);
    EndOver();
    EndBallByBallOverBlock();
    WriteBallByBallText("** Stumps - End of Day 1 **\n");

    // The whole file is compared byte for byte, so a changed blank or line end fails here even if
    // the figures are right.
    EXPECT_EQ(BallByBall(), ReadFileBytes(FixturePath("engine/ball_by_ball_overs.txt")));
}

} // namespace
