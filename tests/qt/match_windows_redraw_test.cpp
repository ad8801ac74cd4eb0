// The match windows that draw over what they showed before: drawn again after the play moved
// on, each looks just as if it had been drawn afresh, with no trace of what it showed before.
#include <QImage>
#include <cstdio>
#include <ostream>
#include <string>

#include "data/series_record.h"
#include "data/state.h"
#include "data/toolbar_record.h"
#include "engine/state.h"
#include "platform/drawing.h"
#include "platform/windows.h"
#include "shell/match_layout.h"
#include "shell/match_windows.h"
#include "shell/over_window.h"
#include "shell/scoreboard_window.h"
#include "shell/toolbar.h"
#include "tests/engine/match_fixture.h"
#include "tests/qt/qt_fixture.h"

namespace {

// Wickets are held at zero so that two scores differ only in their runs.
void Score(int runs) {
    CurrentInnings->runs = std::uint16_t(runs);
    CurrentInnings->wickets = 0;
}

// The name is cut to the size of the record's field if need be, and always ends in a zero byte.
void NameBattingSquad(const char* name) {
    std::snprintf(SquadTable[kBattingSide].name, sizeof SquadTable[kBattingSide].name, "%s", name);
}

// Fills one strip with six equal balls. Its case uses this both before and after, so the second
// drawing lands on identical contents and shows whether repeated painting builds up.
void OneOverBowled() {
    Current.overStrip[0].head = 9;
    for (int ball = 0; ball < 6; ++ball) {
        Current.overStrip[0].ballMarks[ball] = 2;
        Current.overStrip[0].batsmanMarks[ball] = 1;
    }
}

void Conditions(int bounce, int ballOvers) {
    Current.bounce = std::uint16_t(bounce);
    Current.ballOvers = std::uint16_t(ballOvers);
}

// Gives the call the argument-free form that the draw pointer in RedrawCase needs.
void DrawOverRows() {
    DrawOverWindow(false);
}

constexpr platform::Colour kGrey{128, 128, 128};
constexpr platform::Colour kGreen{0, 128, 0};
constexpr platform::Colour kLightGrey{192, 192, 192};

// One window with two states to draw in turn. The steps are plain function pointers, so a lambda
// used for one can't capture anything.
struct RedrawCase {
    const char* name;
    MatchWindowIndex window;
    platform::Colour background;
    void (*before)();
    void (*after)();
    void (*draw)();
};

// Where the states differ, the first is meant to leave more behind than the second covers, as with
// 127 followed by 9: digits not erased would remain beside the shorter score.
const RedrawCase kCases[] = {
    {"ThreeDigitScoreThenOneDigit", kScoreboardWindow, kGrey, [] { Score(127); }, [] { Score(9); },
     DrawScoreboard},
    {"LongInningsTitleThenShortOne", kScoreboardWindow, kGrey,
     [] { NameBattingSquad("Wellesbourne Mountfitchet"); }, [] { NameBattingSquad("Ely"); },
     DrawScoreboard},
    {"TheOversRowsAgain", kOverWindow, kGreen, OneOverBowled, OneOverBowled, DrawOverRows},
    {"HighBounceAndOldBallThenLowAndNew", kMenuWindow, kLightGrey, [] { Conditions(450, 80); },
     [] { Conditions(20, 0); }, DrawToolbarAndConditions},
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const RedrawCase& c, std::ostream* out) {
    *out << c.name;
}

class MatchWindowRedraw : public QtBackendTest, public ::testing::WithParamInterface<RedrawCase> {
  protected:
    void SetUp() override {
        QtBackendTest::SetUp();
        SetUpMatch();
        CurrentSeries.sideControl[0] = kHumanCaptain;
        Current.shownBatsmen[0] = 0;
        Current.shownBatsmen[1] = 1;
        const platform::WindowId main = platform::CreateMainWindow(
            {"Quillmont", {0, 0, 1024, 768}, {0, 128, 0}, "Zovurid", nullptr});
        platform::ShowWindow(main, true);
        // Matches the width of the main window above, and is set before the match windows are laid
        // out.
        LayoutWidth = 1024;
        InitToolbar(ToolbarButtons);
        // A failure here is fatal, so the test body does not run without its windows.
        ASSERT_EQ(CreateMatchWindows(main), 1);
        LayoutMatchWindows(false);
    }
};

TEST_P(MatchWindowRedraw, LeavesNoTraceOfWhatItShowedBefore) {
    const RedrawCase& c = GetParam();
    const platform::WindowId window = MatchWindow(c.window);
    c.before();
    c.draw();
    c.after();
    c.draw();
    const QImage redrawn = backend->faceOf(window);

    const platform::Size client = platform::ClientSize(window);
    // Wipes the whole client area for the reference picture. The colour must be the window's own
    // background, or the parts that the drawing leaves alone would differ. The temporary context
    // ends with this statement, before the window is drawn again.
    platform::DrawingContext(window).fillRect({0, 0, client.width, client.height}, c.background);
    c.draw();
    const QImage fresh = backend->faceOf(window);
    // Two null images would compare equal, so an empty picture must be ruled out first.
    ASSERT_FALSE(fresh.isNull());
    EXPECT_TRUE(redrawn == fresh);
    SaveImage(backend->widgetOf(window), (std::string(c.name) + ".png").c_str());
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Windows, MatchWindowRedraw, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
