// The highlight lines: moved up, cleaned and stamped with the time of the present ball.
#include <gtest/gtest.h>

#include <string>

#include "data/state.h"
#include "engine/highlights.h"
#include "tests/engine/match_fixture.h"

namespace {

TEST(Highlights, EachLineIsCleanedAndStampedWithThePresentBall) {
    struct Case {
        const char* name;
        int time;
        int legalBalls;
        std::string text;
        std::string line;
    };
    // The stamp adds the part of the over already bowled: three balls of a five-minute over are
    // 2.5 minutes, cut to 2, so 11:58 becomes 12:00. A time of 0 leaves the stamp out. A line end
    // inside the text becomes two blanks, one at the start vanishes, and in the last case the cut
    // at 99 characters leaves room for just one of the two.
    const Case cases[] = {
        {"no time yet", 0, 3, "Test Match Drawn.", "Test Match Drawn."},
        {"a fast bowler's third ball from 11:58", 1158, 3, "Four!", "12:00  Four!"},
        {"the over's sixth ball adds nothing", 1158, 6, "Six!", "11:58  Six!"},
        {"line ends", 1400, 0, "\nA total of 12 minutes\nwere lost.",
         "14:00  A total of 12 minutes  were lost."},
        {"unprintable bytes dropped, the game's letters kept", 0, 0, "M\x01\xfcller\tout",
         "M\xfcllerout"},
        {"bytes dropped deep in a long text", 0, 0,
         "Caught at deep square leg \x7f"
         "by the sub\tstitute\nfielder",
         "Caught at deep square leg by the substitute  fielder"},
        {"a byte dropped just past the first sixteen", 0, 0, "Sixteen letters.and \x01then some",
         "Sixteen letters.and then some"},
        {"a byte dropped among the last eight of a short text", 0, 0, "Bowled out\x01!",
         "Bowled out!"},
        {"a line end at the cut keeps one blank", 0, 0, std::string(98, 'x') + "\ny",
         std::string(98, 'x') + " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpMatch();
        Current.bowler = 0;
        Fielder(0).bowlingType = 64; // fast: five minutes an over
        Current.timeOfDay = std::uint16_t(c.time);
        Current.legalBalls = std::uint16_t(c.legalBalls);
        AddHighlight(c.text);
        // The line's bytes after its text are all NULs, as the line is stored.
        const auto& line = Current.highlights[23];
        // The reference keeps the array type, so sizeof spans the whole stored line and leftovers
        // behind the text would show.
        EXPECT_EQ(std::string(line, sizeof line),
                  c.line + std::string(sizeof line - c.line.size(), '\0'));
    }
}

TEST(Highlights, TheOldestLineIsLostAndALongTextCut) {
    SetUpMatch();
    Current.timeOfDay = 0;
    for (int i = 0; i < 25; ++i) {
        AddHighlight("line " + std::to_string(i));
    }
    EXPECT_EQ(std::string(Current.highlights[0]), "line 1");
    EXPECT_EQ(std::string(Current.highlights[23]), "line 24");
    AddHighlight(std::string(150, 'x'));
    // The text keeps 99 characters, and the closing NUL follows them.
    EXPECT_EQ(std::string(Current.highlights[23]), std::string(99, 'x'));
}

} // namespace
