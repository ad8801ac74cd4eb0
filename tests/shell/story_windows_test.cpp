// The Highlights, Session and match header windows of the wide layouts: their texts, places and
// colours for states of play, and when they stay as they are.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/series_record.h"
#include "data/state.h"
#include "data/text_field.h"
#include "engine/highlights.h"
#include "engine/state.h"
#include "platform/windows.h"
#include "shell/highlights_window.h"
#include "shell/match_header_window.h"
#include "shell/match_layout.h"
#include "shell/match_window_hooks.h"
#include "shell/match_windows.h"
#include "shell/session_window.h"
#include "tests/engine/match_fixture.h"
#include "tests/shell/match_windows_fixture.h"

namespace {

using platform::Colour;
using platform::DrawCall;
using platform::TextAlignment;

// The cases set up a match in a main window of a given size, change the globals of play, run a
// painter and compare the recorded draw calls with the expected texts, places and colours. Open
// forgets the drawing done during its own layout, so what is recorded afterwards belongs to the
// case. The painters need a watched match, an enabled window and a wide layout; Highlights and
// Session also stay as they are in bad light or rain while an innings is in progress.
constexpr Colour kBlack{0, 0, 0};
constexpr Colour kLightGrey{192, 192, 192};
constexpr Colour kBlue{0, 0, 255};
constexpr Colour kTeal{0, 128, 128};
constexpr Colour kCyan{0, 255, 255};

// A text as a painter drew it.
struct Text {
    std::string text;
    int x, y;
    Colour colour;
    // Equality over all the members lets a whole list of texts be compared at once, order
    // included.
    friend bool operator==(const Text&, const Text&) = default;
};

// GoogleTest prints a failed comparison with this operator. The casts make the colour parts come
// out as numbers, where a byte-sized part would print as a character.
std::ostream& operator<<(std::ostream& out, const Text& text) {
    return out << '"' << text.text << "\" at " << text.x << "," << text.y << " rgb("
               << int(text.colour.red) << "," << int(text.colour.green) << ","
               << int(text.colour.blue) << ")";
}

class StoryWindows : public MatchWindowsTest {
  protected:
    // A Test watched in a main window of that size, its match windows laid out.
    void Open(int width = 1024, int height = 768) {
        SetUpMatch();
        OpenWindows(width, height);
        InstallMatchWindows();
        // A person captaining side 0 is what makes the match watched; with the computer in that
        // place the painters draw nothing.
        CurrentSeries.sideControl[0] = kHumanCaptain;
        LayoutMatchWindows(false);
        ForgetDrawing();
    }

    platform::Size Client(MatchWindowIndex index) const {
        return platform::ClientSize(MatchWindow(index));
    }

    // A failed ASSERT leaves only this helper: the wrong size is reported, but the calling test
    // goes on.
    void ExpectClient(MatchWindowIndex index, int width, int height) const {
        const platform::Size client = Client(index);
        ASSERT_EQ(client.width, width);
        ASSERT_EQ(client.height, height);
    }

    // The texts drawn on a window, each checked to be transparent and aligned as given.
    std::vector<Text> Texts(MatchWindowIndex index, TextAlignment alignment) const {
        std::vector<Text> texts;
        for (const DrawCall& call : DrawnOn(MatchWindow(index))) {
            if (call.kind == DrawCall::Kind::Text) {
                EXPECT_FALSE(call.opaque) << call.text;
                EXPECT_EQ(call.alignment, alignment) << call.text;
                texts.push_back({call.text, call.at.x, call.at.y, call.colour});
            }
        }
        return texts;
    }

