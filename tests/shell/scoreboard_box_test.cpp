// The full scoreboard box: the innings and its state in the caption, its scorecard on the grid,
// an earlier innings shown without disturbing the one in play, and where the program opens it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/state.h"
#include "engine/match_screen.h"
#include "engine/state.h"
#include "platform/windows.h"
#include "shell/main_window.h"
#include "shell/match_boxes.h"
#include "shell/scoreboard_box.h"
#include "shell/state.h"
#include "tests/engine/painted_texts.h"
#include "tests/reports/scorecard_fixture.h"
#include "tests/support/headless.h"

namespace {

using platform::DialogAction;
using platform::TextAlignment;
using platform::WindowId;

// The box is 621 pixels wide on the headless back end: 88 cells of 7 with a margin of 2, and
// rows of its 16-pixel font with 2 of leading.
constexpr int X(int cell) {
    // Cell 0 starts at the margin, x 2; cell 23, where the dismissals begin, is at 2 + 7 * 23 =
    // 163.
    return 2 + 7 * cell;
}
// Row 0 is left empty in the expected texts; the first batsman stands on row 1, at y 18.
constexpr int Y(int row) {
    return 18 * row;
}
// Half of the 18-pixel row. The fall of wickets and the bowling are each set off by three of
// these, 27 pixels, so they do not fall on whole rows.
constexpr int kHalfRow = 9;

// In these three helpers x is the anchor that goes with the alignment, not the left edge of the
// text, so an expectation need not know how wide its text is.
PaintedText Left(int cell, int y, std::string text) {
    return {TextAlignment::Left, X(cell), y, std::move(text)};
}
PaintedText Right(int cell, int y, std::string text) {
    return {TextAlignment::Right, X(cell), y, std::move(text)};
}
PaintedText Centred(int cell, int y, std::string text) {
    return {TextAlignment::Centre, X(cell), y, std::move(text)};
}

struct ShownBox {
    // Stays kNoWindow if the box never opens, so a later look at its texts cannot match another
    // window.
    WindowId box = platform::kNoWindow;
    std::string caption;
};

// Opens the box on the innings in play, ends it with OK and gives what it showed.
ShownBox ShowScoreboardBox() {
    // Captured by reference in the script, which is safe to do because RunScoreboardBox has played
    // the script before this function returns.
    ShownBox shown;
    Headless().dialogScripts.push_back({"ScoreboardBox",
                                        {DialogAction::look([&shown](WindowId box) {
                                             // The caption is read while the box is still open.
                                             // The id is kept because the painted texts are looked
                                             // up by it after the box has closed.
                                             shown = {box, platform::WindowText(box)};
                                         }),
                                         DialogAction::click(150)}});
    RunScoreboardBox();
    EXPECT_TRUE(Headless().scriptFaults.empty());
    return shown;
}

class ScoreboardBox : public ::testing::Test {
  protected:
    void SetUp() override {
        SetUpScorecardSeries();
        // This window has no procedure of its own; the last test replaces it with one that has.
        platform::CreateMainWindow({"Quillmont", {0, 0, 800, 600}, {0, 128, 0}, "", nullptr});
        // The caption cases lean on these times: 1200 and 1245 count as lunchtime but 1251 does
        // not, and 1610 is teatime but 1611 is not.
        SessionTimes = DaySessionTimes{1100, 1200, 1540, 1700, 1800};
    }

