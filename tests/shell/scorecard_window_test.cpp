// The Scorecard window's batting card, extras, total and fall of wickets for states of play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/series_record.h"
#include "data/state.h"
#include "engine/state.h"
#include "platform/windows.h"
#include "shell/match_layout.h"
#include "shell/match_windows.h"
#include "shell/scoreboard_window.h"
#include "shell/scorecard_window.h"
#include "tests/engine/match_fixture.h"
#include "tests/shell/match_windows_fixture.h"

namespace {

using platform::Colour;
using platform::DrawCall;
using platform::TextAlignment;

constexpr Colour kWhite{255, 255, 255};
constexpr Colour kYellow{255, 255, 0};
constexpr Colour kCyan{0, 255, 255};
constexpr Colour kGreen{0, 128, 0};
constexpr Colour kPurple{128, 0, 128};
constexpr Colour kGrey{128, 128, 128};

// One text as drawn: x and y are its anchor, so a right-aligned number gives the right end of its
// column.
struct Expected {
    std::string text;
    int x, y;
    Colour colour;
    TextAlignment alignment;
};

// There is no SetUp here because the card depends on the size of the main window. Each test calls
// Open first, with its own size, and fills in the innings afterwards.
class Scorecard : public MatchWindowsTest {
  protected:
    // A main window of that size; at 1024 by 720 the card is 224 by 432: columns of 7 pixels
    // from x 10, rows of 15 from y 6.
    void Open(int width = 1024, int height = 720) {
        SetUpMatch();
        CurrentSeries.sideControl[kBattingSide] = kHumanCaptain;
        OpenWindows(width, height);
        LayoutMatchWindows(false);
        // The handle can be fetched once the windows exist. The card is not enabled by hand: at
        // the default size the layout leaves it ready to draw.
        window = MatchWindow(kScorecardWindow);
        ForgetDrawing();
    }

    std::vector<DrawCall> Texts() const {
        std::vector<DrawCall> texts;
        for (const DrawCall& call : DrawnOn(window)) {
            if (call.kind == DrawCall::Kind::Text) {
                texts.push_back(call);
            }
        }
        return texts;
    }

    // Finds text by its exact anchor, the last one drawn there if several; "" tells a test that
    // the place is blank.
    std::string TextAt(int x, int y) const {
        std::string found;
        for (const DrawCall& call : Texts()) {
            if (call.at.x == x && call.at.y == y) {
                found = call.text;
            }
        }
        return found;
    }

    // Compares the texts in the order of drawing. A wrong count ends this helper before it can
    // index too far, though the test that called it carries on. The text must be transparent, as
    // the black fill beneath is the card's background.
    void ExpectTexts(const std::vector<Expected>& expected) const {
        const std::vector<DrawCall> texts = Texts();
        ASSERT_EQ(texts.size(), expected.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            SCOPED_TRACE(expected[i].text);
            EXPECT_EQ(texts[i].text, expected[i].text);
            EXPECT_EQ(texts[i].at.x, expected[i].x);
            EXPECT_EQ(texts[i].at.y, expected[i].y);
            EXPECT_EQ(texts[i].colour, expected[i].colour);
            EXPECT_EQ(texts[i].alignment, expected[i].alignment);
            EXPECT_FALSE(texts[i].opaque);
        }
    }

    // Batsmen 0, 1 and 2 in, 0 out for 12 at 20; 1 and 2 at the crease.
    void ThreeBatsmenIn() {
        for (int i = 0; i < 3; ++i) {
            CurrentInnings->battingOrder[i] = std::int16_t(i);
        }
        CurrentInnings->batsmen[0].runs = 12;
        CurrentInnings->batsmen[1].runs = 40;
        CurrentInnings->batsmen[2].runs = 3;
        // Slot 0 makes batsman 1 white and slot 1 makes batsman 2 yellow; batsman 0, in neither
        // slot, is grey.
        Current.shownBatsmen[0] = 1;
        Current.shownBatsmen[1] = 2;
        CurrentInnings->extras = 5;
        CurrentInnings->runs = 60;
        CurrentInnings->wickets = 1;
        // 75 balls are 12 overs of six and 3 more, shown as 12.3.
        CurrentInnings->balls = 75;
        CurrentInnings->fallOfWickets[0].batsmanOut = 0;
        CurrentInnings->fallOfWickets[0].total = 20;
    }

