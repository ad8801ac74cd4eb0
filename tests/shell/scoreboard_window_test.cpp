// The Scoreboard window's texts and innings buttons for states of play, and the Over window's
// rows of framed ball icons and its play-stopped notice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/series_record.h"
#include "data/state.h"
#include "engine/ball_icon.h"
#include "engine/state.h"
#include "platform/windows.h"
#include "shell/match_layout.h"
#include "shell/match_windows.h"
#include "shell/over_window.h"
#include "shell/scoreboard_window.h"
#include "tests/engine/match_fixture.h"
#include "tests/shell/match_windows_fixture.h"

namespace {

using platform::Colour;
using platform::DrawCall;
using platform::TextAlignment;

// The headless default font: 16 pixels high with 2 of leading, 8 wide.
constexpr int kLine = 18;
constexpr int kChar = 8;
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kYellow{255, 255, 0};
constexpr Colour kCyan{0, 255, 255};
constexpr Colour kPurple{128, 0, 128};

// Both painters draw nothing unless a human plays side 0's part and their window is enabled, so
// the fixture arranges both and each test changes just the state it is about.
class MatchPainters : public MatchWindowsTest {
  protected:
    void SetUp() override {
        SetUpMatch();
        OpenWindows(640, 480);
        LayoutMatchWindows(false);
        CurrentSeries.sideControl[0] = kHumanCaptain;
        for (const MatchWindowIndex index : {kScoreboardWindow, kOverWindow}) {
            platform::EnableWindow(MatchWindow(index), true);
        }
        // Most x positions in the tests are fractions of this half width, so they follow the size
        // the layout gave the window; it can't be read before the layout has run.
        half = platform::ClientSize(MatchWindow(kScoreboardWindow)).width / 2;
        // Comes last so that nothing drawn while opening and laying out the windows counts as a
        // painter's output in the tests.
        ForgetDrawing();
    }

    // The innings index's innings begun, with the earlier ones played.
    void BeginInnings(int index, int battingSide) {
        // The index and the pointer must move together, since both tell which innings is in play.
        // Runs and wickets keep their old values, so a test that needs a score sets it after this
        // call.
        Current.inningsIndex = std::uint16_t(index);
        CurrentInnings = &CurrentTest->innings[index];
        CurrentInnings->battingSide = std::uint16_t(battingSide);
        // Sides are 0 and 1, so one minus the batting side gives the other.
        CurrentInnings->fieldingSide = std::uint16_t(1 - battingSide);
        CurrentInnings->state = kInningsInProgress;
    }

    // Fills in a finished, all-out innings without making it the current one. A test wanting a
    // declaration overwrites the state and the wickets afterwards.
    void Played(int index, int battingSide, int runs) {
        InningsStructure& innings = CurrentTest->innings[index];
        innings.battingSide = std::uint16_t(battingSide);
        innings.fieldingSide = std::uint16_t(1 - battingSide);
        innings.state = kInningsEnded;
        innings.runs = std::uint16_t(runs);
        innings.wickets = 10;
    }

    // Keeps the order of drawing, which some tests compare entry by entry.
    std::vector<DrawCall> Texts(MatchWindowIndex index) const {
        std::vector<DrawCall> texts;
        for (const DrawCall& call : DrawnOn(MatchWindow(index))) {
            if (call.kind == DrawCall::Kind::Text) {
                texts.push_back(call);
            }
        }
        return texts;
    }

    // The text drawn at a point, "" when none.
    std::string TextAt(int x, int y) const {
        // Matches the exact anchor point, which for right-aligned text is its right end and for
        // centred text its middle. When several texts share a point the last one wins, as it would
        // on screen. An empty result also serves as proof that nothing was written there.
        std::string found;
        for (const DrawCall& call : Texts(kScoreboardWindow)) {
            if (call.at.x == x && call.at.y == y) {
                found = call.text;
            }
        }
        return found;
    }