    // The index and the pointer must move together, or the code under test would see two different
    // innings as the current one.
    static void ShowInnings(int index) {
        Current.inningsIndex = std::uint16_t(index);
        CurrentInnings = &CurrentTest->innings[index];
    }
};

// The values the caption is worked out from. The day and the minimum overs are the same for each
// case and are set in the loop.
struct CaptionCase {
    int innings;
    int state;
    int balls;
    int playStopped;
    int time;
    int oversToday;
    const char* caption;
};

TEST_F(ScoreboardBox, TheCaptionNamesTheInningsAndWhereItStands) {
    // Most cases come in pairs either side of a limit: 1610 and 1611 for tea, 90 and 89 overs for
    // stumps. No ball bowled gives "Start", which can stand together with "Lunchtime". The won
    // case has 261 + 8 = 269 runs against 98 + 170 = 268.
    const CaptionCase cases[] = {
        {0, kInningsInProgress, 0, 0, 1100, 0, "Marsh & Fen 1st Innings Day 2 Start"},
        {0, kInningsInProgress, 30, 1, 1245, 20, "Marsh & Fen 1st Innings Day 2 Lunchtime"},
        {0, kInningsInProgress, 30, 1, 1251, 20, "Marsh & Fen 1st Innings"},
        {0, kInningsInProgress, 30, 1, 1610, 50, "Marsh & Fen 1st Innings Day 2 Teatime"},
        {0, kInningsInProgress, 30, 1, 1611, 50, "Marsh & Fen 1st Innings"},
        {0, kInningsInProgress, 30, 0, 1800, 90, "Marsh & Fen 1st Innings Day 2 Stumps"},
        {0, kInningsInProgress, 30, 0, 1800, 89, "Marsh & Fen 1st Innings"},
        {0, kInningsInProgress, 0, 1, 1200, 20,
         "Marsh & Fen 1st Innings Day 2 Start Day 2 Lunchtime"},
        {0, kInningsDeclared, 555, 0, 1400, 40, "Marsh & Fen 1st Innings Declared"},
        {1, kInningsEnded, 240, 0, 1400, 40, "Tarn \"Select\" <XI> 1st Innings End Innings"},
        {2, kInningsEnded, 366, 0, 1400, 40,
         "Tarn \"Select\" <XI> 2nd Innings Following On End Innings"},
        {3, kInningsTestDrawn, 11, 0, 1800, 90, "Marsh & Fen 2nd Innings End of Test - Draw"},
        {3, kInningsTestDecided, 11, 0, 1400, 40, "Marsh & Fen 2nd Innings End of Test - Won"},
    };
    for (const CaptionCase& shown : cases) {
        SCOPED_TRACE(shown.caption);
        ShowInnings(shown.innings);
        // Each case writes all these fields, because the innings and Current keep what the case
        // before left in them.
        CurrentInnings->state = std::uint16_t(shown.state);
        CurrentInnings->balls = std::uint16_t(shown.balls);
        CurrentTest->playStopped = std::uint16_t(shown.playStopped);
        Current.day = 2;
        Current.timeOfDay = std::uint16_t(shown.time);
        Current.oversToday = std::uint16_t(shown.oversToday);
        // Stumps at 1800 needs this number of overs bowled, so 90 shows it and 89 does not.
        Current.minimumOversToday = 90;
        EXPECT_EQ(ShowScoreboardBox().caption, shown.caption);
    }
}

// A last innings all out: level totals tie the Test, otherwise it is lost.
TEST_F(ScoreboardBox, ALastInningsAllOutTiesOnLevelTotals) {
    ShowInnings(3);
    CurrentInnings->state = kInningsTestDecided;
    CurrentInnings->wickets = 10;
    CurrentInnings->runs = 7; // 261 + 7 against 98 + 170
    EXPECT_EQ(ShowScoreboardBox().caption, "Marsh & Fen 2nd Innings End of Test - Tie");
    // 261 + 6 = 267, one short of 268.
    CurrentInnings->runs = 6;
    EXPECT_EQ(ShowScoreboardBox().caption, "Marsh & Fen 2nd Innings End of Test - Lost");
}

// The last innings of the fixture: two batsmen not out, no wicket, two bowlers, with the scores
// of the three innings before it and the target.
TEST_F(ScoreboardBox, PaintsTheInningsOnTheGridWithTheEarlierScoresAndTheTarget) {
    ShowInnings(3);
    // The other side made 98 + 170 = 268 and this one 261 in its first innings, so 7 more would
    // tie and 8 win.
    Current.target = 8;
    // The leading spaces are part of the painted text and have to match exactly.
    const std::string notOut = "                               not out";
    // Two batsmen, extras and total fill rows 1 to 4, so this is 72 + 27 = 99.
    const int fallOfWickets = Y(4) + 3 * kHalfRow;
    // With no wicket down there is just the heading above, and the bowling follows at 99 + 27 =
    // 126.
    const int bowling = fallOfWickets + 3 * kHalfRow;
    // Listed in the order painted, since the vectors are compared item by item. The figures agree
    // with each other: 5 and 3 runs make the total of 8, and one over from Vickers with five balls
    // from Upton makes 1.5. The odd balls are a text of their own, ".5", one pixel right of the
    // anchor of the whole overs.
    const std::vector<PaintedText> expected = {
        Left(1, Y(1), "Ashdown"),
        Left(23, Y(1), notOut),
        Right(77, Y(1), "5"),
        Right(82, Y(1), "7"),
        Right(85, Y(1), "1"),
        Right(87, Y(1), "0"),
        Left(1, Y(2), "Bellamy"),
        Left(23, Y(2), notOut),
        Right(77, Y(2), "3"),
        Right(82, Y(2), "4"),
        Right(85, Y(2), "0"),
        Right(87, Y(2), "0"),
        Left(1, Y(3), "Extras"),
        Centred(48, Y(3), "(byes 0   leg byes 0   no balls 0   wides 0)"),
        Right(77, Y(3), "0"),
        Left(1, Y(4), "Total"),
        Centred(48, Y(4), "(0 Wkt  1.5 Over)"),
        Right(77, Y(4), "8"),
        Left(1, fallOfWickets, "Fall of Wkts"),
        Left(1, bowling, "Vickers"),
        Right(30, bowling, "1"),
        Right(36, bowling, "0"),
        Right(42, bowling, "5"),
        Right(47, bowling, "0"),
        Right(55, bowling, "0"),
        Right(60, bowling, "0"),
        Left(1, bowling + Y(1), "Upton"),
        Right(30, bowling + Y(1), "0"),
        {TextAlignment::Left, X(30) + 1, bowling + Y(1), ".5"},
        Right(36, bowling + Y(1), "0"),
        Right(42, bowling + Y(1), "3"),
        Right(47, bowling + Y(1), "0"),
        Right(55, bowling + Y(1), "0"),
        Right(60, bowling + Y(1), "0"),
        Left(1, Y(24), "1st Inns."),
        Left(11, Y(24), "Marsh & Fen"),
        Right(35, Y(24), "261-7"),
        Left(11, Y(25), "Tarn \"Select\" <XI>"),
        Right(35, Y(25), "98-10"),
        Left(53, Y(24), "2nd Inns."),
        Left(63, Y(24), "Tarn \"Select\" <XI>"),
        Right(87, Y(24), "170-10"),
        Left(53, Y(25), "Target"),
        Left(63, Y(25), "Marsh & Fen"),
        Right(87, Y(25), "8"),
    };
    EXPECT_EQ(PaintedTexts(ShowScoreboardBox().box), expected);
}

TEST_F(ScoreboardBox, EachDismissalHasItsTextAndTheFallOfWicketsIsCentredOnItsColumns) {
    ShowInnings(0);
    const WindowId box = ShowScoreboardBox().box;
    // Just the texts up to the dismissal. A part that does not apply is not painted at all: a man
    // bowled has nothing at cell 23, and one run out has no bowler at cell 50.
    const std::vector<std::vector<PaintedText>> batsmen = {
        {Left(1, Y(1), "Ashdown"), Left(23, Y(1), "ct  Oakes"), Left(50, Y(1), "b  Upton")},
        {Left(1, Y(2), "Bellamy"), Left(23, Y(2), "                                    ct   &"),
         Left(50, Y(2), "b  Vickers")},
        {Left(1, Y(3), "Featherstonehaugh"), Left(50, Y(3), "b  Thwaite")},
        {Left(1, Y(4), "Dunmore"), Left(23, Y(4), "           lbw"), Left(50, Y(4), "b  Upton")},
        {Left(1, Y(5), "Eastwood"), Left(23, Y(5), "         run out")},
        {Left(1, Y(6), "Fairley"), Left(23, Y(6), "st  Rudd"), Left(50, Y(6), "b  Vickers")},
    };
    for (const std::vector<PaintedText>& batsman : batsmen) {
        std::vector<PaintedText> named = PaintedRow(box, batsman.front().y);
        // Cuts off the batsman's figures that follow. A row painted with too few texts is filled
        // up with empty ones and so fails the comparison.
        named.resize(batsman.size());
        EXPECT_EQ(named, batsman);
    }
    // Nine batted: extras on row 10, the total on 11.
    const std::vector<PaintedText> fallOfWickets = {
        Left(1, Y(11) + 3 * kHalfRow, "Fall of Wkts"), Centred(24, Y(11) + 3 * kHalfRow, "30"),
        Centred(29, Y(11) + 3 * kHalfRow, "58"),       Centred(34, Y(11) + 3 * kHalfRow, "170"),
        Centred(39, Y(11) + 3 * kHalfRow, "171"),      Centred(44, Y(11) + 3 * kHalfRow, "200"),
        Centred(49, Y(11) + 3 * kHalfRow, "214"),      Centred(54, Y(11) + 3 * kHalfRow, "240"),
    };
    // One score for each of the seven wickets, five cells apart: the first at cell 24, the seventh
    // at 24 + 6 * 5 = 54.
    EXPECT_EQ(PaintedRow(box, Y(11) + 3 * kHalfRow), fallOfWickets);
    // Item 0 of the row is the word "Total". 92.3 overs are 92 * 6 + 3 = 555 balls.
    EXPECT_EQ(PaintedRow(box, Y(11))[1], Centred(48, Y(11), "(7 Wkts  92.3 Overs)"));
    // The first innings shows no earlier scores and no target.
    EXPECT_TRUE(PaintedRow(box, Y(24)).empty());
    EXPECT_TRUE(PaintedRow(box, Y(25)).empty());
}

// From the Scoreboard window's innings buttons during the third innings: the first innings is
// shown, and the next ball is played with the same striker, bowler and innings.
TEST_F(ScoreboardBox, AnEarlierInningsIsShownWithoutDisturbingThePlay) {
    // Static so that the lambda can count without a capture. The initialiser runs once per
    // process, so the next line sets it back when the test is repeated.
    static int scoreboardsDrawn = 0;
    scoreboardsDrawn = 0;
    MatchScreen screen;
    screen.drawScoreboard = [] { ++scoreboardsDrawn; };
    InstallMatchScreen(screen);
    ShowInnings(2);
    CurrentTest->innings[2].state = kInningsInProgress;
    // Three different players, so that a value overwritten or swapped by the box would show in the
    // comparison.
    Current.striker = 4;
    Current.nonStriker = 7;
    Current.bowler = 9;
    // Taken after the last change to Current, so any difference found later comes from showing the
    // box.
    const CurrentStructure inPlay = Current;
    std::string caption;
    Headless().dialogScripts.push_back(
        {"ScoreboardBox",
         {DialogAction::look([&caption](WindowId box) { caption = platform::WindowText(box); }),
          DialogAction::click(150)}});
    ShowInningsScoreboard(0);
    // "Declared" is the state the fixture gives the first innings; the third, in play, would read
    // otherwise.
    EXPECT_EQ(caption, "Marsh & Fen 1st Innings Declared");
    EXPECT_EQ(std::memcmp(&Current, &inPlay, sizeof Current), 0);
    // CurrentInnings is a variable outside Current, so the byte comparison above does not cover
    // it.
    EXPECT_EQ(CurrentInnings, &CurrentTest->innings[2]);
    EXPECT_EQ(scoreboardsDrawn, 1);
}

// The program shows the box at a right click while play waits, and the Test shows both boxes.
TEST_F(ScoreboardBox, TheProgramOpensTheBoxesWhereTheyAreWanted) {
    // The window from SetUp has no procedure, and the program's own has to stand in its place as
    // the main window.
    platform::DestroyWindow(platform::MainWindow());
    platform::CreateMainWindow({"Quillmont", {0, 0, 640, 480}, {0, 128, 0}, "", ZovuridProc});
    // Has to come before the InstalledMatchScreen calls below, which run the boxes it puts in.
    InstallMatchBoxes();
    const platform::Message rightClick{platform::kRightButtonUpMessage, 0, 0};
    // No script is queued for this first click because no box may open. One that did would add a
    // fourth entry to shownDialogs.
    WaitingForClick = 0;
    ZovuridProc(platform::MainWindow(), rightClick);
    WaitingForClick = 1;
    Headless().dialogScripts.push_back({"ScoreboardBox", {DialogAction::click(150)}});
    ZovuridProc(platform::MainWindow(), rightClick);
    Headless().dialogScripts.push_back({"ScoreboardBox", {DialogAction::click(150)}});
    // Calls the step directly, the way the play of a Test reaches the box, without a click.
    InstalledMatchScreen().runScoreboardBox();
    Headless().dialogScripts.push_back({"TestRatingBox", {DialogAction::click(150)}});
    InstalledMatchScreen().runTestRatingBox();
    EXPECT_EQ(Headless().shownDialogs,
              (std::vector<std::string>{"ScoreboardBox", "ScoreboardBox", "TestRatingBox"}));
    EXPECT_TRUE(Headless().scriptFaults.empty());
}

} // namespace
