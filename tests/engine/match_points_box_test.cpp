// The match points box: each XI's points by batting, bowling and fielding and their total, as
// the ratings count them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/state.h"
#include "engine/match_points_box.h"
#include "platform/windows.h"
#include "tests/engine/match_fixture.h"
#include "tests/engine/painted_texts.h"
#include "tests/support/headless.h"

namespace {

using platform::DialogAction;
using platform::TextAlignment;
using platform::WindowId;

// The box is 630 pixels wide on the headless back end: 86 cells of 7 with a margin of 14, and
// rows of the dialogs' 13-pixel font with 1 of leading.
constexpr int X(int cell) {
    return 14 + 7 * cell;
}
constexpr int Y(int row) {
    return 14 * row;
}
constexpr int kFigureCells[2][4] = {{21, 27, 33, 40}, {66, 72, 78, 85}};

// Opens the box, ends it with OK and gives the window it was, for its painted texts.
WindowId ShowTestRatingBox() {
    WindowId shown = platform::kNoWindow;
    Headless().dialogScripts.push_back(
        {"TestRatingBox",
         {DialogAction::look([&shown](WindowId box) { shown = box; }), DialogAction::click(150)}});
    RunTestRatingBox();
    return shown;
}

class MatchPointsBox : public ::testing::Test {
  protected:
    void SetUp() override {
        SetUpMatch();
        platform::CreateMainWindow({"Quillmont", {0, 0, 800, 600}, {0, 128, 0}, "", nullptr});
    }
};

TEST_F(MatchPointsBox, HeadsEachSideWithItsSquadAndColumns) {
    const WindowId box = ShowTestRatingBox();
    EXPECT_EQ(platform::FindWindow(box), nullptr);
    EXPECT_TRUE(Headless().scriptFaults.empty());
    const std::vector<PaintedText> heads = {
        {TextAlignment::Left, X(1), Y(1), "Northland"},
        {TextAlignment::Right, X(21), Y(1), "Bat"},
        {TextAlignment::Right, X(27), Y(1), "Bowl"},
        {TextAlignment::Right, X(33), Y(1), "Field"},
        {TextAlignment::Right, X(40), Y(1), "Total"},
        {TextAlignment::Left, X(43), Y(1), "Southland"},
        {TextAlignment::Right, X(66), Y(1), "Bat"},
        {TextAlignment::Right, X(72), Y(1), "Bowl"},
        {TextAlignment::Right, X(78), Y(1), "Field"},
        {TextAlignment::Right, X(85), Y(1), "Total"},
    };
    EXPECT_EQ(PaintedRow(box, Y(1)), heads);
}

struct PointsCase {
    int side;
    int position;
    int bat;
    int bowl;
    int field;
    std::vector<std::string> shown; // Bat, Bowl, Field, Total
};

TEST_F(MatchPointsBox, ShowsThePointsAsTheRatingsCountThem) {
    const PointsCase cases[] = {
        {0, 0, 10, 0, 3, {"11", "0", "2", "13"}},
        {0, 1, -5, 0, 0, {"-5", "0", "0", "-5"}},
        // Ten fielding points are 6.99999... in extended precision.
        {0, 2, 0, 0, 10, {"0", "0", "6", "6"}},
        // The batting figure is truncated before the sum, as the ratings take it.
        {0, 3, 5, 0, 1, {"5", "0", "0", "5"}},
        {0, 10, 0, 10, 0, {"0", "11", "0", "11"}},
        {1, 0, 7, 20, 4, {"7", "22", "2", "31"}},
        {1, 10, 0, 0, 0, {"0", "0", "0", "0"}},
    };
    for (const PointsCase& points : cases) {
        CurrentTest->battingPoints[points.position][points.side] = std::int16_t(points.bat);
        CurrentTest->bowlingPoints[points.position][points.side] = std::int16_t(points.bowl);
        CurrentTest->fieldingPoints[points.position][points.side] = std::int16_t(points.field);
    }
    const WindowId box = ShowTestRatingBox();
    for (const PointsCase& points : cases) {
        SCOPED_TRACE(testing::Message()
                     << "side " << points.side << " position " << points.position);
        const int row = Y(points.position + 3);
        const int* cells = kFigureCells[points.side];
        std::vector<PaintedText> expected = {
            {TextAlignment::Left, X(points.side == 0 ? 1 : 43), row,
             std::string(points.side == 0 ? "N" : "S").append(std::to_string(points.position))}};
        for (int figure = 0; figure < 4; ++figure) {
            expected.push_back({TextAlignment::Right, X(cells[figure]), row, points.shown[figure]});
        }
        std::vector<PaintedText> side;
        for (const PaintedText& text : PaintedRow(box, row)) {
            if ((text.x < X(42)) == (points.side == 0)) {
                side.push_back(text);
            }
        }
        EXPECT_EQ(side, expected);
    }
}

TEST_F(MatchPointsBox, ClosingTheBoxEndsItToo) {
    Headless().dialogScripts.push_back({"TestRatingBox", {DialogAction::close()}});
    RunTestRatingBox();
    EXPECT_EQ(Headless().shownDialogs, std::vector<std::string>{"TestRatingBox"});
    EXPECT_TRUE(Headless().scriptFaults.empty());
}

} // namespace