    // Whether the window's first drawing is a black fill of its whole face.
    bool StartsWithBlackFill(MatchWindowIndex index) const {
        // The fill has to be the very first call, since a later one would cover texts already
        // drawn. The right and bottom edges are exclusive, so they equal the client's width and
        // height.
        const std::vector<DrawCall> calls = DrawnOn(MatchWindow(index));
        const platform::Size client = Client(index);
        if (calls.empty()) {
            return false;
        }
        const platform::Rect& rect = calls[0].rect;
        return calls[0].kind == DrawCall::Kind::FillRect && calls[0].colour == kBlack &&
               rect.left == 0 && rect.top == 0 && rect.right == client.width &&
               rect.bottom == client.height;
    }
};

TEST_F(StoryWindows, HighlightsShowTheNewestAtTheBottomWithTheirTimes) {
    Open();
    // 640 by 138 at layout 1024: rows of 18 from the bottom, 6 pixels left above and below.
    ExpectClient(kHighlightsWindow, 640, 138);
    // With a time of 0 the lines are stored without a clock reading, so only the one added later
    // shows a time.
    Current.timeOfDay = 0;
    for (int i = 1; i <= 24; ++i) {
        AddHighlight("event " + std::to_string(i));
    }
    // 1158 reads as 11:58. Three balls of an over that takes four minutes add 3 * 4 / 6 = 2
    // minutes, which carries into the hour and gives 12:00.
    Current.timeOfDay = 1158;
    Current.legalBalls = 3;
    Current.bowler = 2;
    Fielder(2).bowlingType = 16; // four minutes an over
    AddHighlight("Bowled!");     // the 25th line pushes out the first
    // The list holds 24 lines and the newest is at index 23, so index 20 is event 22. Its row at
    // 60 must stay blank, with event 21 still at 42, rather than the older lines closing up.
    SetTextField(Current.highlights[20], "");

    ForgetDrawing();
    DrawHighlights();
    EXPECT_TRUE(StartsWithBlackFill(kHighlightsWindow));
    // Seven rows of 18 fill 126 of the 138 pixels. The lowest text is at 138 - 6 - 18 = 114, and
    // the seventh row, at 6, is event 19; older lines stay in the list but are not drawn.
    const std::vector<Text> expected = {
        {"12:00  Bowled!", 0, 114, kLightGrey}, {"event 24", 0, 96, kLightGrey},
        {"event 23", 0, 78, kLightGrey},        {"event 21", 0, 42, kLightGrey},
        {"event 20", 0, 24, kLightGrey},        {"event 19", 0, 6, kLightGrey},
    };
    EXPECT_EQ(Texts(kHighlightsWindow, TextAlignment::Left), expected);
    EXPECT_EQ(std::string(Current.highlights[0]), "event 2");
}

TEST_F(StoryWindows, HighlightsKeepTheirRowsInTheMiddleOfATallerWindow) {
    Open(1280, 1024);
    // 640 by 394: 21 rows of 18 with 16 pixels left, 8 above and 8 below.
    ExpectClient(kHighlightsWindow, 640, 394);
    Current.timeOfDay = 0;
    // The leading line break must not reach the drawn text, and the empty lines above it must draw
    // no texts at all.
    AddHighlight("\nDeclared");
    ForgetDrawing();
    DrawHighlights();
    const std::vector<Text> expected = {{"Declared", 0, 394 - 8 - 18, kLightGrey}};
    EXPECT_EQ(Texts(kHighlightsWindow, TextAlignment::Left), expected);
}

// Session lines of two days and a half, by column width.
struct ColumnsCase {
    int width;
    int left;   // x0: half of what the columns leave
    int second; // x0 + 14 columns
};

// Runs the same session lines at several window widths, since the width alone decides the columns.
class SessionColumns : public StoryWindows, public ::testing::WithParamInterface<ColumnsCase> {};

TEST_P(SessionColumns, LinesAreSplitAtTheColonAndColouredByTheirInterval) {
    const ColumnsCase& c = GetParam();
    Open();
    // Moving the window directly sets the width of the case, while the height stays 288, so the
    // rows are the same for each width.
    platform::MoveWindow(MatchWindow(kSessionWindow), {800, 480, 800 + c.width, 480 + 288});
    ForgetDrawing();
    const char* lines[] = {"Lunch Day 1: NORTH 80 for 1", "Tea Day 1: NORTH 160 for 3",
                           "Stumps Day 1: NORTH 250 for 4", "Lunch Day 2: NORTH 301 all out"};
    for (int i = 0; i < 4; ++i) {
        SetTextField(Current.sessions[i], lines[i]);
    }
    // Index 4 is left empty, and drawing ends at the first empty line, so this line must not
    // appear.
    SetTextField(Current.sessions[5], "Stumps Day 2: SOUTH 40 for 0"); // after an empty line
    DrawSessions();
    EXPECT_TRUE(StartsWithBlackFill(kSessionWindow));
    // Rows of 288 / 19 = 15 from 1, a blank row after stumps.
    const std::vector<Text> expected = {
        {"Lunch Day 1", c.left, 1, kBlue},   {" NORTH 80 for 1", c.second, 1, kBlue},
        {"Tea Day 1", c.left, 16, kTeal},    {" NORTH 160 for 3", c.second, 16, kTeal},
        {"Stumps Day 1", c.left, 31, kCyan}, {" NORTH 250 for 4", c.second, 31, kCyan},
        {"Lunch Day 2", c.left, 61, kBlue},  {" NORTH 301 all out", c.second, 61, kBlue},
    };
    EXPECT_EQ(Texts(kSessionWindow, TextAlignment::Left), expected);
}

// 300 and 301 lie on either side of a change from 29 columns to 39. 300 / 29 gives columns of 10
// with 10 pixels over, so left is 5; 301 / 39 gives 7 with 28 over, so left is 14. At 224 the 21
// pixels over are halved and rounded down to 10.
INSTANTIATE_TEST_SUITE_P(Widths, SessionColumns,
                         ::testing::Values(ColumnsCase{300, 5, 5 + 14 * 10},   // 29 of 10
                                           ColumnsCase{301, 14, 14 + 14 * 7},  // 39 of 7
                                           ColumnsCase{224, 10, 10 + 14 * 7}), // 29 of 7
                         [](const auto& info) {
                             return "width" + std::to_string(info.param.width);
                         });

TEST_F(StoryWindows, SessionsStopAtTheFifthDayAndAtALineOfAnotherKind) {
    Open();
    // With all the lines filled, no empty one can end the drawing, so the limit must come from the
    // days.
    for (int i = 0; i < kSessionLines; ++i) {
        SetTextField(Current.sessions[i], "Tea Day 1: X 1 for 0");
    }
    DrawSessions();
    // Three intervals on each of five days make 15 lines, and each line is drawn as two texts.
    EXPECT_EQ(Texts(kSessionWindow, TextAlignment::Left).size(), 2u * 15);

    ForgetDrawing();
    // An interval other than lunch, tea or stumps ends the drawing just as an empty line does, so
    // only the line at index 0 is left.
    SetTextField(Current.sessions[1], "Drinks Day 1: X 1 for 0");
    DrawSessions();
    const std::vector<Text> texts = Texts(kSessionWindow, TextAlignment::Left);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Tea Day 1");
}

// The header's rows at each wide layout: the window's height and its texts' places.
struct HeaderCase {
    int width, height; // of the main window
    platform::Size client;
    int x;
    int rows[6];
};

class MatchHeaderRows : public StoryWindows, public ::testing::WithParamInterface<HeaderCase> {};

// The same names and score are drawn at each layout; only the window's size and the places of the
// texts change.
TEST_P(MatchHeaderRows, NameTheSquadsTheTestItsGroundAndTheSeriesScore) {
    const HeaderCase& c = GetParam();
    Open(c.width, c.height);
    ExpectClient(kMatchHeaderWindow, c.client.width, c.client.height);
    Current.testIndex = 1;
    SetTextField(GroundTable[0].name, "Quarry Park");
    CurrentSeries.results.won = 1;
    CurrentSeries.results.lost = 0;
    DrawMatchHeader();
    EXPECT_TRUE(StartsWithBlackFill(kMatchHeaderWindow));
    // The texts are centred, so x is the middle of the client area, 160 / 2 = 80 in the first
    // layout. Each of the six has its own colour, and the score is won first, then lost.
    const std::vector<Text> expected = {
        {"Northland", c.x, c.rows[0], {0, 255, 0}},     {"vs", c.x, c.rows[1], kCyan},
        {"Southland", c.x, c.rows[2], kBlue},           {"2nd Test", c.x, c.rows[3], kLightGrey},
        {"Quarry Park", c.x, c.rows[4], {255, 255, 0}}, {"1 - 0", c.x, c.rows[5], {255, 0, 0}},
    };
    EXPECT_EQ(Texts(kMatchHeaderWindow, TextAlignment::Centre), expected);
}

// Half a row, rounded down, is left free before the Test's name and again before the score. With
// rows of 19 that is 40 + 19 + 9 = 68 and 87 + 19 + 9 = 115; with rows of 21 it is 85 + 21 + 10 =
// 116.
INSTANTIATE_TEST_SUITE_P(
    Layouts, MatchHeaderRows,
    ::testing::Values(
        // 138 high: rows of 19 from 2
        HeaderCase{1024, 768, {160, 138}, 80, {2, 21, 40, 68, 87, 115}},
        // 234 high: rows of 21 from 1 + 42
        HeaderCase{1152, 864, {192, 234}, 96, {43, 64, 85, 116, 137, 168}},
        // 394 high: rows of 23 from 1 + 115
        HeaderCase{1280, 1024, {320, 394}, 160, {116, 139, 162, 196, 219, 253}},
        // between the layout widths, as the layout below
        HeaderCase{1200, 864, {192, 234}, 96, {43, 64, 85, 116, 137, 168}}),
    [](const auto& info) { return "layout" + std::to_string(info.param.width); });

TEST_F(StoryWindows, TheHeaderNamesTheGroundTheTestIsPlayedAt) {
    Open();
    SetTextField(GroundTable[0].name, "Quarry Park");
    SetTextField(GroundTable[1].name, "Hollin Oval");
    // Squad 0 lists ground 1 for the Test at index 3, which differs from ground 0 so that the two
    // sources can be told apart.
    SquadTable[0].grounds[3] = 1;
    Current.testIndex = 3;
    struct Case {
        int ground;
        const char* named;
    };
    // A ground set on the Test itself is the one named. 65535 means the Test has none, and the
    // name then comes from the squad's list, here Hollin Oval.
    const Case cases[] = {{0, "Quarry Park"}, {65535, "Hollin Oval"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        ForgetDrawing();
        CurrentTest->ground = std::uint16_t(c.ground);
        DrawMatchHeader();
        const std::vector<Text> texts = Texts(kMatchHeaderWindow, TextAlignment::Centre);
        ASSERT_EQ(texts.size(), 6u);
        EXPECT_EQ(texts[3].text, "4th Test");
        EXPECT_EQ(texts[4].text, c.named);
    }
}

TEST_F(StoryWindows, TheHeaderShowsFromTheLayoutOfTheTestAndWithEachPaint) {
    Open();
    CurrentInnings->state = 0; // no innings begun yet
    // The drawing of Open has been forgotten, so the six texts counted next come from this layout,
    // without a call to the painter and before an innings has begun.
    LayoutMatchWindows(false);
    EXPECT_EQ(Texts(kMatchHeaderWindow, TextAlignment::Centre).size(), 6u);

    ForgetDrawing();
    CurrentInnings->state = kInningsInProgress;
    // Here the header is reached through the repaint of its window, which checks that the window
    // is tied to its painter.
    RepaintMatchWindow(MatchWindow(kMatchHeaderWindow), true);
    EXPECT_TRUE(StartsWithBlackFill(kMatchHeaderWindow));
    EXPECT_EQ(Texts(kMatchHeaderWindow, TextAlignment::Centre).size(), 6u);
}

// Whether each window is drawn in a state of play.
struct DrawnCase {
    const char* name;
    int weather;
    int inningsState;
    bool watched;
    bool enabled;
    bool story; // the Highlights and Session windows
    bool header;
};

class WhenDrawn : public StoryWindows, public ::testing::WithParamInterface<DrawnCase> {};

TEST_P(WhenDrawn, BadLightAndRainStopTheStoryButNotTheHeader) {
    const DrawnCase& c = GetParam();
    Open();
    Current.weather = std::uint16_t(c.weather);
    CurrentInnings->state = std::uint16_t(c.inningsState);
    // Open gives the side to a person, so only the unwatched case has to change it.
    if (!c.watched) {
        CurrentSeries.sideControl[0] = kComputerCaptain;
    }
    for (const MatchWindowIndex index : {kHighlightsWindow, kSessionWindow, kMatchHeaderWindow}) {
        // The state is set both ways, so the outcome does not rest on how the layout left the
        // windows.
        platform::EnableWindow(MatchWindow(index), c.enabled);
    }
    // Both story windows get a line to show, the highlight at index 23 being the newest, so that
    // an empty record means the painter held back.
    SetTextField(Current.highlights[23], "Rain stopped play");
    SetTextField(Current.sessions[0], "Lunch Day 1: NORTH 80 for 1");
    DrawHighlights();
    DrawSessions();
    DrawMatchHeader();
    EXPECT_EQ(!DrawnOn(MatchWindow(kHighlightsWindow)).empty(), c.story);
    EXPECT_EQ(!DrawnOn(MatchWindow(kSessionWindow)).empty(), c.story);
    EXPECT_EQ(!DrawnOn(MatchWindow(kMatchHeaderWindow)).empty(), c.header);
}

// Weather 34 still lets the story be drawn, while 35 and 44 stop it, though only during an
// innings: 44 after its end draws again. The last two cases use weather 0, so that a single
// condition is what holds the painters back.
INSTANTIATE_TEST_SUITE_P(
    States, WhenDrawn,
    ::testing::Values(DrawnCase{"playing", 34, kInningsInProgress, true, true, true, true},
                      DrawnCase{"badLight", 35, kInningsInProgress, true, true, false, true},
                      DrawnCase{"rain", 44, kInningsInProgress, true, true, false, true},
                      DrawnCase{"rainAfterTheInnings", 44, kInningsEnded, true, true, true, true},
                      DrawnCase{"notWatched", 0, kInningsInProgress, false, true, false, false},
                      DrawnCase{"disabled", 0, kInningsInProgress, true, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoryWindows, NothingIsDrawnBelowTheWideLayouts) {
    Open(800, 600);
    for (const MatchWindowIndex index : {kHighlightsWindow, kSessionWindow, kMatchHeaderWindow}) {
        // The windows are enabled and given a size by hand, so that the narrow layout is the
        // reason left for drawing nothing.
        platform::EnableWindow(MatchWindow(index), true);
        platform::MoveWindow(MatchWindow(index), {0, 0, 200, 200});
    }
    SetTextField(Current.sessions[0], "Lunch Day 1: NORTH 80 for 1");
    AddHighlight("Four!");
    DrawSessions();
    DrawMatchHeader();
    for (const MatchWindowIndex index : {kHighlightsWindow, kSessionWindow, kMatchHeaderWindow}) {
        EXPECT_TRUE(DrawnOn(MatchWindow(index)).empty()) << index;
    }
}

} // namespace