    // Half the Scoreboard's client width in pixels, set in SetUp.
    int half = 0;
};

TEST_F(MatchPainters, FirstInningsShowsBatsmenScoreAndDayButNoEarlierInnings) {
    // Slot 0 goes on the left in white and slot 1 on the right in yellow. The slots hold indexes
    // into the innings' batsmen, here players 0 and 1.
    Current.shownBatsmen[0] = 0;
    Current.shownBatsmen[1] = 1;
    CurrentInnings->batsmen[0].runs = 34;
    CurrentInnings->batsmen[1].runs = 7;
    CurrentInnings->runs = 52;
    CurrentInnings->wickets = 0;
    Current.day = 2;
    // Hours and minutes packed as one decimal number: 1405 is shown as 14:05.
    Current.timeOfDay = 1405;
    // 90 overs a day less the 30 bowled leaves the 60 shown.
    Current.oversToday = 30;
    Options.oversPerDay = 90;

    DrawScoreboard();

    struct Expected {
        std::string text;
        int x, y;
        Colour colour;
        TextAlignment alignment;
    };
    // Listed in the order of drawing, since the loop below pairs entries by position. The padding
    // spaces are part of the check: the text is opaque, so they paint the grey background over
    // whatever a longer earlier text left behind.
    const Expected expected[] = {
        {"N0  34                       ", kChar, kLine, kWhite, TextAlignment::Left},
        {"                     7  N1", 638 - kChar, kLine, kYellow, TextAlignment::Right},
        {"Northland 1st Innings", half, 0, kCyan, TextAlignment::Centre},
        {" 52 - 0    ", half, kLine, kCyan, TextAlignment::Centre},
        {"   60 Overs Left", 638 - kChar, 0, {0, 255, 0}, TextAlignment::Right},
        {"Day 2 - 14:05", kChar, 0, {0, 255, 0}, TextAlignment::Left},
    };
    const std::vector<DrawCall> texts = Texts(kScoreboardWindow);
    // Stops the test here on a mismatch; going on would read past the end of the expected table.
    ASSERT_EQ(texts.size(), std::size(expected));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(texts[i].text, expected[i].text);
        EXPECT_EQ(texts[i].at.x, expected[i].x);
        EXPECT_EQ(texts[i].at.y, expected[i].y);
        EXPECT_EQ(texts[i].colour, expected[i].colour);
        EXPECT_EQ(texts[i].alignment, expected[i].alignment);
        EXPECT_TRUE(texts[i].opaque);
        EXPECT_EQ(texts[i].background, (Colour{128, 128, 128}));
    }
    // With no innings before the first there is no score for a button to carry.
    for (const platform::WindowId button : MatchWindows.inningsButtons) {
        EXPECT_FALSE(platform::IsWindowVisible(button));
    }
}

TEST_F(MatchPainters, OversLeftNeverBelowNothingAndFinishedInningsHidesTheDay) {
    // Five overs more than the day's 90 would give minus 5; the painter holds the count at 0.
    Current.oversToday = 95;
    Options.oversPerDay = 90;
    DrawScoreboard();
    EXPECT_EQ(TextAt(638 - kChar, 0), "   0 Overs Left");

    // Without this, TextAt would still find the overs and the day from the first drawing.
    ForgetDrawing();
    CurrentInnings->state = kInningsDeclared;
    DrawScoreboard();
    EXPECT_EQ(TextAt(638 - kChar, 0), "");
    EXPECT_EQ(TextAt(kChar, 0), "");
}

// The state of the match for the innings in play against the earlier ones.
struct MatchStateCase {
    const char* name;
    int index;
    // Read up to and including the entry at index, which is the side now batting; later entries
    // stay 0.
    int batting[4]; // batting side of innings 0 to 3
    // Read for the innings before index; the rest stay 0.
    int earlier[3]; // runs of innings 0 to 2
    int runs;
    // Set in the fourth-innings cases, where the line counts down to it; 0 in the others, where
    // the line compares the two sides' totals.
    int target;
    const char* text;
};

class MatchStateLine : public MatchPainters,
                       public ::testing::WithParamInterface<MatchStateCase> {};

