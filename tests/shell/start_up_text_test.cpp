// The title screen's prompt and the main window's size at start-up.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "competition/state.h"
#include "data/state.h"
#include "data/tables.h"
#include "data/test_ordinal.h"
#include "shell/main_window_size.h"
#include "shell/title_screen_text.h"

namespace {

using Lines = std::vector<std::string>;

// These tests check choices that give back text or numbers and draw nothing: the title screen's
// prompt, the window size with its layout width, and the ordinal of a Test. The prompt depends on
// the global series, league and options, so its cases arrange those from a common base before
// asking for it. Sizes and ordinals are checked from their arguments, as tables of input and
// expected result.
const Lines kNewSeries = {"Press Ctrl+N to start a new Series.",
                          "Press Ctrl+L to start a new League."};
const Lines kNextLeagueSeries = {"Press Ctrl+C to play next League Series."};

class TitleScreen : public ::testing::Test {
  protected:
    // The prompt test also calls this for each of its cases, to bring back the default options
    // that an earlier case may have changed.
    void SetUp() override {
        ASSERT_EQ(ReallocateAndInitTables(NumberStructure{10, 3, 3, 1, 1, 0, 0}), 1);
        SetDefaultOptions(Options);
        std::strcpy(SquadTable[0].name, "Tarnwick");
        std::strcpy(SquadTable[1].name, "Holloway");
    }

    // A series of three Tests between squads 0 and 1 whose next Test is the one given.
    static void SeriesBeforeTest(int next) {
        CurrentSeries.testCount = 3;
        CurrentSeries.squad[0] = 0;
        CurrentSeries.squad[1] = 1;
        // Only the Tests before the next one get a ground; with next = 1 that is tests[0], and
        // testIndex 1 is the 2nd Test.
        for (int t = 0; t < next; ++t) {
            CurrentSeries.tests[t].ground = 0;
        }
        Current.testIndex = std::uint16_t(next);
    }
};

TEST_F(TitleScreen, PromptsForTheNextStep) {
    struct Case {
        const char* name;
        // A plain function pointer takes only lambdas without captures, so a case can work on
        // nothing but globals and static helpers.
        void (*arrange)();
        Lines prompt;
    };
    const Case cases[] = {
        {"no series", [] {}, kNewSeries},
        {"series over",
         [] {
             SeriesBeforeTest(2);
             // Index 2 is the last of three Tests; once it has a winner the series is over,
             // although testIndex still points at it.
             CurrentSeries.tests[2].winner = 1;
         },
         kNewSeries},
        {"second Test to start by hand",
         [] {
             SeriesBeforeTest(1);
             // The default options have this bit set. Clearing it leaves the start to the player,
             // so the prompt adds the key to press.
             Options.gameBits &= std::uint16_t(~kAutoStartNextTest);
         },
         {"Tarnwick vs Holloway - 2nd Test.  Press Ctrl+C to play this Test."}},
        {"second Test starting by itself",
         [] { SeriesBeforeTest(1); },
         {"Tarnwick vs Holloway - 2nd Test"}},
        {"first Test of a running league by hand",
         [] {
             SeriesBeforeTest(0);
             Options.gameBits &= std::uint16_t(~kAutoStartNextTest);
             // In a running league the first Test gets the league's prompt instead of the line
             // naming the squads.
             CurrentLeague.kind = 3;
             LeagueComplete = 0;
         },
         kNextLeagueSeries},
        {"league fixture over, next series by hand",
         [] {
             CurrentLeague.kind = 2;
             LeagueComplete = 0;
             // No Test is waiting here, so the bit for the next series decides: cleared it gives
             // the league prompt, set, as in the next case, the lines for a new series.
             Options.gameBits &= std::uint16_t(~kAutoStartNextSeries);
         },
         kNextLeagueSeries},
        {"league fixture over, next series by itself",
         [] {
             CurrentLeague.kind = 2;
             LeagueComplete = 0;
         },
         kNewSeries},
        {"play-by-mail league running",
         [] {
             // Unlike kind 2 above, kind 255 gets the league prompt even with the automatic start
             // left on.
             CurrentLeague.kind = 255;
             LeagueComplete = 0;
         },
         kNextLeagueSeries},
        {"play-by-mail league complete",
         [] {
             CurrentLeague.kind = 255;
             LeagueComplete = 1;
         },
         kNewSeries},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        InitSeriesStructure(CurrentSeries);
        CurrentLeague.kind = 0;
        LeagueComplete = 1;
        c.arrange();
        EXPECT_EQ(TitleScreenPrompt(), c.prompt);
    }
}

TEST(MainWindowSize, FollowsTheOptionWithinTheScreen) {
    struct Case {
        int resolution;
        WindowSize screen;
        WindowSize expected;
        int layout;
    };
    // Width and height are each cut to the screen: option 0 asks for 1280 by 1024, and a screen of
    // 1366 by 768 leaves 1280 by 768. The layout is the widest that fits, so 1000 gives 800, but
    // never less than 640, even for a width of 600.
    const Case cases[] = {
        {0, {1600, 1200}, {1280, 1024}, 1280}, {5, {1024, 768}, {1024, 768}, 1024},
        {2, {1920, 1080}, {800, 600}, 800},    {0, {1366, 768}, {1280, 768}, 1280},
        {0, {1000, 700}, {1000, 700}, 800},    {4, {1280, 800}, {1152, 800}, 1152},
        {1, {600, 400}, {600, 400}, 640},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resolution);
        const WindowSize size = MainWindowSizeFor(c.resolution, c.screen);
        EXPECT_EQ(size.width, c.expected.width);
        EXPECT_EQ(size.height, c.expected.height);
        EXPECT_EQ(LayoutWidthFor(size.width), c.layout);
    }
}

TEST(TestOrdinal, NamesTheSixTestsAndNothingElse) {
    const char* const expected[] = {"", "1st", "2nd", "3rd", "4th", "5th", "6th", ""};
    for (int index = -1; index <= 6; ++index) {
        // The indices start at -1, one before the first Test, so the expected names are shifted by
        // one.
        EXPECT_STREQ(FormatTestOrdinal(index), expected[index + 1]);
    }
    EXPECT_STREQ(FormatTestOrdinal(65535), "");
}

} // namespace