    // The Scorecard window, kNoWindow until Open has run.
    platform::WindowId window = platform::kNoWindow;
};

TEST_F(Scorecard, ListsTheBattingOrderExtrasTotalAndFallOfWickets) {
    Open();
    ThreeBatsmenIn();

    DrawScorecard();

    const std::vector<DrawCall> calls = DrawnOn(window);
    ASSERT_FALSE(calls.empty());
    // The fill has to come first and cover the full 224 by 432, or it would wipe out text or leave
    // old text showing.
    EXPECT_EQ(calls[0].kind, DrawCall::Kind::FillRect);
    EXPECT_EQ(calls[0].colour, (Colour{0, 0, 0}));
    EXPECT_EQ(calls[0].rect.right, 224);
    EXPECT_EQ(calls[0].rect.bottom, 432);
    const int x0 = 10;
    const int u = 7;
    const int runsX = x0 + 29 * u;
    // The title takes a row and a half, 22 pixels in whole numbers, so the first batsman is at 6 +
    // 22 = 28. Rows then step by 15 to the total at 88, another 22 leads to the heading at 110,
    // and the first wicket is at 125.
    ExpectTexts({
        {"Northland 1st Innings", 112, 6, kCyan, TextAlignment::Centre},
        {"N0", x0, 28, kGrey, TextAlignment::Left},
        {"12", runsX, 28, kGrey, TextAlignment::Right},
        {"N1", x0, 43, kWhite, TextAlignment::Left},
        {"40", runsX, 43, kWhite, TextAlignment::Right},
        {"N2", x0, 58, kYellow, TextAlignment::Left},
        {"3", runsX, 58, kYellow, TextAlignment::Right},
        {"Extras", x0, 73, kGreen, TextAlignment::Left},
        {"5", runsX, 73, kGreen, TextAlignment::Right},
        {"Total", x0, 88, kCyan, TextAlignment::Left},
        {"(1 Wkt 12.3 Overs)", x0 + 15 * u, 88, kPurple, TextAlignment::Centre},
        {"60", runsX, 88, kCyan, TextAlignment::Right},
        {"Fall of Wickets", x0, 110, kPurple, TextAlignment::Left},
        {"20", x0 + 4 * u, 125, kCyan, TextAlignment::Right},
        {"N0", x0 + 6 * u, 125, kGrey, TextAlignment::Left},
    });
}

TEST_F(Scorecard, WiderLayoutsAddBallsFoursAndSixes) {
    // At 1152 by 864 the card is 320 by 480: columns of 8 pixels from x 0, rows of 17 from y 2.
    Open(1152, 864);
    // The order holds indexes into the batsmen, so player 4 takes the first row though his record
    // is the fifth.
    CurrentInnings->battingOrder[0] = 4;
    // Runs, how out, bowler, fielder, balls, fours and sixes; 255 stands for no bowler and no
    // fielder.
    CurrentInnings->batsmen[4] = {57, kNotOut, 255, 255, 98, 7, 2};

    DrawScorecard();

    // Whole-number arithmetic: 17 * 3 / 2 is 25, so the first batsman's row is at y 27.
    const int y = 2 + 17 * 3 / 2;
    EXPECT_EQ(TextAt(0, y), "N4");
    EXPECT_EQ(TextAt(29 * 8, y), "57");
    EXPECT_EQ(TextAt(33 * 8, y), "98");
    EXPECT_EQ(TextAt(36 * 8, y), "7");
    EXPECT_EQ(TextAt(39 * 8, y), "2");
}

// The total line's wickets and overs with their plural endings.
struct TotalCase {
    int wickets;
    int balls;
    const char* text;
};

class TotalLine : public Scorecard, public ::testing::WithParamInterface<TotalCase> {};

// Wickets and overs take their endings separately, and overs go by completed ones.
TEST_P(TotalLine, EndsWordsOnlyFromTwo) {
    Open();
    CurrentInnings->wickets = std::uint8_t(GetParam().wickets);
    CurrentInnings->balls = std::uint16_t(GetParam().balls);

    DrawScorecard();

    // No batsman listed: the total stands two rows under the title's row and a half.
    EXPECT_EQ(TextAt(10 + 15 * 7, 6 + 22 + 15), GetParam().text);
}

// 11 balls are 1.5 and still "Over", while 12 make 2.0 and "Overs". 500 balls are 83 full overs
// and 2 balls.
INSTANTIATE_TEST_SUITE_P(Endings, TotalLine,
                         ::testing::Values(TotalCase{0, 0, "(0 Wkt 0.0 Over)"},
                                           TotalCase{1, 11, "(1 Wkt 1.5 Over)"},
                                           TotalCase{1, 12, "(1 Wkt 2.0 Overs)"},
                                           TotalCase{2, 6, "(2 Wkts 1.0 Over)"},
                                           TotalCase{10, 500, "(10 Wkts 83.2 Overs)"}));

TEST_F(Scorecard, EveryWicketDownHasItsFallRow) {
    Open();
    CurrentInnings->wickets = 10;
    for (int wicket = 0; wicket < 10; ++wicket) {
        CurrentInnings->fallOfWickets[wicket].batsmanOut = std::uint8_t(wicket);
        // Totals of 1, 11 and so on up to 91 are all different, so a row showing the wrong wicket
        // would be noticed.
        CurrentInnings->fallOfWickets[wicket].total = std::uint16_t(10 * wicket + 1);
    }

    DrawScorecard();

    // From the title, a row and a half to the extras, one row to the total, and a row and a half
    // to the heading, at y 65.
    const int heading = 6 + 22 + 15 + 22;
    EXPECT_EQ(TextAt(10, heading), "Fall of Wickets");
    for (int wicket = 0; wicket < 10; ++wicket) {
        const int y = heading + 15 * (wicket + 1);
        EXPECT_EQ(TextAt(10 + 4 * 7, y), std::to_string(10 * wicket + 1));
        EXPECT_EQ(TextAt(10 + 6 * 7, y), std::string("N").append(std::to_string(wicket)));
    }
    // The tenth wicket is at y 215; the place one row below it must stay blank.
    EXPECT_EQ(TextAt(10 + 4 * 7, heading + 15 * 11), "");
}

TEST_F(Scorecard, TheScoreboardDrawsTheCardAndTheWindowsPaintDoesToo) {
    Open();
    ThreeBatsmenIn();
    DrawScoreboard();
    EXPECT_EQ(TextAt(10, 43), "N1");

    // Clears the card drawn by way of the Scoreboard, so the second check can be met by the
    // window's own repaint alone.
    ForgetDrawing();
    RepaintMatchWindow(window, false);
    EXPECT_EQ(TextAt(10, 43), "N1");
}

TEST_F(Scorecard, NothingIsDrawnWhilePlayIsStoppedOrUnwatchedOrTheWindowIsOff) {
    Open();
    Current.weather = 35;
    DrawScorecard();
    EXPECT_TRUE(DrawnOn(window).empty());

    // From here to the end of the test the innings stays finished, so the later checks show that a
    // disabled window or an unwatched match keeps back even a finished card.
    CurrentInnings->state = kInningsEnded;
    DrawScorecard();
    EXPECT_FALSE(DrawnOn(window).empty()) << "a finished innings shows its card in any weather";

    ForgetDrawing();
    // Fair weather again, leaving the disabled window as the one reason not to draw.
    Current.weather = 0;
    platform::EnableWindow(window, false);
    DrawScorecard();
    EXPECT_TRUE(DrawnOn(window).empty());

    platform::EnableWindow(window, true);
    CurrentSeries.sideControl[kBattingSide] = kComputerCaptain;
    DrawScorecard();
    EXPECT_TRUE(DrawnOn(window).empty());
}

TEST_F(Scorecard, TheNarrowerLayoutsHaveNoCard) {
    Open(800, 600);
    // Enabled by hand so that the blank result comes from the layout and not from a disabled
    // window.
    platform::EnableWindow(window, true);
    DrawScorecard();
    EXPECT_TRUE(DrawnOn(window).empty());
}

} // namespace