// Builds the earlier innings, begins the one in play, and reads the line at one fixed point: just
// right of the middle, on the fifth text row.
TEST_P(MatchStateLine, ReadsTheDifference) {
    const MatchStateCase& c = GetParam();
    for (int i = 0; i < c.index; ++i) {
        Played(i, c.batting[i], c.earlier[i]);
    }
    BeginInnings(c.index, c.batting[c.index]);
    CurrentInnings->runs = std::uint16_t(c.runs);
    Current.target = std::uint16_t(c.target);

    DrawScoreboard();

    EXPECT_EQ(TextAt(half * 17 / 16, 4 * kLine), c.text);
}

// Up to the third innings the line is the batting side's total less the other's. In thirdInnings
// that is 300 + 20 - 200 = 120 ahead; in followOn, 100 + 150 - 300 = 50 behind. In the fourth it
// is the target less the runs made: 251 - 245 = 6 to win. A difference of 1 takes the singular,
// and the trailing spaces differ between the wordings, so they must be kept exactly.
INSTANTIATE_TEST_SUITE_P(
    States, MatchStateLine,
    ::testing::Values(
        MatchStateCase{"behind", 1, {0, 1}, {300}, 250, 0, "Southland are 50 runs behind   "},
        MatchStateCase{"oneBehind", 1, {0, 1}, {300}, 299, 0, "Southland are 1 run behind   "},
        MatchStateCase{
            "level", 1, {0, 1}, {300}, 300, 0, "Scores are level                               "},
        MatchStateCase{"oneAhead", 1, {0, 1}, {300}, 301, 0, "Southland are 1 run ahead        "},
        MatchStateCase{"ahead", 1, {0, 1}, {300}, 340, 0, "Southland are 40 runs ahead        "},
        MatchStateCase{"thirdInnings",
                       2,
                       {0, 1, 0},
                       {300, 200},
                       20,
                       0,
                       "Northland are 120 runs ahead        "},
        MatchStateCase{
            "followOn", 2, {0, 1, 1}, {300, 100}, 150, 0, "Southland are 50 runs behind   "},
        MatchStateCase{"fiveShort",
                       3,
                       {0, 1, 0, 1},
                       {300, 250, 200},
                       245,
                       251,
                       "Southland require 6 runs to win   "},
        MatchStateCase{"levelWithTarget",
                       3,
                       {0, 1, 0, 1},
                       {300, 250, 200},
                       250,
                       251,
                       "Southland require 1 run to win   "},
        MatchStateCase{"tiedWithTarget",
                       3,
                       {0, 1, 0, 1},
                       {300, 250, 200},
                       251,
                       251,
                       "Scores are level                           "},
        MatchStateCase{"afterFollowOn",
                       3,
                       {0, 1, 1, 0},
                       {300, 100, 250},
                       40,
                       51,
                       "Northland require 11 runs to win   "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MatchPainters, NoMatchStateLineOnceTheInningsIsOver) {
    Played(0, 0, 300);
    BeginInnings(1, 1);
    // BeginInnings has just set the innings in progress, so the declaration has to come after it.
    CurrentInnings->state = kInningsDeclared;
    DrawScoreboard();
    EXPECT_EQ(TextAt(half * 17 / 16, 4 * kLine), "");
}

TEST_F(MatchPainters, FourthInningsNamesTheEarlierInningsAndShowsTheirButtons) {
    Played(0, 0, 300);
    Played(1, 1, 250);
    Played(2, 0, 200);
    // Turns the all-out innings from Played into a declaration at 6 wickets, which the third
    // button shows as 200-6.
    CurrentTest->innings[2].state = kInningsDeclared;
    CurrentTest->innings[2].wickets = 6;
    BeginInnings(3, 1);

    DrawScoreboard();

    EXPECT_EQ(TextAt(kChar, 3 * kLine), "1st Inns.");
    EXPECT_EQ(TextAt(half / 4, 3 * kLine), "Northland");
    EXPECT_EQ(TextAt(half / 4, 4 * kLine), "Southland");
    EXPECT_EQ(TextAt(half * 17 / 16, 3 * kLine), "2nd Inns.");
    EXPECT_EQ(TextAt(half * 21 / 16, 3 * kLine), "Northland");
    // Each button is 8 characters wide and one line high. The first two share a column in the left
    // half, one above the other; the third ends one character short of x 638, from 566 to 630.
    const struct {
        const char* caption;
        platform::Rect rect;
    } buttons[] = {
        {"300-10", {half * 7 / 8 - 7 * kChar, 3 * kLine, half * 7 / 8 + kChar, 4 * kLine}},
        {"250-10", {half * 7 / 8 - 7 * kChar, 4 * kLine, half * 7 / 8 + kChar, 5 * kLine}},
        {"200-6", {638 - 9 * kChar, 3 * kLine, 638 - kChar, 4 * kLine}},
    };
    // The table needs an entry for each button, in the same order as inningsButtons.
    for (int i = 0; i < kInningsButtonCount; ++i) {
        SCOPED_TRACE(i);
        const platform::WindowId button = MatchWindows.inningsButtons[i];
        EXPECT_TRUE(platform::IsWindowVisible(button));
        EXPECT_TRUE(platform::IsWindowEnabled(button));
        EXPECT_EQ(platform::WindowText(button), buttons[i].caption);
        const platform::Rect rect = platform::WindowRectangle(button);
        EXPECT_EQ(rect.left, buttons[i].rect.left);
        EXPECT_EQ(rect.top, buttons[i].rect.top);
        EXPECT_EQ(rect.width(), 8 * kChar);
        EXPECT_EQ(rect.height(), kLine);
    }
}

TEST_F(MatchPainters, ButtonsTheInningsDoesNotNeedAreHidden) {
    Played(0, 0, 300);
    Played(1, 1, 250);
    // Drawing the third innings first brings up two buttons, so the step back to the second has
    // one to take away again. Starting from the second would pass even if the painter never hid
    // anything.
    BeginInnings(2, 0);
    DrawScoreboard();
    BeginInnings(1, 1);
    DrawScoreboard();
    EXPECT_TRUE(platform::IsWindowVisible(MatchWindows.inningsButtons[0]));
    // A hidden button must be disabled too; the painter has to change both.
    for (int i = 1; i < kInningsButtonCount; ++i) {
        EXPECT_FALSE(platform::IsWindowVisible(MatchWindows.inningsButtons[i]));
        EXPECT_FALSE(platform::IsWindowEnabled(MatchWindows.inningsButtons[i]));
    }
}

struct LastWicketCase {
    const char* name;
    int howOut;
    // Index of the player in the fielding side, 255 where the dismissal credits no bowler.
    int bowler;
    // Likewise an index, 255 where no fielder took part.
    int fielder;
    const char* dismissal;
};

class LastWicketLine : public MatchPainters,
                       public ::testing::WithParamInterface<LastWicketCase> {};

// The line joins the batsman's name, the dismissal, his own runs and the total at which the wicket
// fell, padded with 75 spaces.
TEST_P(LastWicketLine, NamesHowHeWasOut) {
    const LastWicketCase& c = GetParam();
    Current.lastBatsmanOut = 3;
    BatsmanInnings& out = CurrentInnings->batsmen[3];
    out.runs = 41;
    out.howOut = std::uint16_t(c.howOut);
    out.bowler = std::uint8_t(c.bowler);
    out.fielder = std::uint8_t(c.fielder);
    // The latest wicket's entry is at wickets - 1, so with 2 down the line must read 118 and not
    // the 20 of the first.
    CurrentInnings->wickets = 2;
    CurrentInnings->fallOfWickets[0].total = 20;
    CurrentInnings->fallOfWickets[1].total = 118;

    DrawScoreboard();

    const std::string text = TextAt(kChar, 2 * kLine);
    EXPECT_EQ(text, "Last Wicket  N3  " + std::string(c.dismissal) + "  41  fell at 118" +
                        std::string(75, ' '));
    // TextAt returns just the words, so the call is looked up again for its colour.
    for (const DrawCall& call : Texts(kScoreboardWindow)) {
        if (call.text == text) {
            EXPECT_EQ(call.colour, kPurple);
        }
    }
}

// A catch by the bowler himself, fielder 9 and bowler 9, becomes "ct & b" with one name. A run out
// names nobody, though the case supplies fielder 2.
INSTANTIATE_TEST_SUITE_P(
    HowOut, LastWicketLine,
    ::testing::Values(LastWicketCase{"bowled", kBowled, 9, 255, "b S9"},
                      LastWicketCase{"caught", kCaught, 9, 4, "ct S4  b S9"},
                      LastWicketCase{"caughtAndBowled", kCaught, 9, 9, "ct & b S9"},
                      LastWicketCase{"runOut", kRunOut, 255, 2, "run out"},
                      LastWicketCase{"lbw", kLbw, 8, 255, "lbw  b S8"},
                      LastWicketCase{"stumped", kStumped, 10, 7, "st S7  b S10"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MatchPainters, NothingIsDrawnUnlessPlayIsWatchedAndTheWindowEnabled) {
    // Gives the strip a bowler, so that the Over window would have something to draw if it were
    // allowed to.
    Current.overStrip[0].head = 9;
    CurrentSeries.sideControl[0] = kComputerCaptain;
    DrawScoreboard();
    DrawOverWindow(true);
    EXPECT_TRUE(DrawnOn(MatchWindow(kScoreboardWindow)).empty());
    EXPECT_TRUE(DrawnOn(MatchWindow(kOverWindow)).empty());

    // Watching is restored before the windows are disabled, so that the second half tests the
    // enabled state alone.
    CurrentSeries.sideControl[0] = kHumanCaptain;
    platform::EnableWindow(MatchWindow(kScoreboardWindow), false);
    platform::EnableWindow(MatchWindow(kOverWindow), false);
    DrawScoreboard();
    DrawOverWindow(true);
    EXPECT_TRUE(DrawnOn(MatchWindow(kScoreboardWindow)).empty());
    EXPECT_TRUE(DrawnOn(MatchWindow(kOverWindow)).empty());
}

// An icon or a frame corner as the Over window drew it.
struct Mark {
    std::string what; // icon name, or "frame" for the top-left corner of a frame
    int x, y;
    Colour colour;
    // Lets whole vectors of marks be compared with a single EXPECT_EQ.
    friend bool operator==(const Mark&, const Mark&) = default;
};

// The test library uses this to print marks when a comparison fails. The casts to int make the
// colour channels print as numbers rather than characters.
std::ostream& operator<<(std::ostream& out, const Mark& mark) {
    return out << mark.what << " at " << mark.x << "," << mark.y << " rgb(" << int(mark.colour.red)
               << "," << int(mark.colour.green) << "," << int(mark.colour.blue) << ")";
}

class OverStrip : public MatchPainters {
  protected:
    // The y of a row's icons. Rows are 40 pixels apart, the pixels left over from whole rows are
    // split between top and bottom, and icons sit 3 below the row's top. A height of 100 would
    // leave 20, putting row 0 at 10 + 3 = 13 and row 1 at 53.
    int RowTop(int row) const {
        const int height = platform::ClientSize(MatchWindow(kOverWindow)).height;
        return (height % 40) / 2 + 3 + 40 * row;
    }

    // Facing 1 gives the ball a white frame and 2 a yellow one, the colours the Scoreboard uses
    // for the two batsmen.
    void SetBall(int row, int ball, int code, int facing) {
        Current.overStrip[row].ballMarks[ball] = std::uint16_t(code);
        Current.overStrip[row].batsmanMarks[ball] = std::uint16_t(facing);
    }

    // The icons, and the first side of each four-sided frame with its pen.
    std::vector<Mark> Marks() const {
        std::vector<Mark> marks;
        int lines = 0;
        for (const DrawCall& call : DrawnOn(MatchWindow(kOverWindow))) {
            if (call.kind == DrawCall::Kind::Icon) {
                // Icons keep a default colour, and expected entries give {} to match.
                marks.push_back({call.text, call.at.x, call.at.y, {}});
            } else if (call.kind == DrawCall::Kind::Line && lines++ % 4 == 0) {
                EXPECT_EQ(call.penWidth, 2);
                marks.push_back({"frame", call.at.x, call.at.y, call.colour});
                marks.push_back({"to", call.to.x, call.to.y, call.colour});
            }
        }
        return marks;
    }
};

TEST_F(OverStrip, RowsShowTheBowlerAndFramedIconsInTheFacingBatsmansColour) {
    // The strip is drawn from row 0 down to this row.
    Current.overStripRow = 1;
    Current.overStrip[0].head = 9;
    // In the plain marks used here the code is the runs plus one: 1 is no run and 6 is five runs.
    // Code 25 shows two icons, a run-out appeal and two runs.
    SetBall(0, 0, 1, 1);
    SetBall(0, 1, 25, 2);
    SetBall(0, 2, 6, 1);
    SetBall(0, 3, 33, 2);
    Current.overStrip[1].head = 8;
    SetBall(1, 0, kWideOfNoRuns, 2);

    DrawOverWindow(false);

    const int y0 = RowTop(0);
    const int y1 = RowTop(1);
    // Icons are 32 pixels wide and frames stand 2 outside them, so a single icon at 180 is framed
    // from 178 to 214 and the next ball starts 40 on, at 220. A ball with two icons has a frame 68
    // wide, from 218 to 286. A ball's icons come before its frame.
    const std::vector<Mark> expected = {
        {"Ball_NoRun", 180, y0, {}},
        {"frame", 178, y0 - 2, kWhite},
        {"to", 214, y0 - 2, kWhite},
        {"Ball_RunOutAppeal", 220, y0, {}},
        {"Ball_Runs2", 252, y0, {}},
        {"frame", 218, y0 - 2, kYellow},
        {"to", 286, y0 - 2, kYellow},
        // Five runs have no icon: an empty frame 72 pixels on from the two-icon ball.
        {"frame", 290, y0 - 2, kWhite},
        {"to", 326, y0 - 2, kWhite},
        {"Ball_Caught", 332, y0, {}},
        {"frame", 330, y0 - 2, kYellow},
        {"to", 366, y0 - 2, kYellow},
        {"Ball_Wide", 180, y1, {}},
        {"frame", 178, y1 - 2, kYellow},
        {"to", 214, y1 - 2, kYellow},
    };
    EXPECT_EQ(Marks(), expected);

    std::vector<std::string> names;
    for (const DrawCall& call : Texts(kOverWindow)) {
        names.push_back(call.text);
        EXPECT_FALSE(call.opaque);
        EXPECT_EQ(call.at.x, kChar);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"S9", "S8"}));
}

TEST_F(OverStrip, ClearsBelowTheLastRowAndStopsAtAnEmptyRow) {
    Current.overStripRow = 2;
    Current.overStrip[0].head = 9;
    // 65535 marks a row without a bowler. Row 2 has one, but drawing stops at the first empty row,
    // so it must not appear.
    Current.overStrip[1].head = 65535;
    Current.overStrip[2].head = 8;

    DrawOverWindow(false);

    const std::vector<DrawCall> calls = DrawnOn(MatchWindow(kOverWindow));
    ASSERT_FALSE(calls.empty());
    // The clearing comes after the rows. It starts at the top edge of row 1, 3 pixels above where
    // its icons would be, so the row already drawn stays intact.
    const DrawCall& fill = calls.back();
    ASSERT_EQ(fill.kind, DrawCall::Kind::FillRect);
    EXPECT_EQ(fill.rect.top, RowTop(1) - 3);
    EXPECT_EQ(fill.rect.bottom, platform::ClientSize(MatchWindow(kOverWindow)).height + 1);
    EXPECT_EQ(Texts(kOverWindow).size(), 1u);
}

struct NoticeCase {
    const char* name;
    // The cases sit on the edges: 34 brings no notice, 35 and 39 are bad light, and 40 is rain.
    int weather;
    // With 0 the notice is left out whatever the weather, as with 44 here.
    int interrupts;
    const char* notice; // "" for none
    // Height of the notice's font, larger for the shorter rain text.
    int height;
};

class PlayStopped : public OverStrip, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(PlayStopped, ShowsTheNoticeOnlyWhenTheSeriesHasWeather) {
    const NoticeCase& c = GetParam();
    Current.weather = std::uint16_t(c.weather);
    CurrentSeries.weatherInterrupts = std::uint16_t(c.interrupts);
    // An empty strip writes no bowler's name, so any text found is the notice.
    Current.overStrip[0].head = 65535;

    DrawOverWindow(false);

    const std::vector<DrawCall> texts = Texts(kOverWindow);
    if (std::string(c.notice).empty()) {
        EXPECT_TRUE(texts.empty());
        // No text was drawn, so there is no entry to look at below.
        return;
    }
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, c.notice);
    EXPECT_EQ(texts[0].at.x, 318);
    EXPECT_EQ(texts[0].at.y, 60);
    EXPECT_EQ(texts[0].alignment, TextAlignment::Centre);
    EXPECT_EQ(texts[0].font, (platform::Font{c.height, 700, true, platform::FontFamily::Roman}));
}

INSTANTIATE_TEST_SUITE_P(
    Weather, PlayStopped,
    ::testing::Values(NoticeCase{"fine", 34, 1, "", 0},
                      NoticeCase{"badLight", 35, 1, "Bad Light Stopped Play", 60},
                      NoticeCase{"lastBadLight", 39, 1, "Bad Light Stopped Play", 60},
                      NoticeCase{"rain", 40, 1, "Rain Stopped Play", 70},
                      NoticeCase{"rainWithoutWeather", 44, 0, "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OverStrip, FirstBallOfAnOverRedrawsTheStripAndLaterBallsFollowIt) {
    Current.overStripRow = 1;
    Current.overStrip[0].head = 9;
    SetBall(0, 0, 2, 1);
    Current.overStrip[1].head = 8;
    SetBall(1, 0, 26, 1);
    Current.lastOutcome = 26;
    // The column has already moved past the latest ball: 1 means that the over's first ball, at
    // index 0, has just been bowled, and this is what calls for the full redraw.
    Current.overStripColumn = 1;

    DrawLatestBallIcon();

    const std::vector<DrawCall> calls = DrawnOn(MatchWindow(kOverWindow));
    ASSERT_FALSE(calls.empty());
    // A fill from the very top before anything else shows that the whole strip was redrawn, not
    // just the new ball.
    EXPECT_EQ(calls.front().kind, DrawCall::Kind::FillRect);
    EXPECT_EQ(calls.front().rect.top, 0);
    std::vector<std::string> names;
    for (const DrawCall& call : Texts(kOverWindow)) {
        names.push_back(call.text);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"S9", "S8"}));
    const int y = RowTop(1);
    // Code 26 takes two icons, so the frame runs from 178 to 246 and the next ball starts at 180 +
    // 72 = 252.
    EXPECT_EQ(Marks().back(), (Mark{"to", 246, y - 2, kWhite}));
    EXPECT_EQ(int(Current.nextBallIconLeft), 252);

    // Leaves just the second ball's drawing in the record, so the exact comparison below also
    // proves that the earlier balls were not drawn again.
    ForgetDrawing();
    SetBall(1, 1, 3, 2);
    Current.lastOutcome = 3;
    Current.overStripColumn = 2;
    DrawLatestBallIcon();

    const std::vector<Mark> expected = {
        {"Ball_Runs2", 252, y, {}},
        {"frame", 250, y - 2, kYellow},
        {"to", 286, y - 2, kYellow},
    };
    EXPECT_EQ(Marks(), expected);
    // The position is carried from call to call: this single icon went in at the 252 left by the
    // first ball and moves it on by 40.
    EXPECT_EQ(int(Current.nextBallIconLeft), 292);
}

} // namespace
