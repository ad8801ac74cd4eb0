// The texts of the crease: the declaration question, dismissals, five wickets and milestones.
#include <gtest/gtest.h>

#include <string>

#include "data/state.h"
#include "engine/crease_texts.h"
#include "platform/windows.h"
#include "tests/engine/match_fixture.h"
#include "tests/engine/open_logs_fixture.h"
#include "tests/support/headless.h"

namespace {

// These tests check the wording of messages at the crease, in message boxes, in the two logs and
// in the highlights. A small helper puts an innings in play, and calling it several times builds a
// match whose last call is the current innings. The text functions take almost everything from the
// shared records, so each case arranges those, calls one function and reads what came out. Message
// boxes need a main window and a queued answer, and a reset of the headless platform means
// creating the window again.
class CreaseTexts : public OpenLogs {
  protected:
    void SetUp() override {
        OpenLogs::SetUp();
        platform::CreateMainWindow({"Quillmont", {0, 0, 640, 480}, {0, 128, 0}, "", nullptr});
        Current.timeOfDay = 1400;
        Current.legalBalls = 0;
    }

    // The innings becomes the current one in both forms the code uses, the CurrentInnings pointer
    // and the index in Current. The two must name the same innings.
    static void InInnings(int k, int battingSide, int runs) {
        InningsStructure& innings = CurrentTest->innings[k];
        innings.battingSide = std::uint16_t(battingSide);
        innings.fieldingSide = std::uint16_t(1 - battingSide);
        innings.runs = std::uint16_t(runs);
        innings.state = kInningsInProgress;
        CurrentInnings = &innings;
        Current.inningsIndex = std::uint16_t(k);
    }
};

// The lead is the batting side's runs over all its innings less the other side's. After following
// on that is 180 + 200 - 400 = -20, told as 20 behind; in the last case it is 300 + 51 - 350 = 1.
// A lead of 0 or 1 takes the singular "run", and in the first innings 0 is still told as a lead,
// not as level scores.
TEST_F(CreaseTexts, TheDeclarationQuestionTellsTheLead) {
    struct Case {
        const char* name;
        void (*arrange)();
        const char* question;
    };
    const Case cases[] = {
        {"first innings, 1 run", [] { InInnings(0, 0, 1); },
         "You are ahead by 1 run.\nDo you want to declare?"},
        {"first innings, no runs", [] { InInnings(0, 0, 0); },
         "You are ahead by 0 run.\nDo you want to declare?"},
        {"second innings, 20 behind",
         [] {
             InInnings(0, 0, 300);
             InInnings(1, 1, 280);
         },
         "You are behind by 20 runs.\nDo you want to declare?"},
        {"second innings, level",
         [] {
             InInnings(0, 0, 300);
             InInnings(1, 1, 300);
         },
         "The scores are level.\nDo you want to declare?"},
        {"third innings after following on, 20 behind",
         [] {
             InInnings(0, 0, 400);
             InInnings(1, 1, 180);
             InInnings(2, 1, 200);
         },
         "You are behind by 20 runs.\nDo you want to declare?"},
        {"third innings, 1 ahead",
         [] {
             InInnings(0, 0, 300);
             InInnings(1, 1, 350);
             InInnings(2, 0, 51);
         },
         "You are ahead by 1 run.\nDo you want to declare?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset empties the list of shown boxes, so the count of 1 below belongs to this case
        // alone.
        Headless().reset();
        platform::CreateMainWindow({"Quillmont", {0, 0, 640, 480}, {0, 128, 0}, "", nullptr});
        c.arrange();
        Headless().boxAnswers.push_back(platform::MessageResult::No);
        EXPECT_FALSE(ConfirmDeclaration());
        ASSERT_EQ(Headless().shownBoxes.size(), 1u);
        EXPECT_EQ(Headless().shownBoxes[0].text, c.question);
        EXPECT_EQ(CurrentInnings->state, kInningsInProgress);
    }
    // The boxes of the last case are still there after the loop. Its innings is the third of the
    // match but the second of side 0, and the title counts by side.
    EXPECT_EQ(Headless().shownBoxes[0].title, "Northland 2nd Innings");
}

// A yes adds exactly one byte, 255, to the replay log, so that a replay can repeat the
// declaration. The length is taken beforehand because the log need not be empty.
TEST_F(CreaseTexts, ADeclarationIsRecordedAndEndsTheInnings) {
    InInnings(0, 0, 420);
    const int before = CurrentTest->replayLog.length;
    Headless().boxAnswers.push_back(platform::MessageResult::Yes);
    EXPECT_TRUE(ConfirmDeclaration());
    EXPECT_EQ(CurrentInnings->state, kInningsDeclared);
    ASSERT_EQ(CurrentTest->replayLog.length, before + 1);
    EXPECT_EQ(CurrentTest->replayLog.data[before], 255);
}

// The expected text depends on who is named in the record: when the bowler is also the catcher it
// reads "ct  &  b", and a run out names no one, so its fielder 6 does not appear. 255 stands for
// nobody.
TEST_F(CreaseTexts, ADismissalNamesHowTheBatsmanWasOut) {
    struct Case {
        const char* name;
        std::uint16_t howOut;
        std::uint8_t bowler;
        std::uint8_t fielder;
        const char* text;
    };
    const Case cases[] = {
        {"bowled", kBowled, 3, 255, "N2  b  S3  17\nBalls 40  4's 2  6's 1"},
        {"lbw", kLbw, 3, 255, "N2  lbw  b  S3  17\nBalls 40  4's 2  6's 1"},
        {"caught and bowled", kCaught, 3, 3, "N2  ct  &  b  S3  17\nBalls 40  4's 2  6's 1"},
        {"caught", kCaught, 3, 8, "N2  ct  S8  b  S3  17\nBalls 40  4's 2  6's 1"},
        {"stumped", kStumped, 4, 10, "N2  st  S10  b  S4  17\nBalls 40  4's 2  6's 1"},
        {"run out", kRunOut, 255, 6, "N2  run out  17\nBalls 40  4's 2  6's 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp is called again for each case so that the log holds this dismissal alone; the
        // comparison below is with the whole log.
        SetUp();
        InInnings(0, 0, 100);
        CurrentInnings->batsmen[2] = {17, c.howOut, c.bowler, c.fielder, 40, 2, 1};
        Current.lastBatsmanOut = 2;
        WriteDismissalText();
        EXPECT_EQ(BallByBall(), std::string(c.text) + "\n");
        const std::string line = Current.highlights[23];
        EXPECT_EQ(line.substr(0, 7), "14:00  ");
    }
}

TEST_F(CreaseTexts, ABowlerIsAnnouncedAtHisFifthWicketAndEveryLaterOne) {
    InInnings(0, 0, 100);
    Options.messageBits = 0xFFFF;
    CurrentSeries.sideControl[0] = kHumanCaptain;
    // The figures start with balls, not overs: 63 balls are 10 overs and 3 balls, shown as 10.3.
    // The 2, 41 and 5 follow in the text, and the 0 between 2 and 41 is left out.
    CurrentInnings->bowlers[5] = {63, 2, 0, 41, 5, 0, 0, 0, 0, 0};
    CurrentInnings->batsmen[0] = {12, kBowled, 5, 255, 30, 1, 0};
    Current.lastBatsmanOut = 0;
    WriteDismissalText();
    ASSERT_EQ(Headless().shownBoxes.size(), 2u);
    EXPECT_EQ(Headless().shownBoxes[0].title, "Fall of Wicket");
    EXPECT_EQ(Headless().shownBoxes[1].title, "Bowling Achievement");
    EXPECT_EQ(Headless().shownBoxes[1].text, "S5    10.3 - 2 - 41 - 5");
    // With 4 wickets the same dismissal shows the fall of the wicket alone. The reset comes before
    // the second call, or the two earlier boxes would be counted too.
    CurrentInnings->bowlers[5].wickets = 4;
    Headless().reset();
    platform::CreateMainWindow({"Quillmont", {0, 0, 640, 480}, {0, 128, 0}, "", nullptr});
    WriteDismissalText();
    EXPECT_EQ(Headless().shownBoxes.size(), 1u);
}

// The rows all fit one rule: the total modulo 50 must be less than the runs just added. 160 after
// 20 leaves 10, so a fifty was passed; 104 after 4 leaves 4, so it was not. No runs added never
// announces, even at exactly 50.
TEST_F(CreaseTexts, APartnershipIsAnnouncedEachTimeItPassesFifty) {
    struct Case {
        int total;
        int runsAdded;
        bool announced;
    };
    // Beside the plain cases: no runs, runs just short of a fifty and just past it, and more runs
    // than the partnership had before them.
    const Case cases[] = {{51, 6, true},    {49, 4, false},  {50, 1, true},  {100, 4, true},
                          {104, 4, false},  {160, 20, true}, {50, 0, false}, {148, 49, true},
                          {149, 49, false}, {3, 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        SetUp();
        // No wicket has been set up, so the innings total serves as the partnership's worth. The
        // batsmen's 30 and 21 are only quoted, and need not add up to it.
        InInnings(0, 0, c.total);
        Current.shownBatsmen[0] = 0;
        Current.shownBatsmen[1] = 1;
        CurrentInnings->batsmen[0].runs = 30;
        CurrentInnings->batsmen[1].runs = 21;
        WritePartnershipMilestone(c.runsAdded);
        const std::string expected = "Partnership between N0 [30] & N1 [21]\nis now worth " +
                                     std::to_string(c.total) + " runs.\n";
        EXPECT_EQ(BallByBall() == expected, c.announced) << BallByBall();
    }
}

// One line goes to three places in three forms: the ball-by-ball log has no time, the commentary
// has the time and a line end, and the highlight has the time but no line end.
TEST_F(CreaseTexts, ABatsmansFiftyGoesToBothLogsAndTheHighlights) {
    InInnings(0, 0, 120);
    Current.striker = 4;
    CurrentInnings->batsmen[4] = {52, kNotOut, 255, 255, 61, 7, 0};
    WriteBattingMilestone();
    EXPECT_EQ(BallByBall(), "N4  not out  52  Balls  61   4's 7  6's  0\n");
    EXPECT_EQ(Commentary(), "14:00  N4  not out  52  Balls  61   4's 7  6's  0\n");
    EXPECT_EQ(std::string(Current.highlights[23]),
              "14:00  N4  not out  52  Balls  61   4's 7  6's  0");
}

} // namespace
