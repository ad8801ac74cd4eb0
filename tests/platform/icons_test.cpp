// The icon set: every icon name the game uses exists, found whatever its case.
#include <gtest/gtest.h>

#include <string>

#include "platform/drawing.h"
#include "platform/windows.h"
#include "resources/icons.h"
#include "tests/support/headless.h"

namespace {

// The names are put together here, partly spelled out and partly built from a prefix and a number
// or ending, and the first test looks up each of them in the icon table. They come to 79: 29
// written out, 20 for conditions, 9 for weather and 21 for menu buttons. The other tests check how
// a lookup treats case and unknown names, and what the drawing context does with them.
std::vector<std::string> GameIconNames() {
    std::vector<std::string> names = {"Zovurid",
                                      "AA_Zovurid",
                                      "Heads",
                                      "Tails",
                                      "Batting",
                                      "Bowling",
                                      "Ball_NoRun",
                                      "Ball_Run1",
                                      "Ball_Runs2",
                                      "Ball_Runs3",
                                      "Ball_Runs4",
                                      "Ball_Runs6",
                                      "Ball_Wide",
                                      "Ball_LegBye1",
                                      "Ball_LegByes2",
                                      "Ball_LegByes4",
                                      "Ball_Bye1",
                                      "Ball_Byes2",
                                      "Ball_Byes4",
                                      "Ball_CatchChance",
                                      "Ball_RunOutAppeal",
                                      "Ball_LBWAppeal",
                                      "Ball_StumpedAppeal",
                                      "Ball_Bowled",
                                      "Ball_Caught",
                                      "Ball_RunOut",
                                      "Ball_LBW",
                                      "Ball_Stumped",
                                      "Ball_NoBall"};
    // Five grades of four conditions, from "Ball_1" to "Outfield_5". The numbered "Ball_" names
    // stand beside the spelled-out ones above and do not replace them.
    for (int n = 1; n <= 5; ++n) {
        for (const char* condition : {"Ball_", "Pitch_", "Bounce_", "Outfield_"}) {
            names.push_back(condition + std::to_string(n));
        }
    }
    // Nine is the last weather number; a test below expects "Weather_10" to be unknown.
    for (int n = 1; n <= 9; ++n) {
        names.push_back("Weather_" + std::to_string(n));
    }
    for (const char* button :
         {"Bat", "Bowl", "Team", "NewBowl", "Declare", "Scorebrd", "Continue"}) {
        for (const char* look : {"Norm", "Gray", "Sltd"}) {
            // The first part must be a std::string, as two plain character pointers cannot be
            // added. The names run from "Menu_BatNorm" to "Menu_ContinueSltd".
            names.push_back(std::string("Menu_") + button + look);
        }
    }
    return names;
}

TEST(Icons, EveryNameTheGameUsesIsDrawn) {
    for (const std::string& name : GameIconNames()) {
        const platform::IconImage* icon = resources::FindIcon(name);
        // A missing icon ends the test here, because the next line reads through the pointer.
        ASSERT_NE(icon, nullptr) << name;
        EXPECT_FALSE(icon->shapes.empty()) << name;
    }
}

TEST(Icons, NamesAreFoundWhateverTheirCaseAndUnknownOnesAreNot) {
    // The pointers are compared, so both spellings must lead to the very same image and not to
    // equal copies.
    EXPECT_EQ(resources::FindIcon("ball_runs4"), resources::FindIcon("Ball_Runs4"));
    EXPECT_EQ(resources::FindIcon("WEATHER_9"), resources::FindIcon("Weather_9"));
    EXPECT_EQ(resources::FindIcon("Weather_10"), nullptr);
    EXPECT_EQ(resources::FindIcon(""), nullptr);
}

TEST(Icons, AnUnknownIconDrawsNothing) {
    const platform::WindowId main =
        platform::CreateMainWindow({"Main", {0, 0, 640, 480}, {}, "", nullptr});
    platform::DrawingContext dc(main);
    // Drawing reports whether the icon was found, and the lookup ignores case here too.
    EXPECT_TRUE(dc.drawIcon(180, 40, "ball_caught"));
    EXPECT_FALSE(dc.drawIcon(220, 40, "Ball_Five"));
    // One record for two calls: the unknown name added nothing.
    ASSERT_EQ(Headless().drawCalls.size(), 1u);
    // The record keeps the name as the caller spelled it, in lower case, and not as the icon set
    // does.
    EXPECT_EQ(Headless().drawCalls[0].second.text, "ball_caught");
}

} // namespace
